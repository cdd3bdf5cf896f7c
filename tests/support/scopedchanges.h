// Changes a test makes beyond its own files: an environment variable, a mounted file system,
// a folder's mode, a resource limit. Each guard undoes its change when it goes, so that an
// assertion that fails (and returns from the test early) leaves nothing changed for the
// tests after it.
#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <system_error>
#include <utility>

// An environment variable set for the guard's life; put back as it was (or unset) after.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(std::string name, const std::string &value) : name(std::move(name))
    {
        if (const char *old = std::getenv(this->name.c_str()))
            saved = old;
        set(value);
    }
    ~ScopedEnvironmentVariable()
    {
        if (saved)
            ::setenv(name.c_str(), saved->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable &) = delete;
    ScopedEnvironmentVariable &operator=(const ScopedEnvironmentVariable &) = delete;

    void set(const std::string &value) { ::setenv(name.c_str(), value.c_str(), 1); }

private:
    std::string name;
    std::optional<std::string> saved;
};

// A small tmpfs mounted on a folder (where the test may mount: root, mostly), unmounted after.
class ScopedTmpfs
{
public:
    ScopedTmpfs(std::string folder, const char *options)
        : folder(std::move(folder)),
          isMounted(::mount("tmpfs", this->folder.c_str(), "tmpfs", 0, options) == 0)
    {
    }
    ~ScopedTmpfs()
    {
        if (isMounted)
            ::umount2(folder.c_str(), MNT_DETACH);
    }
    ScopedTmpfs(const ScopedTmpfs &) = delete;
    ScopedTmpfs &operator=(const ScopedTmpfs &) = delete;

    bool mounted() const { return isMounted; }
    bool makeReadOnly()
    {
        return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string folder;
    bool isMounted;
};

// A file's or folder's mode changed for the guard's life, and put back after.
class ScopedPermissions
{
public:
    ScopedPermissions(std::filesystem::path path, std::filesystem::perms perms)
        : path(std::move(path)), saved(std::filesystem::status(this->path).permissions())
    {
        std::filesystem::permissions(this->path, perms);
    }
    ~ScopedPermissions()
    {
        std::error_code ignored;
        std::filesystem::permissions(path, saved, ignored);
    }
    ScopedPermissions(const ScopedPermissions &) = delete;
    ScopedPermissions &operator=(const ScopedPermissions &) = delete;

private:
    std::filesystem::path path;
    std::filesystem::perms saved;
};

// Files may not grow beyond `bytes` for the guard's life: a write past it fails with EFBIG
// instead of raising SIGXFSZ, which is ignored meanwhile. Limit and signal are put back after.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit &) = delete;
    ScopedFileSizeLimit &operator=(const ScopedFileSizeLimit &) = delete;

private:
    struct rlimit saved {
    };
    void (*previousHandler)(int) = SIG_DFL;
};
