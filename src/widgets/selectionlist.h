#pragma once

#include <vector>

class CQuillaneDoc;
class QGroupBox;
class QListWidget;

// A list of lines to choose several of, with "Select All" and "Clear All" under it, filling
// `box`.
QListWidget *selectionListIn(QGroupBox *box);
// The chosen lines' positions plus `offset`, ascending.
std::vector<unsigned> chosenLines(const QListWidget *list, unsigned offset);
// Chooses the lines at `values` minus `offset`; values outside the list are left alone.
void chooseLines(QListWidget *list, const std::vector<unsigned> &values, unsigned offset);
// One line per student of `doc`, first name and last name, in the display order.
void addStudentLines(QListWidget *list, const CQuillaneDoc &doc);
