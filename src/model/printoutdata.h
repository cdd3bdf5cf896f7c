#pragma once

#include "gradingscale.h"
#include "printouttexts.h"

#include <string>
#include <vector>

class CClass;

// What a printout shows: the class at the level the editor works at, marks as the editor
// shows them, and the chosen students and items.
struct PrintoutData {
    const CClass *cls = nullptr;
    int term = 0;                // 0: the year overview
    int group = 0;               // 0: the term's category overview
    bool percent = true;         // the editor's Percent mode: averages as numbers, not letters
    GradingScale scale;          // letters when not in Percent mode
    std::vector<int> students;   // positions in the class's student list, in print order
    std::vector<unsigned> items; // item values: list entry + 1 of PrintItemNames, ascending
    PrintoutTexts texts;         // the words and decimal sign written
};

// The items a teacher can choose for a printout at a level: the terms at the year overview,
// the categories of a term at its category overview, the assignments of a category. The
// student printout always offers the categories of the term.
std::vector<std::string> PrintItemNames(const CClass &cls, int term, int group,
                                        bool studentPrintout);
