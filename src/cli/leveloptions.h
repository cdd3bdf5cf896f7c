#pragma once

#include "printoutdata.h"

#include <string>
#include <vector>

class Arguments;
class CClass;

// The checks of the options that choose a level of a gradebook; each throws UsageError with a
// one-line reason.

// Refuses a value of option `name` outside first..last.
void requireRange(const std::string &name, int value, const std::string &owner,
                  const std::string &what, int first, int last);
// Makes `term` the class's current term, refusing one the gradebook does not have.
void selectTerm(const CClass &cls, int term);
// The students that --students (or --student) chooses, as class positions: a list in the order
// given; "all", or no option, in the order the window shows them at the class's current term,
// that of the gradebook's saved sort mode `sortMode`, or class order with --class-order.
std::vector<int> chosenStudents(const Arguments &args, const std::string &name, const CClass &cls,
                                int sortMode);
// The printout or graph data that --term, --category, --students and --items choose (items
// counted from 1, as the Print dialog lists them; those of a student printout with
// `studentPrintout`), with the class's current term set to the chosen one; every student in
// the order of `sortMode` unless --students lists them or --class-order asks for class order.
PrintoutData chosenPrintoutData(const Arguments &args, const CClass &cls, int sortMode,
                                bool studentPrintout);
