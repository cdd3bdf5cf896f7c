#pragma once

#include "gradebook.h"

#include <stdexcept>
#include <string>

// Reading and writing gradebooks for the commands; both throw with a one-line reason. A file
// that reading had to repair (students missing entries) is read, and said so in one line on
// standard error.
Gradebook loadGradebook(const std::string &path);
void storeGradebook(const std::string &path, const Gradebook &gradebook);

// The failure to write output `out`, as every command says it.
std::runtime_error cannotWrite(const std::string &out, const std::string &reason);
// Writes a command's output file (a printout, an export, a report) as gradebooks are saved:
// whole or not at all, never through a symbolic link in the way (writeOutputFile); "-" is
// standard output. Throws cannotWrite when it could not be written.
void writeOutput(const std::string &out, const std::string &bytes);
