#pragma once

#include "printouttexts.h"

#include <string>
#include <vector>

// The subcommands of quillane-cli. Each throws on failure with a one-line reason.
void runNew(const std::vector<std::string> &words);
void runDump(const std::vector<std::string> &words);
void runConvert(const std::vector<std::string> &words);
void runInfo(const std::vector<std::string> &words);
void runGrades(const std::vector<std::string> &words);
// Prints the gradebook's grading scale, or sets it (--preset, --bands, --points) and saves.
void runScale(const std::vector<std::string> &words);
void runStats(const std::vector<std::string> &words);
void runOrder(const std::vector<std::string> &words);
void runExport(const std::vector<std::string> &words);
// The report and the printouts write the words of `texts` (`{}`: English with points).
void runReport(const std::vector<std::string> &words, const PrintoutTexts &texts);
void runImport(const std::vector<std::string> &words);
// Sets, changes or removes a gradebook's password: the file is saved encrypted with the new
// one (or plain), with its backup.
void runPassword(const std::vector<std::string> &words);
// The drawing commands use Qt's GUI library: they run in quillane-cli-draw, the only program
// of the command line that loads it.
void runPrint(const std::vector<std::string> &words, const PrintoutTexts &texts);
void runGraph(const std::vector<std::string> &words);
