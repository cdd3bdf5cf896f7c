#pragma once

#include <string>

// The commands that draw (print) run in a program of their own, so that only they load Qt's
// GUI libraries: quillane-cli hands their whole command line on to it.
namespace DrawingProgram
{
// Where the drawing program is: beside quillane-cli in the build, in the package's private
// folder of programs once installed. Empty when it is in neither.
std::string find();
// Replaces this process with the drawing program, given the same arguments; returns only
// with an exception saying why it could not be started.
[[noreturn]] void handOver(char **argv);
} // namespace DrawingProgram
