#pragma once

#include <string>
#include <sys/types.h>

// The file operations of a save, each one call, so that tests can put a failing device in
// their place and make any step fail in turn. The real one calls the system directly; every
// function returns what the system call would (and sets errno on failure).
class SaveIo
{
public:
    virtual ~SaveIo() = default;

    virtual int createTemporary(std::string &pattern); // mkstemp: "...XXXXXX" becomes the name
    virtual ssize_t write(int fd, const char *data, size_t size);
    virtual int sync(int fd); // fsync: the file's bytes are on the disk
    virtual int close(int fd);
    virtual int link(const std::string &from, const std::string &to); // the backup's hard link
    virtual int rename(const std::string &from, const std::string &to);
    virtual int syncFolder(int folderFd); // fsync of the folder: its names are on the disk
    virtual int remove(const std::string &path);

    // The operations saves use now; `install(nullptr)` puts the real ones back.
    static SaveIo &current();
    static void install(SaveIo *io);
};
