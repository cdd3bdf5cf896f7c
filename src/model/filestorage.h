#pragma once

#include <string>
#include <string_view>

// Whole-file reads and safe saves of gradebooks.

// The largest file read: far above any real gradebook, far below what would exhaust memory.
constexpr long long maxReadBytes = 1LL << 30;

// Reads a regular file of at most `maxReadBytes`; on failure `error` names the reason.
// Devices, pipes and folders are refused before anything is read from them.
bool readWholeFile(const std::string &path, std::string &bytes, std::string &error);

// Writes `bytes` so that the previous file is never lost: a temporary file in the same
// folder is written, flushed to disk and renamed over the old one, and the folder is synced.
// With `keepBackup`, the previous version is kept as "<path>.bak". On failure the old file
// and its backup are as they were and `error` names the reason; a save that returns true is
// on the disk. A symbolic link is followed: its target is saved (and backed up), the link
// stays. A read-only file is not replaced. The file operations go through SaveIo (saveio.h).
// Temporary files end in ".saving-" and six characters; what a killed save left is tidied by
// the next save into the same folder (finishInterruptedSaves).
bool saveFileSafely(const std::string &path, const std::string &bytes, bool keepBackup,
                    std::string &error);

// Finishes what saves killed in the folder of `path` left, unless a save runs there now: a
// save killed after it replaced its file gets its backup ("<file>.bak" becomes the version it
// replaced), every other temporary file is removed. Saves do it first; opening a file too.
void finishInterruptedSaves(const std::string &path);

// Writes a file the program makes from a gradebook (a printout, a graph, an export, a report)
// as a save writes the gradebook, without a backup: the whole of `bytes` is on the disk under
// `path`, or `error` names the reason and nothing new is there (a file that was there stays as
// it was). A symbolic link at `path` is replaced by the file: nothing is written through it.
bool writeOutputFile(const std::string &path, std::string_view bytes, std::string &error);
