#pragma once

#include "cassigndefinition.h"
#include "cassignment.h"

#include <string>
#include <string_view>
#include <vector>

class CClass;

// What the editor puts on the clipboard under its private format: assignments with every
// student's marks for them, or the student list. The bytes are those of the gradebook file's
// encoding, so copies move between two windows and two running programs alike. The marks'
// statuses and comments follow the marks under the notes block's tag, where a program that
// does not know them stops reading.
struct ClipboardBlock {
    enum Kind { Assignments = 0, Students = 1 };
    struct Student {
        std::string id, firstName, lastName;
    };

    int kind = Assignments;
    // Students
    std::vector<Student> students;
    // Assignments: the definitions, the source class's student count, and for each student in
    // class order the marks for the definitions, in column order.
    std::vector<CAssignDefinition> definitions;
    int sourceStudents = 0;
    std::vector<std::vector<CAssignment>> marks;
};

// Assignments `first` to `last` of category `group` of term `term`, with every student's marks.
std::string encodeAssignments(const CClass &cls, int term, int group, int first, int last);
// Only the kind: a copy that named no assignment columns.
std::string encodeNoAssignments();
// Every student's ID and names, in class order; students without a name are left out.
std::string encodeStudents(const CClass &cls);

// Reads a whole block; false (with `error`) for anything damaged or short, before any large
// allocation: counts are checked against what the remaining bytes could hold.
bool readClipboardBlock(std::string_view bytes, ClipboardBlock &out, std::string &error);
