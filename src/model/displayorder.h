#pragma once

#include <vector>

class CClass;
class CharacterCollator;

// The order in which students are shown, by sort mode: 0 class order; 1 and 2 first name,
// 3 and 4 last name, 5 and 6 ID, each ascending then descending; 7 and 8 the grade
// (the year average at the year overview, else the current term's), ascending then
// descending.
//
// Names and IDs compare character by character; where one text is the start of the other,
// the shorter comes first in both directions, and equal texts put the later student first.
// Grades compare truncated to whole numbers (no mark counts as -1), and equal grades keep
// class order.
//
// Entry r of the result is the position in the class of the student shown in row r.
std::vector<unsigned> displayOrder(const CClass &cls, int sortMode,
                                   const CharacterCollator &collator);

// Sets every student's m_nIndex to its row in `order`.
void applyDisplayOrder(const CClass &cls, const std::vector<unsigned> &order);
