#pragma once

#include "cclass.h"

#include <string>

// Everything a gradebook file holds: the class, the password text and the sort mode, with
// the version number of the file it was read from.
struct Gradebook {
    static constexpr short currentVersion = 6;

    short version = currentVersion;
    CClass cls;
    std::string password; // stored password text; empty: not protected
    int sortMode = 0;
    // Reading found students missing entries of the class's definitions and added them.
    bool repaired = false;
};
