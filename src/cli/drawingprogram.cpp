/*
 * Finds the drawing program from the place of the running executable and replaces this process
 * with it. handOver rebuilds the command line, and returns to its caller only by an exception.
 */
#include "drawingprogram.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace DrawingProgram
{
namespace
{
const char *programName = "quillane-cli-draw";

std::filesystem::path ownFolder()
{
    std::error_code error;
    // The link names the executable itself, so neither the working directory nor PATH matters.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}
} // namespace

std::string find()
{
    const std::filesystem::path folder = ownFolder();
    if (folder.empty())
        return {};
    for (const std::filesystem::path &candidate :
         {folder / QUILLANE_DRAW_FOLDER / programName, folder / programName}) {
        // The first candidate that may be executed wins, so the configured folder goes before the
        // program's own.
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.lexically_normal().string();
    }
    return {};
}

void handOver(const std::string &language, const std::vector<std::string> &commandLine)
{
    const std::string program = find();
    if (program.empty())
        throw std::runtime_error(std::string("this command needs ") + programName +
                                 ", which is not installed beside quillane-cli");
    std::vector<std::string> words = {"quillane-cli"};
    // It must come first, as the drawing program looks for --language only there.
    if (!language.empty())
        words.insert(words.end(), {"--language", language});
    words.insert(words.end(), commandLine.begin(), commandLine.end());
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    // execv needs the closing null. The pointers lead into words, which must not change from here
    // on.
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    throw std::runtime_error("cannot start " + program + ": " + std::strerror(errno));
}
} // namespace DrawingProgram
