#pragma once

#include <string>
#include <vector>

// The commands that draw (print, graph) run in a program of their own, so that only they load
// Qt's GUI libraries: quillane-cli hands their command line on to it. So do the commands whose
// words are wanted in another language than English (--language), as only Qt's translations
// hold those words.
namespace DrawingProgram
{
// Where the drawing program is: beside quillane-cli in the build, in the package's private
// folder of programs once installed. Empty when it is in neither.
std::string find();
// Replaces this process with the drawing program, given `commandLine` (the command and its
// words) and, unless it is empty, the --language value as its first option; returns only with
// an exception saying why it could not be started.
[[noreturn]] void handOver(const std::string &language,
                           const std::vector<std::string> &commandLine);
} // namespace DrawingProgram
