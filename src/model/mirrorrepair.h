#pragma once

#include <string>

class CClass;

// What checking the students against the class's definitions found.
struct MirrorRepair {
    bool repaired = false; // entries were missing and were added
    bool sound = true;     // false: a student has entries the class does not define
    std::string problem;   // when not sound: which student and what
};

// Every student must hold one entry for each term, category, assignment and attendance date
// of the class, position by position: a damaged or foreign file may not. Missing entries are
// added as a new student gets them (marks not entered, no absences); entries beyond the
// definitions cannot be placed, so such a class is not sound and is left as it is.
MirrorRepair repairMirror(CClass &cls);
