#pragma once

#include "cassignment.h"
#include "printoutdata.h"

#include <string>
#include <vector>

// The student printout: one compact block of lines per chosen student, three blocks side by
// side in a block row, block rows one empty line apart. At the year overview a block lists
// every term with the student's term average; at a term, the chosen categories with their
// assignments and the student's marks.
namespace StudentPrintout
{
inline constexpr int blocksPerRow = 3;
// The most lines a page's table holds, however tall the page.
inline constexpr int maxTableRows = 50;

// One text of a line: left-aligned texts start at the cell's left edge, right-aligned ones
// end at its right edge, so two texts can share a line.
struct Piece {
    std::string text;
    unsigned style = 0;
};
struct Line {
    std::vector<Piece> pieces;
    int pointSize = 10;
};

// A weight with as many decimals as keep it five characters wide: 1500, 100.0, 25.00, 5.000.
std::string WeightText(int weight);
// What a mark's status and comment say, for the line under its assignment: "Excused", "Missing
// (counts as 0)" or "Handed in late", then the comment after a colon; empty for a mark with
// neither.
std::string NoteText(const CAssignment &mark, const PrintoutTexts &words = {});
// The lines of the block of the student at class position `student`; a mark with a status or a
// comment has a line of its own under its assignment.
std::vector<Line> Block(const PrintoutData &data, int student);
// How many lines every block of the printout has: as many as the longest block of the chosen
// students.
int BlockHeight(const PrintoutData &data);

// How the chosen students fall onto pages of `tableRows` lines each.
struct PagePlan {
    int blockRowsPerPage = 1;
    int studentsPerPage = blocksPerRow;
    int pages = 0;
    // A block (with the empty line above it) does not fit on a page; it is cut at the bottom.
    bool blockTallerThanPage = false;
};
PagePlan Plan(int blockHeight, int tableRows, size_t studentCount);
} // namespace StudentPrintout
