#pragma once

#include "printoutdata.h"

#include <string>

class Arguments;
class CClass;

// The checks of the options that choose a level of a gradebook; each throws UsageError with a
// one-line reason.

// Refuses a value of option `name` outside first..last.
void requireRange(const std::string &name, int value, const std::string &owner,
                  const std::string &what, int first, int last);
// Makes `term` the class's current term, refusing one the gradebook does not have.
void selectTerm(const CClass &cls, int term);
// The printout or graph data that --term, --category, --students and --items choose (items
// counted from 1, as the Print dialog lists them; those of a student printout with
// `studentPrintout`), with the class's current term set to the chosen one.
PrintoutData chosenPrintoutData(const Arguments &args, const CClass &cls, bool studentPrintout);
