#pragma once

#include <string>

// Whole-file reads and safe saves of gradebooks.

// Reads the file; on failure `error` names the reason.
bool readWholeFile(const std::string &path, std::string &bytes, std::string &error);

// Writes `bytes` so that the previous file is never lost: a temporary file in the same
// folder is written, flushed to disk and renamed over the old one. With `keepBackup`, the
// previous version is kept as "<path>.bak". On failure the old file is untouched and
// `error` names the reason.
bool saveFileSafely(const std::string &path, const std::string &bytes, bool keepBackup,
                    std::string &error);
