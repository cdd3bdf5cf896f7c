#pragma once

#include <cstdio>
#include <string_view>

// --help and --version in the usual GNU form, answered before a program starts anything else
// (so they work without a display). Gives the exit status, or -1 when neither was asked for.
inline int answerStandardOptions(int argc, char **argv, const char *program, const char *usage)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--version") {
            std::printf("%s (Quillane) %s\n"
                        "Copyright (C) 2026 The Quillane developers.\n"
                        "License GPLv3+: GNU GPL version 3 or later "
                        "<https://gnu.org/licenses/gpl.html>.\n"
                        "This is free software: you are free to change and redistribute it.\n"
                        "There is NO WARRANTY, to the extent permitted by law.\n",
                        program, QUILLANE_VERSION);
            return 0;
        }
        if (argument == "--help") {
            std::fputs(usage, stdout);
            std::fputs("\n  --help     display this help and exit\n"
                       "  --version  output version information and exit\n",
                       stdout);
            return 0;
        }
    }
    return -1;
}
