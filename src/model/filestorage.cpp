#include "filestorage.h"

#include "saveio.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

std::string reason(int errorNumber)
{
    return std::strerror(errorNumber);
}

std::string folderOf(const std::string &path)
{
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t newFileMode()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Every name a save makes for a moment ends in this and six random characters, so that what
// a killed save left can be told from the teacher's own files.
const std::string temporaryMark = ".saving-";

// A file's backup is "<file>.bak".
const std::string backupSuffix = ".bak";

bool isLeftover(const std::string &name)
{
    const size_t at = name.rfind(temporaryMark);
    if (at == std::string::npos || at == 0 || name.size() != at + temporaryMark.size() + 6)
        return false;
    return std::all_of(name.begin() + static_cast<long>(at + temporaryMark.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool writeAll(SaveIo &io, int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = io.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes `bytes` to a new temporary file beside `path` and puts it safely on the disk;
// gives its name, or an empty text (with `error`) when any step failed.
std::string writeTemporary(SaveIo &io, const std::string &path, std::string_view bytes, mode_t mode,
                           std::string &error)
{
    std::string temporary = path + temporaryMark + "XXXXXX";
    const int fd = io.createTemporary(temporary);
    if (fd < 0) {
        error = reason(errno);
        return {};
    }
    // mkstemp makes the file private: give it the old file's permissions, or the usual ones.
    ::fchmod(fd, mode);
    if (!writeAll(io, fd, bytes) || io.sync(fd) != 0) {
        error = reason(errno);
        io.close(fd);
        io.remove(temporary);
        return {};
    }
    if (io.close(fd) != 0) {
        error = reason(errno);
        io.remove(temporary);
        return {};
    }
    return temporary;
}

// A second name for the current file, made before it is replaced: with `keepBackup` it becomes
// the backup ("<file>.bak.saving-" and the temporary's six characters, so that the next save
// can tell whether this one replaced the file), and until then it is the way back. A hard link
// costs no copying; where links are not supported, the file is copied into a synced temporary
// file that then takes that name.
std::string linkToCurrent(SaveIo &io, const std::string &path, const std::string &temporary,
                          mode_t mode, bool keepBackup, std::string &error)
{
    const std::string link = path + (keepBackup ? backupSuffix : ".was") +
                             temporary.substr(temporary.size() - temporaryMark.size() - 6);
    if (io.link(path, link) == 0)
        return link;
    if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP) {
        error = "could not keep a backup: " + reason(errno);
        return {};
    }
    std::string previous, readError;
    if (!readWholeFile(path, previous, readError)) {
        error = "could not keep a backup: " + readError;
        return {};
    }
    const std::string copy = writeTemporary(io, path + ".copy", previous, mode, error);
    if (copy.empty()) {
        error = "could not keep a backup: " + error;
        return {};
    }
    if (io.rename(copy, link) != 0) {
        error = "could not keep a backup: " + reason(errno);
        io.remove(copy);
        return {};
    }
    return link;
}

// What killed saves left in the folder `folderFd`, while no save runs there: a temporary file
// goes; the second name of a file that a save had replaced but not yet made its backup
// ("<file>.bak.saving-XXXXXX" without its "<file>.saving-XXXXXX") becomes "<file>.bak", as
// that save would have done.
void tidyFolder(int folderFd)
{
    DIR *dir = ::fdopendir(::dup(folderFd));
    if (!dir)
        return;
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(dir)) {
        struct stat info {
        };
        if (isLeftover(entry->d_name) &&
            ::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const std::string &name : names) {
        const size_t at = name.size() - temporaryMark.size() - 6;
        if (at > backupSuffix.size() &&
            name.compare(at - backupSuffix.size(), backupSuffix.size(), backupSuffix) == 0) {
            const std::string file = name.substr(0, at - backupSuffix.size());
            const std::string newFile = file + name.substr(at);
            struct stat leftover {
            }, current{};
            if (std::find(names.begin(), names.end(), newFile) == names.end() &&
                ::fstatat(folderFd, name.c_str(), &leftover, AT_SYMLINK_NOFOLLOW) == 0 &&
                ::fstatat(folderFd, file.c_str(), &current, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(current.st_mode) &&
                (leftover.st_ino != current.st_ino || leftover.st_dev != current.st_dev) &&
                ::renameat(folderFd, name.c_str(), folderFd, (file + backupSuffix).c_str()) == 0) {
                ::fsync(folderFd);
                continue;
            }
        }
        ::unlinkat(folderFd, name.c_str(), 0);
    }
}

// Holds a shared lock on a folder while a save runs in it. The save that finds nobody else
// saving there first tidies what killed saves left behind: their lock went with them.
class FolderLock
{
public:
    explicit FolderLock(const std::string &folder)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0)
            return;
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            tidyFolder(m_fd);
        ::flock(m_fd, LOCK_SH);
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // and with it the lock
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

bool readWholeFile(const std::string &path, std::string &bytes, std::string &error)
{
    // Not blocking: opening a pipe would otherwise wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = reason(errno);
        return false;
    }
    struct stat info {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        error = folder ? reason(EISDIR) : "not a regular file";
        return false;
    }
    if (info.st_size > maxReadBytes) {
        ::close(fd);
        error = "the file is larger than 1 GiB, far more than any gradebook";
        return false;
    }
    const auto readSome = [fd](char *into, size_t room) {
        ssize_t n;
        do
            n = ::read(fd, into, room);
        while (n < 0 && errno == EINTR);
        return n;
    };
    // Straight into the string, sized to the file: no second copy of a large class.
    std::string data(static_cast<size_t>(std::max<off_t>(info.st_size, 0)), '\0');
    size_t filled = 0;
    ssize_t n = 1;
    while (filled < data.size() && (n = readSome(data.data() + filled, data.size() - filled)) > 0)
        filled += static_cast<size_t>(n);
    data.resize(filled);
    // A file that grew while it was read: the rest follows, up to the limit.
    char buffer[1 << 16];
    while (n > 0 && (n = readSome(buffer, sizeof buffer)) > 0) {
        data.append(buffer, static_cast<size_t>(n));
        if (static_cast<long long>(data.size()) > maxReadBytes) {
            ::close(fd);
            error = "the file is larger than 1 GiB, far more than any gradebook";
            return false;
        }
    }
    if (n < 0) {
        error = reason(errno);
        ::close(fd);
        return false;
    }
    ::close(fd);
    bytes = std::move(data);
    return true;
}

namespace
{
// The file a save really writes: the target of a symbolic link (followed as far as it goes,
// also when the file it names does not exist yet), else `path` itself.
std::string saveTarget(const std::string &path)
{
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {
        };
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        std::string link(4096, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size() - 1);
        if (n <= 0)
            return target;
        link.resize(static_cast<size_t>(n));
        target = link[0] == '/' ? link : folderOf(target) + "/" + link;
    }
    return target;
}
} // namespace

namespace
{
// Whether the file at `path`, whose status is `existing`, may be replaced by a save or an
// output; `error` says why not.
bool mayReplace(const std::string &path, const struct stat &existing, std::string &error)
{
    if (S_ISDIR(existing.st_mode)) {
        error = reason(EISDIR);
        return false;
    }
    if (!S_ISREG(existing.st_mode)) {
        error = "not a regular file";
        return false;
    }
    // The rename would replace a file its owner made read-only (root may write anything, so
    // the mode itself is asked too).
    if (::access(path.c_str(), W_OK) != 0 ||
        (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        error = "the file is read-only";
        return false;
    }
    return true;
}

// The save of a gradebook and the writing of an output, which differ only in what they do
// with a symbolic link at `requested` (save its target, or replace the link) and the backup.
bool replaceFile(const std::string &requested, std::string_view bytes, bool keepBackup,
                 bool followLink, std::string &error)
{
    const std::string path = followLink ? saveTarget(requested) : requested;
    struct stat existing {
    };
    bool exists =
        (followLink ? ::stat(path.c_str(), &existing) : ::lstat(path.c_str(), &existing)) == 0;
    // A link in the way of an output is replaced like a file that is not there: nothing is
    // written through it, and its target stays as it was.
    if (exists && S_ISLNK(existing.st_mode))
        exists = false;
    if (exists && !mayReplace(path, existing, error))
        return false;

    SaveIo &io = SaveIo::current();
    const FolderLock lock(folderOf(path));
    const mode_t mode = exists ? (existing.st_mode & 07777) : newFileMode();
    const std::string temporary = writeTemporary(io, path, bytes, mode, error);
    if (temporary.empty())
        return false;
    // The way back, and the backup to be: a second name for the current file.
    std::string previous;
    if (exists) {
        previous = linkToCurrent(io, path, temporary, mode, keepBackup, error);
        if (previous.empty() && keepBackup) {
            io.remove(temporary);
            return false;
        }
    }
    if (io.rename(temporary, path) != 0) {
        error = reason(errno);
        io.remove(temporary);
        if (!previous.empty())
            io.remove(previous);
        return false;
    }
    // The new name must be on the disk before the save counts; if it cannot be, the old
    // file goes back in its place, and the backup stays as it was.
    const int syncError = lock.fd() >= 0 && io.syncFolder(lock.fd()) != 0 ? errno : 0;
    if (syncError != 0) {
        error = reason(syncError);
        if (!previous.empty() && io.rename(previous, path) == 0 && lock.fd() >= 0)
            io.syncFolder(lock.fd());
        // A new output that is not surely on the disk is not left behind as if it were.
        else if (previous.empty() && !followLink)
            io.remove(path);
        return false;
    }
    if (previous.empty())
        return true;
    if (!keepBackup) {
        io.remove(previous);
        return true;
    }
    // The old file becomes the backup. If it cannot, the save is undone as a whole: the old
    // file goes back, and the previous backup stays.
    if (io.rename(previous, path + backupSuffix) != 0) {
        error = "could not keep a backup: " + reason(errno);
        if (io.rename(previous, path) == 0 && lock.fd() >= 0)
            io.syncFolder(lock.fd());
        return false;
    }
    // Both names are in place and the new file is on the disk; a failure here leaves at
    // worst the backup's new name unsynced.
    if (lock.fd() >= 0)
        io.syncFolder(lock.fd());
    return true;
}
} // namespace

bool saveFileSafely(const std::string &path, const std::string &bytes, bool keepBackup,
                    std::string &error)
{
    return replaceFile(path, bytes, keepBackup, true, error);
}

bool writeOutputFile(const std::string &path, std::string_view bytes, std::string &error)
{
    return replaceFile(path, bytes, false, false, error);
}

void finishInterruptedSaves(const std::string &path)
{
    const int fd = ::open(folderOf(saveTarget(path)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        tidyFolder(fd);
    ::close(fd);
}
