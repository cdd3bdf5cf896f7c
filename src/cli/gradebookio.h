#pragma once

#include "gradebook.h"

#include <string>

// Reading and writing gradebooks for the commands; both throw with a one-line reason.
Gradebook loadGradebook(const std::string &path);
void storeGradebook(const std::string &path, const Gradebook &gradebook);
