#pragma once

#include "saveio.h"

#include <cerrno>
#include <vector>

// A failing device in place of the real file operations of a save, while it lives: it fails
// the n-th operation of the saves that follow (counted from 0 over all of them), or every
// operation of one kind. Removing a file never fails, as a device refusing everything
// else may still let the save clean up.
class FailingSaveIo : public SaveIo
{
public:
    enum Op { Create, Write, Sync, Close, Link, Rename, SyncFolder };

    FailingSaveIo() { install(this); }
    ~FailingSaveIo() override { install(nullptr); }
    FailingSaveIo(const FailingSaveIo &) = delete;
    FailingSaveIo &operator=(const FailingSaveIo &) = delete;

    void failCall(int n, int errorNumber = EIO) { m_failCall = n, m_error = errorNumber; }
    // Every operation of `op`; for writes, only once `afterBytes` bytes went through.
    void failEvery(Op op, int errorNumber, size_t afterBytes = 0)
    {
        m_failOp = op, m_error = errorNumber, m_afterBytes = afterBytes;
    }

    std::vector<Op> calls; // what the saves asked for, in order
    bool struck = false;   // whether a failure was given

    int createTemporary(std::string &pattern) override
    {
        return fails(Create) ? -1 : SaveIo::createTemporary(pattern);
    }
    ssize_t write(int fd, const char *data, size_t size) override
    {
        if (m_failOp == Write && m_written + size > m_afterBytes) {
            if (m_written >= m_afterBytes)
                return failNow(Write);
            size = m_afterBytes - m_written; // a short write, then the failure
        }
        if (fails(Write))
            return -1;
        const ssize_t n = SaveIo::write(fd, data, size);
        if (n > 0)
            m_written += static_cast<size_t>(n);
        return n;
    }
    int sync(int fd) override { return fails(Sync) ? -1 : SaveIo::sync(fd); }
    int close(int fd) override
    {
        const bool fail = fails(Close);
        SaveIo::close(fd); // a failed close still frees the descriptor
        return fail ? -1 : 0;
    }
    int link(const std::string &from, const std::string &to) override
    {
        return fails(Link) ? -1 : SaveIo::link(from, to);
    }
    int rename(const std::string &from, const std::string &to) override
    {
        return fails(Rename) ? -1 : SaveIo::rename(from, to);
    }
    int syncFolder(int fd) override { return fails(SyncFolder) ? -1 : SaveIo::syncFolder(fd); }

private:
    bool fails(Op op)
    {
        calls.push_back(op);
        const int index = static_cast<int>(calls.size()) - 1;
        if (index != m_failCall && op != m_failOp)
            return false;
        if (op == Write && m_failOp == Write && index != m_failCall)
            return false; // writes fail by their byte count (above)
        struck = true;
        errno = m_error;
        return true;
    }
    int failNow(Op op)
    {
        calls.push_back(op);
        struck = true;
        errno = m_error;
        return -1;
    }

    int m_failCall = -1;
    int m_failOp = -1;
    int m_error = EIO;
    size_t m_afterBytes = 0;
    size_t m_written = 0;
};
