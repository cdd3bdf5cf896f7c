#pragma once

#include <string>

// Whole-file reads and safe saves of gradebooks.

// The largest file read: far above any real gradebook, far below what would exhaust memory.
constexpr long long maxReadBytes = 1LL << 30;

// Reads a regular file of at most `maxReadBytes`; on failure `error` names the reason.
// Devices, pipes and folders are refused before anything is read from them.
bool readWholeFile(const std::string &path, std::string &bytes, std::string &error);

// Writes `bytes` so that the previous file is never lost: a temporary file in the same
// folder is written, flushed to disk and renamed over the old one. With `keepBackup`, the
// previous version is kept as "<path>.bak". On failure the old file is untouched and
// `error` names the reason. A symbolic link is followed: its target is saved (and backed
// up), the link stays. A read-only file is not replaced.
bool saveFileSafely(const std::string &path, const std::string &bytes, bool keepBackup,
                    std::string &error);

// A failing device, for tests: the saves that follow fail at `step` with `errorNumber`, as a
// full disk, a broken drive or a file system gone read-only would (a write after
// `afterBytes` bytes). SaveStep::None ends it.
enum class SaveStep { None, Write, Sync, Close, Backup, Rename };
void failSavesAt(SaveStep step, int errorNumber = 5 /* EIO */, size_t afterBytes = 0);
