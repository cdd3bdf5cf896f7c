#pragma once

#include <string>
#include <vector>

// The subcommands of quillane-cli. Each throws on failure with a one-line reason.
void runNew(const std::vector<std::string> &words);
void runDump(const std::vector<std::string> &words);
void runConvert(const std::vector<std::string> &words);
void runInfo(const std::vector<std::string> &words);
void runGrades(const std::vector<std::string> &words);
void runStats(const std::vector<std::string> &words);
void runOrder(const std::vector<std::string> &words);
void runExport(const std::vector<std::string> &words);
void runReport(const std::vector<std::string> &words);
void runImport(const std::vector<std::string> &words);
#ifdef QUILLANE_CLI_PRINT
// The drawing commands: they use Qt's GUI library, which no other command needs.
void runPrint(const std::vector<std::string> &words);
void runGraph(const std::vector<std::string> &words);
#endif
