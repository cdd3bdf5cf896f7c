#pragma once

#include <string>
#include <string_view>

// A regular file's bytes, mapped read-only. The bytes are the page cache's own pages, so reading
// a large gradebook touches no fresh memory for them: a copy would fault in a page for every
// 4 KiB, and on a virtual machine each such first touch costs tens of microseconds.
// Saves replace a gradebook by renaming a new file over it, so the mapped bytes stay as they
// were read while the mapping lives. Only another program cutting the file short in place
// could take bytes away under a reader; a read of them then raises SIGBUS, which the
// mapping turns into a message and exit status 1 for as long as it lives (one mapping at a
// time: the command line reads one gradebook after another).
class MappedFile
{
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    // Maps the file at `path` (a regular file of at most 1 GiB, as readWholeFile reads); on
    // failure `error` names the reason.
    bool open(const std::string &path, std::string &error);
    std::string_view bytes() const { return {m_data, m_size}; }

private:
    const char *m_data = nullptr;
    size_t m_size = 0;
};
