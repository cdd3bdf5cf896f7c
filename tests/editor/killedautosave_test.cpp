// The editor's auto-save, killed at any moment, leaves the gradebook whole: the file is
// always one of the two versions the window switches between, never a mix of them.

#include "filestorage.h"
#include "gradebookformat.h"
#include "guitestfolder.h"
#include "samplegradebook.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace
{
std::string contents(const QString &path)
{
    // EXPECT, not ASSERT: ASSERT's bare return does not compile in a function that returns a
    // value. After a failed read the test goes on with whatever `bytes` holds.
    std::string bytes, error;
    EXPECT_TRUE(readWholeFile(path.toStdString(), bytes, error)) << error;
    return bytes;
}
} // namespace

TEST(KilledAutoSave, TheFileIsAlwaysOneWholeVersion)
{
    GuiTestFolder folder;
    SampleShape shape;
    shape.students = 1000;
    shape.terms = 4;
    shape.categories = 5;
    shape.assignments = 10;
    const QString file = folder.path("class.QL2");
    std::string error;
    ASSERT_TRUE(saveFileSafely(file.toStdString(), writeGradebook(makeSampleGradebook(shape)),
                               false, error));

    // A new seed each run varies the moments of the kills; the trace adds it to every failure
    // below. The same seed repeats the delays, not the exact instruction a kill hits.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment(0, 400); // ms of saving before the kill
    std::string a, b;
    int aSeen = 0, bSeen = 0;
    for (int kill = 0; kill < 25; ++kill) {
        QProcess window;
        window.start(QStringLiteral(AUTOSAVE_HELPER), {file, folder.path()});
        ASSERT_TRUE(window.waitForReadyRead(30000)) << "the helper did not start";
        ASSERT_EQ(window.readLine().trimmed(), "ready");
        // Read in the first round only, once the helper has said "ready". Later rounds compare
        // with these copies, so each helper must write the same two versions.
        if (a.empty()) {
            a = contents(folder.path("A"));
            b = contents(folder.path("B"));
            ASSERT_NE(a, b);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        window.kill(); // SIGKILL
        // kill() does not wait for the process to end; the file is read only after this wait.
        window.waitForFinished();
        // The file is not reset between rounds: the next helper starts from what this kill left.
        const std::string now = contents(file);
        if (now == a)
            ++aSeen;
        else if (now == b)
            ++bSeen;
        else
            FAIL() << "after kill " << kill << " the file is no whole version (" << now.size()
                   << " bytes)";
        QFile::remove(folder.path("A"));
        QFile::remove(folder.path("B"));
    }
    EXPECT_GT(aSeen + bSeen, 0);
    std::cout << "25 kills of auto-saving windows: " << aSeen << " left version A, " << bSeen
              << " version B\n";
}
