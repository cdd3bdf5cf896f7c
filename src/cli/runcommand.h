#pragma once

#include <functional>

// Runs one command of a command-line program and turns what it throws into the program's exit
// status: 2 with the reason for a wrong use, 1 with the reason for any other failure, 0 else.
int runReportingErrors(const std::function<void()> &command);
