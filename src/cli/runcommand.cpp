#include "runcommand.h"

#include "arguments.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

int runReportingErrors(const std::function<void()> &command)
{
    try {
        command();
        // What went to standard output must have arrived: a full disk under a redirection
        // is a failure too.
        errno = 0;
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            throw std::runtime_error(std::string("cannot write to standard output") +
                                     (errno != 0 ? ": " + std::string(std::strerror(errno)) : ""));
        return 0;
    } catch (const UsageError &error) {
        std::fprintf(stderr, "quillane-cli: %s\n", error.what());
        return 2;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quillane-cli: %s\n", error.what());
        return 1;
    }
}
