/*
 * Checks the bytes MappedFile gives, the reasons it reports for a refused path, and what happens
 * when a file shrinks after opening. The first test runs in one process. The second forks, because
 * the expected outcome ends the process, and the parent judges the child by its exit status and
 * its standard error, read through a pipe.
 */
#include "mappedfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
std::string writeFile(const std::string &name, const std::string &bytes)
{
    const std::string path = (fs::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
} // namespace

TEST(MappedFile, GivesTheFilesBytesOrSaysWhyNot)
{
    // 12305 bytes: three blocks of 4096 and 17 more, so a length rounded to whole blocks would not
    // compare equal.
    const std::string bytes(3 * 4096 + 17, 'q');
    const std::string path = writeFile("quillane-mapped.QL2", bytes);
    const std::string empty = writeFile("quillane-mapped-empty.QL2", "");
    {
        MappedFile file;
        std::string error;
        ASSERT_TRUE(file.open(path, error)) << error;
        EXPECT_EQ(file.bytes(), bytes);
        MappedFile nothing;
        ASSERT_TRUE(nothing.open(empty, error)) << error;
        EXPECT_TRUE(nothing.bytes().empty());
    }
    const std::pair<std::string, std::string> refused[] = {
        {path + ".gone", "No such file or directory"},
        {fs::temp_directory_path().string(), "Is a directory"},
        {"/dev/null", "not a regular file"},
    };
    for (const auto &[where, reason] : refused) {
        MappedFile file;
        std::string error;
        EXPECT_FALSE(file.open(where, error)) << where;
        EXPECT_EQ(error, reason) << where;
    }
    fs::remove(path);
    fs::remove(empty);
}

// Another program cutting the file short in place while it is read: a message and exit status
// 1, not a bus error.
TEST(MappedFile, AFileCutShortWhileItIsReadEndsTheCommandWithAMessage)
{
    const std::string path = writeFile("quillane-mapped-cut.QL2", std::string(8 * 4096, 'q'));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDERR_FILENO);
        MappedFile file;
        std::string error;
        // Exit codes 3 and 4 mark a failed setup, so neither passes for the expected 1.
        if (!file.open(path, error))
            ::_exit(3);
        if (::truncate(path.c_str(), 0) != 0)
            ::_exit(4);
        // Offset 32767 is past the end of the now empty file; volatile keeps the compiler from
        // dropping the read.
        volatile char last = file.bytes().back();
        (void)last;
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    // The parent's own write end is closed first: while it stayed open, read would never return 0
    // and the loop would hang.
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(said, "quillane-cli: " + path + ": the file was cut short while it was read\n");
    fs::remove(path);
}
