/*
 * Passes each step of a save to one system or library call and hands its result back unaltered,
 * with no retry, so a short write is the caller's to handle; current() picks the object whose
 * overrides run.
 */
#include "saveio.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace
{
SaveIo &real()
{
    static SaveIo io;
    return io;
}
SaveIo *installed = nullptr;
} // namespace

int SaveIo::createTemporary(std::string &pattern)
{
    return ::mkostemp(pattern.data(), O_CLOEXEC);
}

ssize_t SaveIo::write(int fd, const char *data, size_t size)
{
    return ::write(fd, data, size);
}

int SaveIo::sync(int fd)
{
    return ::fsync(fd);
}

int SaveIo::close(int fd)
{
    return ::close(fd);
}

int SaveIo::link(const std::string &from, const std::string &to)
{
    return ::link(from.c_str(), to.c_str());
}

int SaveIo::rename(const std::string &from, const std::string &to)
{
    return std::rename(from.c_str(), to.c_str());
}

int SaveIo::syncFolder(int folderFd)
{
    return ::fsync(folderFd);
}

int SaveIo::remove(const std::string &path)
{
    return ::unlink(path.c_str());
}

SaveIo &SaveIo::current()
{
    return installed ? *installed : real();
}

void SaveIo::install(SaveIo *io)
{
    // Only the pointer is kept: the object must outlive its time here.
    installed = io;
}
