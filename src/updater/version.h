#pragma once

#include <QString>

#include <optional>

// A version "major.minor": the text before the first "." and the whole text after it, each
// a whole number. 1.10 is newer than 1.9; 1.05 is the same as 1.5.
struct Version {
    long long major = 0;
    long long minor = 0;

    // None for a text without "." or with a part that is not a number.
    static std::optional<Version> parse(const QString &text);
    // The newer-than rule of the update check.
    bool isNewerThan(const Version &installed) const
    {
        return major > installed.major || (minor > installed.minor && major >= installed.major);
    }
};
