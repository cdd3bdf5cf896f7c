/*
 * Maps a file into memory and guards the mapping with a SIGBUS handler. open() checks the file,
 * maps it, prepares the message and then installs the handler; the destructor undoes the mapping
 * and the handler. The message and the previous handler are shared by the whole process, so
 * mappings must not overlap.
 */
#include "mappedfile.h"

#include "filestorage.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// What the SIGBUS handler writes: made before the mapping, as the handler may only write.
std::string cutShortMessage;
struct sigaction previousBusAction {
};

void reportCutShort(int)
{
    // Only write() and _exit() are used, as both are allowed inside a signal handler; exit() would
    // run destructors and flush buffers.
    [[maybe_unused]] const ssize_t written =
        ::write(STDERR_FILENO, cutShortMessage.data(), cutShortMessage.size());
    ::_exit(1);
}
} // namespace

MappedFile::~MappedFile()
{
    // Size 0 means that nothing was mapped and no handler was installed.
    if (m_size == 0)
        return;
    ::munmap(const_cast<char *>(m_data), m_size);
    ::sigaction(SIGBUS, &previousBusAction, nullptr);
}

bool MappedFile::open(const std::string &path, std::string &error)
{
    // Not blocking: opening a pipe would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file";
        ::close(fd);
        return false;
    }
    if (info.st_size > maxReadBytes) {
        ::close(fd);
        error = "the file is larger than 1 GiB, far more than any gradebook";
        return false;
    }
    m_size = static_cast<size_t>(info.st_size);
    // mmap() refuses a length of 0, so an empty file opens successfully with no mapping.
    if (m_size != 0) {
        void *mapped = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED) {
            error = std::strerror(errno);
            // Keeps the destructor from unmapping memory that was never mapped.
            m_size = 0;
            ::close(fd);
            return false;
        }
        m_data = static_cast<const char *>(mapped);
        cutShortMessage = "quillane-cli: " + path + ": the file was cut short while it was read\n";
        struct sigaction action {
        };
        action.sa_handler = reportCutShort;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &previousBusAction);
    }
    ::close(fd);
    // The mapping outlives the closed descriptor.
    return true;
}
