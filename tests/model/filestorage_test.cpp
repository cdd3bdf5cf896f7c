/*
 * Checks that saving a gradebook either succeeds whole or leaves the old file and its backup as
 * they were, and that reading and writing other outputs fail cleanly too. Each test works in its
 * own temporary folder, makes a first file there, brings about a failure and then looks at both
 * the contents and the names left in the folder. Failures come from the system where possible (a
 * full or read-only mount, a file size limit, permissions) and otherwise from FailingSaveIo, which
 * records the steps of a save and fails chosen ones. It must be set up after the first file is
 * written and, where another save follows, be gone before it.
 */
#include "failingsaveio.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "samplegradebook.h"
#include "scopedchanges.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// Gives each test a fresh folder and clears it away afterwards, along with a file system the test
// may have mounted inside it.
class FileStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in the buffer it is given, so it needs a writable
        // string; the name is copied into folder before that string goes away.
        std::string pattern = (fs::temp_directory_path() / "quillane-storage-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override
    {
        // The unmount has to come first, because a folder that is still a mount point cannot be
        // removed. MNT_DETACH takes it out of the tree even if something still has it open. The
        // owner's rights are then added back, since deleting entries needs write permission on the
        // folder.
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
        // Mounting normally needs root, so false is an expected answer and callers have another
        // way to go on. The folder stays even when the mount fails, and then serves as a plain
        // one. The flag tells TearDown whether there is anything to unmount.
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
    // The save puts a new file in the old one's place, so the mode has to be carried over. 0600 is
    // narrower than a new file usually gets, which makes a lost mode show up.
    ASSERT_TRUE(saveFileSafely(file, "second", false, error));
    struct stat info {
    };
    ::stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FileStorage, AFullDiskLeavesTheOldFileWhole)
{
    // A real small file system where one can be mounted; a device that reports "no space"
    // after 30000 bytes elsewhere.
    const bool real = mountTmpfs("size=64k");
    if (!real)
        fs::create_directory(mountPoint());
    const std::string file = mountPoint() + "/class.QL2";
    std::string error;
    // With 4 KiB pages the 20000 bytes take 20480 of the 65536, leaving 45056. The 60000 bytes of
    // the next save would fit on an empty file system but not beside the old file, so the save may
    // not make room by giving up the old one first. This first save comes before the device is set
    // up, so it is not counted against the 30000 bytes.
    ASSERT_TRUE(saveFileSafely(file, std::string(20000, 'a'), true, error)) << error;
    std::optional<FailingSaveIo> device;
    if (!real)
        device.emplace().failEvery(FailingSaveIo::Write, ENOSPC, 30000);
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
    // Declared outside the branches because the save they are meant to stop comes after the whole
    // if. Both are destroyed at the end of the test body, before TearDown deletes the folder.
    std::optional<FailingSaveIo> device;
    std::optional<ScopedPermissions> readOnly;
    if (geteuid() == 0) {
        // Root writes into any folder whatever its mode; a read-only mount stops it, or
        // where none can be mounted, a device that refuses the new file's name.
        const bool real = mountTmpfs("size=1m");
        if (!real)
            fs::create_directory(mountPoint());
        ASSERT_TRUE(saveFileSafely(file, "old", false, error)) << error;
        // The old file has to be written before the mount turns read-only. A remount finds the
        // existing mount by its path, so it needs no source or type.
        if (real)
            ASSERT_EQ(
                ::mount(nullptr, mountPoint().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
                0);
        else
            device.emplace().failEvery(FailingSaveIo::Rename, EROFS);
    } else {
        fs::create_directory(mountPoint());
        ASSERT_TRUE(saveFileSafely(file, "old", false, error)) << error;
        readOnly.emplace(mountPoint(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_FALSE(saveFileSafely(file, "new", true, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(contents(file), "old");
}

TEST_F(FileStorage, AWriteThatFailsMidwayLeavesTheOldFileWhole)
{
    const std::string file = path("class.QL2");
    std::string error;
    ASSERT_TRUE(saveFileSafely(file, "old contents", false, error));

    // Files may not grow beyond 4 KiB: the write stops partway with EFBIG.
    std::optional<ScopedFileSizeLimit> limit(std::in_place, 4096);
    // The result is kept and checked only after the limit is lifted, so that messages from a
    // failed check are not themselves cut off by it.
    const bool saved_ok = saveFileSafely(file, std::string(100000, 'x'), true, error);
    limit.reset();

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
    // A folder cannot be saved over either; the call has to fail instead of putting a file in its
    // place.
    EXPECT_FALSE(saveFileSafely(folder, "x", false, error));
}

TEST_F(FileStorage, AFailingDeviceAtAnyStepLeavesTheOldFileWhole)
{
    struct Case {
        FailingSaveIo::Op op;
        int error;
        size_t afterBytes;
        const char *said;
    };
    // Each row fails one kind of step and gives the message expected. ENOSPC after 5000 of the
    // 20000 bytes leaves a partly written temporary file to clean up. By the time the folder is
    // synced the new file already has the old one's name, so that row checks that the replacement
    // is undone. A failing link stops the save here, unlike the EPERM case further down, where a
    // copy is made instead.
    const Case cases[] = {
        {FailingSaveIo::Write, EIO, 0, "Input/output error"},
        {FailingSaveIo::Write, ENOSPC, 5000, "No space left on device"},
        {FailingSaveIo::Sync, EIO, 0, "Input/output error"},
        {FailingSaveIo::Close, EDQUOT, 0, "Disk quota exceeded"},
        {FailingSaveIo::Link, EIO, 0, "could not keep a backup: Input/output error"},
        {FailingSaveIo::Rename, EROFS, 0, "Read-only file system"},
        {FailingSaveIo::SyncFolder, EIO, 0, "Input/output error"},
    };
    for (const Case &c : cases) {
        const std::string file = path("class.QL2");
        std::string error;
        ASSERT_TRUE(saveFileSafely(file, "old contents", false, error));
        {
            // The block ends the device before the folder is checked and before the next row
            // writes its old file.
            FailingSaveIo device;
            device.failEvery(c.op, c.error, c.afterBytes);
            EXPECT_FALSE(saveFileSafely(file, std::string(20000, 'n'), true, error));
        }
        EXPECT_EQ(error, c.said);
        EXPECT_EQ(contents(file), "old contents");
        // No temporary file is left behind, nor a backup of a save that did not happen.
        for (const auto &entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename(), "class.QL2");
    }
}

// Each operation of a save fails in turn: whatever fails, the gradebook and its backup are
// exactly as before and nothing is left beside them, or (only when the very last step, the
// sync of the backup's name, fails) the save is whole.
TEST_F(FileStorage, EverySaveStepFailsInTurn)
{
    SampleShape large;
    large.students = 1000;
    large.terms = 4;
    large.categories = 5;
    large.assignments = 10;
    const std::pair<const char *, std::string> sizes[] = {
        {"small", writeGradebook(makeSampleGradebook(SampleShape{}))},
        {"1,000 students", writeGradebook(makeSampleGradebook(large))},
    };
    for (const auto &[size, newBytes] : sizes) {
        SCOPED_TRACE(size);
        const std::string file = path("class.QL2");
        const std::string oldBytes = "the old gradebook", oldBackup = "the backup before";
        // Builds the folder anew for each step, with a backup that differs from the file, so that
        // the checks can tell an untouched backup from one replaced by the old file.
        auto setUpFolder = [&] {
            fs::remove_all(folder);
            fs::create_directory(folder);
            std::string error;
            ASSERT_TRUE(saveFileSafely(file, oldBytes, false, error));
            ASSERT_TRUE(saveFileSafely(file + ".bak", oldBackup, false, error));
        };
        setUpFolder();
        size_t steps = 0;
        {
            FailingSaveIo counting; // fails nothing: the steps of one whole save
            std::string error;
            ASSERT_TRUE(saveFileSafely(file, newBytes, true, error)) << error;
            steps = counting.calls.size();
        }
        // The link gives the old file a second name, the first rename puts the new file in place,
        // and the second rename turns the second name into the backup; each rename is followed by
        // a sync of the folder. Both sizes must take nine steps, so the larger gradebook also
        // counts as a single write.
        ASSERT_EQ(steps, 9u); // create, write, sync, close, link, rename, sync, rename, sync
        for (size_t step = 0; step < steps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            setUpFolder();
            std::string error;
            bool saved;
            FailingSaveIo::Op op;
            {
                FailingSaveIo device;
                device.failCall(static_cast<int>(step), EIO);
                saved = saveFileSafely(file, newBytes, true, error);
                // Makes sure the chosen step was reached, which also means that calls has an entry
                // at that index.
                ASSERT_TRUE(device.struck);
                op = device.calls[step];
            }
            std::vector<std::string> names;
            for (const auto &entry : fs::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
            // A directory is listed in no fixed order, so the names are sorted before they are
            // compared.
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, (std::vector<std::string>{"class.QL2", "class.QL2.bak"}));
            // At the last step both renames are done, so there is nothing left to undo and the
            // save counts as made. One step earlier it does not: if the second rename (step 7)
            // fails, the new file is already in place and has to give way to the old one again.
            if (step + 1 == steps) {
                EXPECT_EQ(op, FailingSaveIo::SyncFolder);
                EXPECT_TRUE(saved);
                // Compared inside EXPECT_TRUE so that a mismatch does not print both gradebooks in
                // full.
                EXPECT_TRUE(contents(file) == newBytes);
                EXPECT_EQ(contents(file + ".bak"), oldBytes);
            } else {
                EXPECT_FALSE(saved) << "step kind " << op;
                // Looks for the text inside the message, because a failing link puts its own words
                // in front of it.
                EXPECT_NE(error.find("Input/output error"), std::string::npos) << error;
                EXPECT_EQ(contents(file), oldBytes);
                EXPECT_EQ(contents(file + ".bak"), oldBackup);
            }
        }
    }
}

TEST_F(FileStorage, WhatAKilledSaveLeftIsRemovedByTheNextSave)
{
    const std::string file = path("class.QL2");
    std::string error;
    ASSERT_TRUE(saveFileSafely(file, "old", true, error));
    // A save killed midway leaves its temporary file and the backup's second name; a file
    // of the teacher's own that only looks alike stays.
    for (const char *name :
         {"class.QL2.saving-a1B2c3", "class.QL2.bak.saving-Zz9y8X", "other.QL2.saving-000000",
          "class.QL2.saving-notes.txt", "class.QL2.old123"}) {
        // A leftover is known by ".saving-" and six letters or digits at the end of the name. So
        // the one of other.QL2 goes too, although another file is being saved, while "notes.txt"
        // is too long and has a dot, and "old123" lacks the marker.
        std::ofstream(path(name)) << "partial";
    }
    // The link's name fits the pattern, but it has to stay.
    fs::create_symlink(path("class.QL2"), path("link.saving-abcdef"));
    ASSERT_TRUE(saveFileSafely(file, "new", true, error)) << error;
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"class.QL2", "class.QL2.bak", "class.QL2.old123",
                                        "class.QL2.saving-notes.txt", "link.saving-abcdef"}));
}

// A save killed after it replaced the file but before the old one became the backup left the
// old one under its second name; the next save in the folder, or opening the file, makes it
// the backup. One killed before it replaced the file (its new file still beside it) changed
// nothing: what it left goes, and the backup stays.
TEST_F(FileStorage, WhatAKilledSaveLeftOfTheBackupIsFinished)
{
    const std::string file = path("class.QL2");
    struct Case {
        const char *what;
        bool replaced;
        bool byOpening;
    };
    const Case cases[] = {
        {"replaced, then another file saved", true, false},
        {"replaced, then the file opened", true, true},
        {"not replaced, then another file saved", false, false},
        {"not replaced, then the file opened", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directory(folder);
        // These files are written directly, since going through saveFileSafely would already tidy
        // up the leftovers being set up. The new file and the old one's second name share the
        // ending a1B2c3. A rename uses up the new file's temporary name, so finding that name
        // still there means the replacement never happened.
        std::ofstream(file + ".bak") << "two versions old";
        std::ofstream(file + ".bak.saving-a1B2c3") << "the version replaced";
        if (c.replaced) {
            std::ofstream(file) << "new";
        } else {
            std::ofstream(file) << "the version replaced";
            std::ofstream(file + ".saving-a1B2c3") << "new";
        }
        std::string error;
        if (c.byOpening)
            finishInterruptedSaves(file);
        else
            ASSERT_TRUE(saveFileSafely(path("other.QL2"), "other", true, error)) << error;
        EXPECT_EQ(contents(file), c.replaced ? "new" : "the version replaced");
        EXPECT_EQ(contents(file + ".bak"),
                  c.replaced ? "the version replaced" : "two versions old");
        EXPECT_FALSE(fs::exists(file + ".bak.saving-a1B2c3"));
        EXPECT_FALSE(fs::exists(file + ".saving-a1B2c3"));
    }
}

// Where the file system has no hard links, the old file is copied to keep the backup.
TEST_F(FileStorage, WithoutHardLinksTheBackupIsACopy)
{
    const std::string file = path("class.QL2");
    std::string error;
    ASSERT_TRUE(saveFileSafely(file, "first", true, error)) << error;
    {
        // EPERM is what link reports on a file system without hard links. It must lead to a copy,
        // whereas EIO from the same step makes the save fail.
        FailingSaveIo device;
        device.failEvery(FailingSaveIo::Link, EPERM);
        ASSERT_TRUE(saveFileSafely(file, "second", true, error)) << error;
    }
    EXPECT_EQ(contents(file), "second");
    EXPECT_EQ(contents(file + ".bak"), "first");
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"class.QL2", "class.QL2.bak"}));
}

TEST_F(FileStorage, AReadOnlyFileIsNotReplaced)
{
    const std::string file = path("class.QL2");
    std::string error;
    ASSERT_TRUE(saveFileSafely(file, "old", false, error));
    ::chmod(file.c_str(), 0444);
    // Replacing a file by renaming needs write permission on the folder, not on the file, so the
    // system alone would let this through. The save has to look at the file's mode itself.
    EXPECT_FALSE(saveFileSafely(file, "new", true, error));
    EXPECT_EQ(error, "the file is read-only");
    EXPECT_EQ(contents(file), "old");
    struct stat info {
    };
    ::stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
}

TEST_F(FileStorage, SavingThroughALinkSavesItsTarget)
{
    fs::create_directory(path("real"));
    const std::string target = path("real/class.QL2"), link = path("class.QL2");
    std::string error;
    ASSERT_TRUE(saveFileSafely(target, "first", false, error));
    // The link is relative, so it must be resolved from the folder it lies in and not from the
    // current one. The backup belongs beside the target, not beside the link.
    fs::create_symlink("real/class.QL2", link);
    ASSERT_TRUE(saveFileSafely(link, "second", true, error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(target), "second");
    EXPECT_EQ(contents(target + ".bak"), "first");
    EXPECT_FALSE(fs::exists(link + ".bak"));

    // A link to a file not written yet makes it.
    fs::create_symlink(path("real/new.QL2"), path("new.QL2"));
    ASSERT_TRUE(saveFileSafely(path("new.QL2"), "made", true, error)) << error;
    EXPECT_TRUE(fs::is_symlink(path("new.QL2")));
    EXPECT_EQ(contents(path("real/new.QL2")), "made");
}

TEST_F(FileStorage, OnlyRegularFilesOfSaneSizeAreRead)
{
    std::string bytes, error;
    // Opening a pipe for reading normally waits until someone opens it for writing, which nobody
    // does here, so a plain open would hang the test. /dev/zero would never come to an end.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(readWholeFile(path("pipe"), bytes, error)); // returns at once
    EXPECT_EQ(error, "not a regular file");
    EXPECT_FALSE(readWholeFile("/dev/zero", bytes, error));
    EXPECT_EQ(error, "not a regular file");
    EXPECT_FALSE(readWholeFile(folder, bytes, error));
    EXPECT_EQ(error, "Is a directory");

    // A sparse file just over the limit: refused before a byte is read.
    const std::string huge = path("huge.QL2");
    {
        std::ofstream(huge).put('x');
    }
    // Stretching the file takes almost no disk space, as the added part is a hole. The limit is
    // widened before 1 is added, so the sum cannot overflow a narrower type.
    fs::resize_file(huge, static_cast<uintmax_t>(maxReadBytes) + 1);
    EXPECT_FALSE(readWholeFile(huge, bytes, error));
    EXPECT_EQ(error, "the file is larger than 1 GiB, far more than any gradebook");
}

TEST_F(FileStorage, AnOutputReplacesALinkInItsWayAndLeavesItsTargetAlone)
{
    fs::create_directory(path("real"));
    const std::string target = path("real/graph.png");
    std::string error;
    ASSERT_TRUE(writeOutputFile(target, "the teacher's own file", error)) << error;
    struct Case {
        const char *name;
        std::string linksTo;
    };
    // Unlike a gradebook save, which follows a link, an output takes the link's own place. The
    // rows cover a relative, an absolute and a dangling link; the last must not bring its missing
    // target into being.
    for (const Case &c : {Case{"to-a-file.png", "real/graph.png"}, Case{"absolute.png", target},
                          Case{"dangling.png", "real/not-there.png"}}) {
        SCOPED_TRACE(c.name);
        const std::string out = path(c.name);
        fs::create_symlink(c.linksTo, out);
        ASSERT_TRUE(writeOutputFile(out, "the output", error)) << error;
        EXPECT_FALSE(fs::is_symlink(out));
        EXPECT_EQ(contents(out), "the output");
        EXPECT_EQ(contents(target), "the teacher's own file");
        EXPECT_FALSE(fs::exists(path("real/not-there.png")));
    }
    // A plain output is replaced in place, with no backup beside it.
    ASSERT_TRUE(writeOutputFile(path("to-a-file.png"), "again", error)) << error;
    EXPECT_EQ(contents(path("to-a-file.png")), "again");
    EXPECT_FALSE(fs::exists(path("to-a-file.png.bak")));
}

TEST_F(FileStorage, AnOutputThatFailsAtAnyStepLeavesNothingNew)
{
    const std::string newBytes(100000, 'n');
    struct Case {
        const char *name;
        std::optional<std::string> before; // what was at the output's name
    };
    for (const Case &c : {Case{"no file before", std::nullopt},
                          Case{"an older output before", std::string("the older output")}}) {
        SCOPED_TRACE(c.name);
        const std::string out = path("printout.pdf");
        auto setUpFolder = [&] {
            fs::remove_all(folder);
            fs::create_directory(folder);
            std::string error;
            if (c.before) {
                ASSERT_TRUE(writeOutputFile(out, *c.before, error)) << error;
            }
        };
        setUpFolder();
        size_t steps = 0;
        {
            FailingSaveIo counting;
            std::string error;
            ASSERT_TRUE(writeOutputFile(out, newBytes, error)) << error;
            steps = counting.calls.size();
        }
        // create, write, sync, close, (link,) rename, folder sync
        ASSERT_EQ(steps, c.before ? 7u : 6u);
        for (size_t step = 0; step < steps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            setUpFolder();
            std::string error;
            bool written;
            FailingSaveIo::Op op;
            {
                FailingSaveIo device;
                device.failCall(static_cast<int>(step), ENOSPC);
                written = writeOutputFile(out, newBytes, error);
                ASSERT_TRUE(device.struck);
                op = device.calls[step];
            }
            // This is the one step whose failure is tolerated. An output keeps no backup, so
            // without the link it is still written, and the checks below for an unchanged folder
            // do not apply.
            if (op == FailingSaveIo::Link) {
                // Only the way back to the older output failed: the new one is written whole.
                EXPECT_TRUE(written);
                EXPECT_TRUE(contents(out) == newBytes);
                continue;
            }
            EXPECT_FALSE(written);
            EXPECT_EQ(error, "No space left on device");
            std::vector<std::string> names;
            for (const auto &entry : fs::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
            if (c.before) {
                EXPECT_EQ(names, std::vector<std::string>{"printout.pdf"});
                EXPECT_EQ(contents(out), *c.before);
            } else {
                // The message is evaluated only when the check fails, so front() is not called on
                // an empty list. If the folder sync fails, the output already has its final name
                // and has to be removed again.
                EXPECT_TRUE(names.empty()) << names.front();
            }
        }
    }
}

TEST_F(FileStorage, AnOutputOnAFullDiskLeavesNoPartialFile)
{
    if (!mountTmpfs("size=64k"))
        GTEST_SKIP() << "no tmpfs can be mounted here (not root)";
    // 200000 bytes cannot fit in 64 KiB, so the write fails even on an empty file system. With no
    // older output to return to, the folder must end up empty.
    const std::string out = mountPoint() + "/graph.pdf";
    std::string error;
    EXPECT_FALSE(writeOutputFile(out, std::string(200000, 'x'), error));
    EXPECT_EQ(error, "No space left on device");
    EXPECT_TRUE(fs::is_empty(mountPoint()));
}
