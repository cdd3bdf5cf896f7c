#include "runcommand.h"

#include "arguments.h"

#include <cstdio>
#include <exception>

int runReportingErrors(const std::function<void()> &command)
{
    try {
        command();
        return 0;
    } catch (const UsageError &error) {
        std::fprintf(stderr, "quillane-cli: %s\n", error.what());
        return 2;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quillane-cli: %s\n", error.what());
        return 1;
    }
}
