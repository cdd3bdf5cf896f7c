#pragma once

#include "gradebook.h"

#include <stdexcept>
#include <string>

#include <memory>
#include <optional>
#include <vector>

class GradebookKey;

// Reading and writing gradebooks for the commands; both throw with a one-line reason. A file
// that reading had to repair (students missing entries) is read, and said so in one line on
// standard error.
//
// An encrypted gradebook is read only with its password: the first line of the file that
// --password-file names, or typed on the terminal (without echo) when standard input is one;
// never from the command line itself or the environment. Without it, a UsageError (exit 2).
// A gradebook read from an encrypted file is written encrypted again with the same key.
Gradebook loadGradebook(const std::string &path);
void storeGradebook(const std::string &path, const Gradebook &gradebook);

namespace PasswordOption
{
// Takes "--password-file FILE" out of `words` (wherever it stands) for the reads that follow.
// Throws UsageError when FILE is missing or the option is given twice.
void take(std::vector<std::string> &words);
// The first line of `file`, for a password; throws when it cannot be read or is empty.
std::string firstLine(const std::string &file);
// The file --password-file named; none when it was not given.
const std::optional<std::string> &file();
} // namespace PasswordOption

// The key the last encrypted gradebook was read with; none when it was plain.
const GradebookKey *loadedKey();
// Writes `gradebook` as storeGradebook does, encrypted with `key` (plain when none).
void storeGradebookWith(const std::string &path, const Gradebook &gradebook,
                        const GradebookKey *key);
// True when the file at `path` is an encrypted gradebook (false when it cannot be read).
bool isEncryptedFile(const std::string &path);

// The failure to write output `out`, as every command says it.
std::runtime_error cannotWrite(const std::string &out, const std::string &reason);
// Writes a command's output file (a printout, an export, a report) as gradebooks are saved:
// whole or not at all, never through a symbolic link in the way (writeOutputFile); "-" is
// standard output. Throws cannotWrite when it could not be written.
void writeOutput(const std::string &out, const std::string &bytes);
