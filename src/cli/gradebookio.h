#pragma once

#include "gradebook.h"

#include <string>

// Reading and writing gradebooks for the commands; both throw with a one-line reason. A file
// that reading had to repair (students missing entries) is read, and said so in one line on
// standard error.
Gradebook loadGradebook(const std::string &path);
void storeGradebook(const std::string &path, const Gradebook &gradebook);
