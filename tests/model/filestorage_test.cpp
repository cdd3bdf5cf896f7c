#include "filestorage.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

class FileStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quillane-storage-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override
    {
        if (mounted)
            umount2(mountPoint().c_str(), MNT_DETACH);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    std::string path(const std::string &name) const { return (fs::path(folder) / name).string(); }
    std::string mountPoint() const { return path("mnt"); }

    static std::string contents(const std::string &file)
    {
        std::string bytes, error;
        EXPECT_TRUE(readWholeFile(file, bytes, error)) << error;
        return bytes;
    }

    // A small tmpfs of our own, so that "full" and "read-only" are real.
    bool mountTmpfs(const char *options)
    {
        fs::create_directory(mountPoint());
        mounted = ::mount("tmpfs", mountPoint().c_str(), "tmpfs", 0, options) == 0;
        return mounted;
    }

    std::string folder;
    bool mounted = false;
};

} // namespace

TEST_F(FileStorage, SaveReplacesTheFileAndKeepsTheOldOneAsBackup)
{
    const std::string file = path("class.QL2");
    std::string error;
    ASSERT_TRUE(saveFileSafely(file, "first", true, error)) << error;
    EXPECT_FALSE(fs::exists(file + ".bak")); // nothing to keep yet
    ASSERT_TRUE(saveFileSafely(file, "second", true, error)) << error;
    EXPECT_EQ(contents(file), "second");
    EXPECT_EQ(contents(file + ".bak"), "first");
    // No temporary files are left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(FileStorage, SaveKeepsTheFilesPermissions)
{
    const std::string file = path("class.QL2");
    std::string error;
    ASSERT_TRUE(saveFileSafely(file, "first", false, error));
    ::chmod(file.c_str(), 0600);
    ASSERT_TRUE(saveFileSafely(file, "second", false, error));
    struct stat info {
    };
    ::stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FileStorage, AFullDiskLeavesTheOldFileWhole)
{
    if (!mountTmpfs("size=64k"))
        GTEST_SKIP() << "cannot mount a small file system here";
    const std::string file = mountPoint() + "/class.QL2";
    std::string error;
    ASSERT_TRUE(saveFileSafely(file, std::string(20000, 'a'), true, error)) << error;
    // Too big for what is left after the file and its backup.
    EXPECT_FALSE(saveFileSafely(file, std::string(60000, 'b'), true, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(contents(file), std::string(20000, 'a'));
    EXPECT_EQ(std::distance(fs::directory_iterator(mountPoint()), fs::directory_iterator()), 1);
}

TEST_F(FileStorage, AReadOnlyFolderLeavesTheOldFileWhole)
{
    const std::string file = mountPoint() + "/class.QL2";
    std::string error;
    if (geteuid() == 0) {
        // Root writes into any folder whatever its mode; a read-only mount stops it.
        if (!mountTmpfs("size=1m"))
            GTEST_SKIP() << "cannot mount a file system here";
        ASSERT_TRUE(saveFileSafely(file, "old", false, error)) << error;
        ASSERT_EQ(::mount(nullptr, mountPoint().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
                  0);
    } else {
        fs::create_directory(mountPoint());
        ASSERT_TRUE(saveFileSafely(file, "old", false, error)) << error;
        fs::permissions(mountPoint(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_FALSE(saveFileSafely(file, "new", true, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(contents(file), "old");
    if (geteuid() != 0)
        fs::permissions(mountPoint(), fs::perms::owner_all);
}

TEST_F(FileStorage, AWriteThatFailsMidwayLeavesTheOldFileWhole)
{
    const std::string file = path("class.QL2");
    std::string error;
    ASSERT_TRUE(saveFileSafely(file, "old contents", false, error));

    // Files may not grow beyond 4 KiB: the write stops partway with EFBIG.
    struct rlimit saved {
    };
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = saved;
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool saved_ok = saveFileSafely(file, std::string(100000, 'x'), true, error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(contents(file), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(FileStorage, ReadingReportsMissingFilesAndFolders)
{
    std::string bytes, error;
    EXPECT_FALSE(readWholeFile(path("missing.QL2"), bytes, error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(readWholeFile(folder, bytes, error));
    EXPECT_FALSE(saveFileSafely(folder, "x", false, error));
}
