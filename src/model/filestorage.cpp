#include "filestorage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

struct Fault {
    SaveStep step = SaveStep::None;
    int error = 0;
    size_t afterBytes = 0;
};
Fault fault;

// True (with errno set) when the injected fault strikes at `step`.
bool faultAt(SaveStep step)
{
    if (fault.step != step)
        return false;
    errno = fault.error;
    return true;
}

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

bool writeAll(int fd, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        size_t chunk = bytes.size() - done;
        if (fault.step == SaveStep::Write) {
            if (done >= fault.afterBytes) {
                errno = fault.error;
                return false;
            }
            chunk = std::min(chunk, fault.afterBytes - done);
        }
        ssize_t n = ::write(fd, bytes.data() + done, chunk);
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

// Keeps the current file as "<path>.bak". A hard link costs no copying and swaps in
// atomically; where links are not supported, the file is copied through a synced temporary
// file, so that a half-written backup never replaces a good one either.
bool keepBackupOf(const std::string &path, std::string &error)
{
    const std::string backup = path + ".bak";
    if (faultAt(SaveStep::Backup)) {
        error = "could not keep a backup: " + reason(errno);
        return false;
    }
    std::string link = backup + ".XXXXXX";
    int fd = ::mkstemp(link.data());
    if (fd >= 0) {
        ::close(fd);
        ::unlink(link.c_str());
        if (::link(path.c_str(), link.c_str()) == 0) {
            if (::rename(link.c_str(), backup.c_str()) == 0)
                return true;
            ::unlink(link.c_str());
        }
    }
    std::string previous, readError;
    if (!readWholeFile(path, previous, readError)) {
        error = "could not keep a backup: " + readError;
        return false;
    }
    return saveFileSafely(backup, previous, false, error);
}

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
    std::string data;
    if (info.st_size > 0)
        data.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = reason(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        data.append(buffer, static_cast<size_t>(n));
        if (static_cast<long long>(data.size()) > maxReadBytes) { // it grew while we read
            ::close(fd);
            error = "the file is larger than 1 GiB, far more than any gradebook";
            return false;
        }
    }
    ::close(fd);
    bytes = std::move(data);
    return true;
}

void failSavesAt(SaveStep step, int errorNumber, size_t afterBytes)
{
    fault = {step, errorNumber, afterBytes};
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

bool saveFileSafely(const std::string &requested, const std::string &bytes, bool keepBackup,
                    std::string &error)
{
    const std::string path = saveTarget(requested);
    struct stat existing {
    };
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        error = reason(EISDIR);
        return false;
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        error = "not a regular file";
        return false;
    }
    // The rename would replace a file its owner made read-only (root may write anything, so
    // the mode itself is asked too).
    if (exists && (::access(path.c_str(), W_OK) != 0 ||
                   (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)) {
        error = "the file is read-only";
        return false;
    }

    std::string temporary = path + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = reason(errno);
        return false;
    }
    // mkstemp makes the file private: give it the old file's permissions, or the usual ones.
    ::fchmod(fd, exists ? (existing.st_mode & 07777) : newFileMode());

    if (!writeAll(fd, bytes) || faultAt(SaveStep::Sync) || ::fsync(fd) != 0) {
        error = reason(errno);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::close(fd) != 0 || faultAt(SaveStep::Close)) {
        error = reason(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (exists && keepBackup && !keepBackupOf(path, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (faultAt(SaveStep::Rename) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = reason(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}
