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
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.lexically_normal().string();
    }
    return {};
}

void handOver(char **argv)
{
    const std::string program = find();
    if (program.empty())
        throw std::runtime_error(std::string("this command needs ") + programName +
                                 ", which is not installed beside quillane-cli");
    ::execv(program.c_str(), argv);
    throw std::runtime_error("cannot start " + program + ": " + std::strerror(errno));
}
} // namespace DrawingProgram
