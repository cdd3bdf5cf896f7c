// A save killed at any moment leaves the complete old gradebook or the complete new one,
// never a mix; and what the killed saves left behind goes with the next save.

#include "filestorage.h"
#include "gradebookformat.h"
#include "samplegradebook.h"
#include "saveio.h"
#include "sealedgradebook.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

std::string contents(const std::string &path)
{
    std::string bytes, error;
    EXPECT_TRUE(readWholeFile(path, bytes, error)) << path << ": " << error;
    return bytes;
}

// Starts quillane-cli with `arguments`; gives its process id. `quiet`: its output goes nowhere.
pid_t start(const std::vector<std::string> &arguments, bool quiet = false)
{
    std::vector<char *> argv{const_cast<char *>(QUILLANE_CLI)};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (quiet)
            ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
        ::execv(QUILLANE_CLI, argv.data());
        ::_exit(127);
    }
    return pid;
}

int finish(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

void overwrite(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> leftovers(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".saving-") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

// The file operations of a save, the process killed (SIGKILL) just before the `at`-th of them.
class KillingSaveIo : public SaveIo
{
public:
    explicit KillingSaveIo(int at) : m_at(at) { install(this); }
    ~KillingSaveIo() override { install(nullptr); }
    KillingSaveIo(const KillingSaveIo &) = delete;
    KillingSaveIo &operator=(const KillingSaveIo &) = delete;

    int createTemporary(std::string &pattern) override
    {
        return step(), SaveIo::createTemporary(pattern);
    }
    ssize_t write(int fd, const char *data, size_t size) override
    {
        return step(), SaveIo::write(fd, data, size);
    }
    int sync(int fd) override { return step(), SaveIo::sync(fd); }
    int close(int fd) override { return step(), SaveIo::close(fd); }
    int link(const std::string &from, const std::string &to) override
    {
        return step(), SaveIo::link(from, to);
    }
    int rename(const std::string &from, const std::string &to) override
    {
        return step(), SaveIo::rename(from, to);
    }
    int syncFolder(int fd) override { return step(), SaveIo::syncFolder(fd); }
    int remove(const std::string &path) override { return step(), SaveIo::remove(path); }

private:
    void step()
    {
        if (m_calls++ == m_at)
            ::raise(SIGKILL);
    }
    int m_at;
    int m_calls = 0;
};

// A save with a backup takes nine operations; a kill can fall before any of them.
constexpr int saveOperations = 9;

std::string newFolder()
{
    std::string pattern = (fs::temp_directory_path() / "quillane-killed-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

// Saves `bytes` over `target` with a backup in a child that is killed before its operation
// `step`, and returns what the file holds then.
std::string afterASaveKilledBefore(int step, const std::string &target, const std::string &bytes)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        KillingSaveIo io(step);
        std::string ignored;
        saveFileSafely(target, bytes, true, ignored);
        ::_exit(0);
    }
    const int status = finish(pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return contents(target);
}

} // namespace

// A save killed between any two of its steps, also between replacing the file and making the
// old one its backup: the file is the old or the new one, and as soon as the file is opened
// or anything is saved in its folder, the backup is the version the killed save replaced (or,
// where it replaced nothing, the backup from before) and nothing else is left.
TEST(KilledSave, AtEveryStepTheBackupBecomesTheVersionTheSaveReplaced)
{
    const std::string folder = newFolder();
    fs::create_directory(folder + "/elsewhere");
    SampleShape shape;
    const std::string olderBytes = "the backup before";
    const std::string oldBytes = writeGradebook(makeSampleGradebook(shape));
    shape.seed = 2;
    const std::string newBytes = writeGradebook(makeSampleGradebook(shape));
    const std::string target = folder + "/class.QL2", source = folder + "/elsewhere/source.QL2";
    std::string error;
    ASSERT_TRUE(saveFileSafely(source, oldBytes, false, error)) << error;

    const std::pair<const char *, std::vector<std::string>> nextSteps[] = {
        {"the file opened", {"dump", target}},
        {"another file saved in the folder", {"convert", source, folder + "/other.QL2"}},
    };
    for (const auto &[next, command] : nextSteps) {
        int replaced = 0;
        for (int step = 0; step < saveOperations; ++step) {
            SCOPED_TRACE(std::string(next) + ", killed before operation " + std::to_string(step));
            overwrite(target, oldBytes);
            overwrite(target + ".bak", olderBytes);
            const std::string now = afterASaveKilledBefore(step, target, newBytes);
            ASSERT_TRUE(now == oldBytes || now == newBytes);
            ASSERT_EQ(finish(start(command, true)), 0);
            EXPECT_TRUE(contents(target) == now);
            if (now == newBytes) {
                ++replaced;
                EXPECT_TRUE(contents(target + ".bak") == oldBytes);
            } else {
                EXPECT_EQ(contents(target + ".bak"), olderBytes);
            }
            EXPECT_TRUE(leftovers(folder).empty());
            fs::remove(folder + "/other.QL2");
            fs::remove(folder + "/other.QL2.bak");
        }
        // Killed after the rename, before the folder's sync; before the backup's rename; and
        // before the backup's sync.
        EXPECT_EQ(replaced, 3);
    }
    fs::remove_all(folder);
}

TEST(KilledSave, TheFileIsAlwaysTheWholeOldOrTheWholeNewOne)
{
    const std::string folder = newFolder();
    SampleShape shape;
    shape.students = 1000;
    shape.terms = 4;
    shape.categories = 5;
    shape.assignments = 10;
    const std::string oldBytes = writeGradebook(makeSampleGradebook(shape));
    shape.seed = 2;
    const std::string source = folder + "/source.QL2", target = folder + "/class.QL2";
    std::string error;
    ASSERT_TRUE(saveFileSafely(source, writeGradebook(makeSampleGradebook(shape)), false, error));
    // What the command writes: the source as the current format writes it.
    ASSERT_EQ(finish(start({"convert", source, folder + "/expected.QL2"})), 0);
    const std::string newBytes = contents(folder + "/expected.QL2");
    ASSERT_NE(oldBytes, newBytes);

    // How long a whole run takes, so that the kills fall all over it.
    ASSERT_TRUE(saveFileSafely(target, oldBytes, false, error));
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(finish(start({"convert", source, target})), 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - begin)
                           .count();

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> moment(0, whole + whole / 4);
    int oldSeen = 0, newSeen = 0, leftBehind = 0;
    for (int kill = 0; kill < 150; ++kill) {
        // Each round starts from the old file, and a backup that is the old file too (written
        // plainly: a save would already clean up what the last kill left).
        overwrite(target, oldBytes);
        overwrite(target + ".bak", oldBytes);
        const pid_t pid = start({"convert", source, target});
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, SIGKILL);
        finish(pid);
        const std::string now = contents(target);
        if (now == oldBytes)
            ++oldSeen;
        else if (now == newBytes)
            ++newSeen;
        else
            FAIL() << "after kill " << kill << " the file is neither the old nor the new one ("
                   << now.size() << " bytes)";
        EXPECT_TRUE(contents(target + ".bak") == oldBytes) << "kill " << kill;
        if (!leftovers(folder).empty())
            ++leftBehind; // the next round's save removes them
    }
    // Both outcomes happened, so the kills did fall inside the saves.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
    std::cout << "150 kills: " << oldSeen << " left the old file, " << newSeen << " the new one; "
              << leftBehind << " left temporary files behind\n";
    EXPECT_GT(leftBehind, 0);

    // The next save into the folder removes what the killed ones left.
    overwrite(folder + "/class.QL2.saving-Xy12Zz", "what a killed save left");
    ASSERT_EQ(finish(start({"convert", source, target})), 0);
    EXPECT_TRUE(leftovers(folder).empty());
    fs::remove_all(folder);
}

// The same for an encrypted gradebook: killed at any step, the file is the whole old or the
// whole new encrypted one, and the next opening (with the password) makes the old one the
// backup, encrypted as it was.
TEST(KilledSave, AnEncryptedSaveKilledAtAnyStepLeavesOneWholeEncryptedFile)
{
    const std::string folder = newFolder();
    const std::unique_ptr<GradebookKey> key = GradebookKey::create("owl-42");
    SampleShape shape;
    const std::string oldBytes = sealGradebook(writeGradebook(makeSampleGradebook(shape)), *key);
    shape.seed = 2;
    const std::string newBytes = sealGradebook(writeGradebook(makeSampleGradebook(shape)), *key);
    const std::string target = folder + "/class.QL2", password = folder + "/password.txt";
    overwrite(password, "owl-42\n");
    int replaced = 0;
    for (int step = 0; step < saveOperations; ++step) {
        SCOPED_TRACE("killed before operation " + std::to_string(step));
        overwrite(target, oldBytes);
        overwrite(target + ".bak", "the backup before");
        const std::string now = afterASaveKilledBefore(step, target, newBytes);
        ASSERT_TRUE(now == oldBytes || now == newBytes);
        ASSERT_EQ(finish(start({"dump", target, "--password-file", password}, true)), 0);
        EXPECT_TRUE(contents(target) == now);
        if (now == newBytes) {
            ++replaced;
            EXPECT_TRUE(contents(target + ".bak") == oldBytes);
        }
        EXPECT_TRUE(leftovers(folder).empty());
    }
    EXPECT_EQ(replaced, 3);
    fs::remove_all(folder);
}
