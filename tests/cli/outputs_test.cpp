// Every file a command makes from a gradebook (printouts, graphs, exports, reports) is written
// whole or not at all, and never through a symbolic link in its way.

#include "clifixture.h"
#include "scopedchanges.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{

// One output of each kind, written to `out` from the gradebook `file`.
struct Output {
    const char *kind;
    std::string suffix;
    std::string arguments; // "FILE" and "OUT" stand for the gradebook and the output
};

std::vector<Output> everyOutput()
{
    std::vector<Output> outputs = {
        {"CSV export", "csv", "export FILE --term 1 --csv OUT"},
        {"xlsx export", "xlsx", "export FILE --term 1 --xlsx OUT"},
        {"report", "html", "report FILE --student 0 --term 1 --out OUT"},
    };
#ifdef QUILLANE_CLI_PRINT
    for (const Output &drawn : {
             Output{"printout", "pdf", "print FILE --out OUT --student-summary --term 1"},
             Output{"graph PDF", "pdf", "graph FILE --out OUT --term 1 --category 1"},
             Output{"graph PNG", "png", "graph FILE --out OUT --term 1 --category 1"},
             Output{"graph SVG", "svg", "graph FILE --out OUT --term 1 --category 1"},
             Output{"report in German", "html",
                    "--language de report FILE --student 0 --term 1 --out OUT"},
         })
        outputs.push_back(drawn);
#endif
    return outputs;
}

std::string replaced(std::string text, const std::string &file, const std::string &out)
{
    text.replace(text.find("FILE"), 4, file);
    text.replace(text.find("OUT"), 3, out);
    return text;
}

class Outputs : public Cli
{
protected:
    void SetUp() override
    {
        Cli::SetUp();
        // Enough students that every output is larger than the file-size limit below.
        Gradebook g = gradedClass();
        for (int s = 0; s < 40; ++s) {
            CStudent &student = g.cls.AddStudent("X" + std::to_string(s), "Student");
            student.m_strLastName = "Number " + std::to_string(s);
        }
        std::string error;
        ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(g), false, error));
    }

    std::vector<std::string> names(const std::string &where) const
    {
        std::vector<std::string> found;
        for (const auto &entry : fs::directory_iterator(where))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
};

} // namespace

// A write that fails midway (here the file-size limit, which the commands inherit, as a
// full disk would) ends the command with an error and leaves no file, also no partial one.
TEST_F(Outputs, AnOutputThatCannotBeWrittenWhollyFailsAndLeavesNothing)
{
    for (const Output &output : everyOutput()) {
        SCOPED_TRACE(output.kind);
        const std::string out = path("out." + output.suffix);
        CliResult r;
        {
            const ScopedFileSizeLimit limit(300);
            r = run(replaced(output.arguments, path("class.QL2"), out));
        }
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find("quillane-cli: cannot write " + out + ": "), std::string::npos)
            << r.err;
        // The workbook's library fails first, on its own temporary file, and says so itself.
        if (output.suffix != "xlsx") {
            expectOneLineError(r);
            EXPECT_NE(r.err.find(": File too large"), std::string::npos) << r.err;
        }
        EXPECT_EQ(names(folder), std::vector<std::string>{"class.QL2"});
    }
}

// What goes to standard output must arrive too: a redirection to a file that cannot take it
// is an error, not a silent loss.
TEST_F(Outputs, StandardOutputThatCannotBeWrittenIsAnError)
{
    for (const std::string &arguments :
         {"export " + path("class.QL2") + " --term 1 --csv -",
          "report " + path("class.QL2") + " --student 0 --term 1", "dump " + path("class.QL2")}) {
        SCOPED_TRACE(arguments);
        CliResult r;
        {
            const ScopedFileSizeLimit limit(300);
            r = run(arguments + " >" + path("redirected.txt"));
        }
        expectOneLineError(r);
        EXPECT_NE(r.err.find("cannot write to standard output"), std::string::npos) << r.err;
    }
}

TEST_F(Outputs, ALinkInTheWayIsReplacedAndItsTargetKept)
{
    fs::create_directory(path("elsewhere"));
    for (const Output &output : everyOutput()) {
        SCOPED_TRACE(output.kind);
        const std::string target = path("elsewhere/precious." + output.suffix);
        const std::string out = path("out." + output.suffix);
        std::ofstream(target) << "the teacher's own file";
        fs::remove(out);
        fs::create_symlink(target, out);
        const CliResult r = run(replaced(output.arguments, path("class.QL2"), out));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_FALSE(fs::is_symlink(out));
        EXPECT_GT(fs::file_size(out), 300u);
        std::string kept, error;
        ASSERT_TRUE(readWholeFile(target, kept, error));
        EXPECT_EQ(kept, "the teacher's own file");
    }
}

// A real full disk, where the test may mount one (root): the same as the failing writes above.
TEST_F(Outputs, AFullDiskLeavesNoPartialOutput)
{
    const std::string disk = path("disk");
    fs::create_directory(disk);
    const ScopedTmpfs tmpfs(disk, "size=64k");
    if (!tmpfs.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    {
        // Filled to the last byte.
        std::ofstream filler(disk + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }
    for (const Output &output : everyOutput()) {
        SCOPED_TRACE(output.kind);
        const std::string out = disk + "/out." + output.suffix;
        const CliResult r = run(replaced(output.arguments, path("class.QL2"), out));
        expectOneLineError(r);
        EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
        EXPECT_EQ(names(disk), std::vector<std::string>{"filler"});
    }
}
