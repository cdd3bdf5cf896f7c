#include "filestorage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool writeAll(int fd, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = reason(errno);
        return false;
    }
    struct stat info {
    };
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        error = reason(EISDIR);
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
    }
    ::close(fd);
    bytes = std::move(data);
    return true;
}

bool saveFileSafely(const std::string &path, const std::string &bytes, bool keepBackup,
                    std::string &error)
{
    struct stat existing {
    };
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        error = reason(EISDIR);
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

    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        error = reason(errno);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        error = reason(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (exists && keepBackup && !keepBackupOf(path, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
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
