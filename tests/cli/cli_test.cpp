/*
 * Runs the command line program as a user would and compares its exit status, standard output,
 * standard error and the files it leaves. The usual path is to build a gradebook through the model
 * or with the new command, save it in the fixture's folder, run a command on it and, where it
 * writes, read the result back. Many tests share one small class of three students, so its
 * averages recur in the expected texts. Inside a test, cases may build on each other through the
 * same file, and then their order matters. The print and graph tests are built only with
 * QUILLANE_CLI_PRINT.
 */
#include "clifixture.h"
#include "newernotes.h"
#include "passwordhash.h"
#include "sealedgradebook.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

TEST_F(Cli, NewWritesTheBlankGradebook)
{
    CliResult r = run("new " + path("blank.QL2"));
    // An assertion, because the size of a file that was not written cannot be taken: file_size
    // would throw instead of reporting the command's own error.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(fs::file_size(path("blank.QL2")), 87u);
}

TEST_F(Cli, NewWithWizardAnswersAndDumpShowTheRecords)
{
    // The command line passes through a shell, so the teacher's name needs quotes to stay one
    // argument. The term word is joined with a number to name the terms.
    CliResult r =
        run("new " + path("chem.QL2") +
            " --course Chemistry --teacher 'Mr. Li' --credits 3 --terms 2 --term-word Semester");
    ASSERT_EQ(r.status, 0) << r.err;
    r = run("dump " + path("chem.QL2"));
    ASSERT_EQ(r.status, 0) << r.err;
    auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["version"], 6);
    EXPECT_EQ(json["sortMode"], 0);
    EXPECT_EQ(json["passwordSet"], false);
    const auto &cls = json["class"];
    EXPECT_EQ(cls["m_strClassName"], "Chemistry");
    EXPECT_EQ(cls["m_strTeacher"], "Mr. Li");
    EXPECT_EQ(cls["m_nCredits"], 3);
    // Two terms give three entries: one stands before the first term, so term numbers serve
    // directly as indexes and "Semester 2" is at index 2. In the same way the overview is the
    // first group of a term, ahead of its categories.
    ASSERT_EQ(cls["m_arrTerms"].size(), 3u);
    EXPECT_EQ(cls["m_arrTerms"][2]["m_strName"], "Semester 2");
    EXPECT_EQ(cls["m_arrTerms"][2]["m_arrGroups"][0]["m_strName"], "Overview");
}

TEST_F(Cli, DumpUsesTheRecordMemberNames)
{
    // One student with one mark and one attendance entry, built through the model.
    Gradebook g;
    std::string error;
    std::string bytes;
    // The new command supplies a valid file with one term. It is read into the model, filled there
    // and saved over itself, so the dump below sees data that went through the real file format.
    ASSERT_EQ(run("new " + path("c.QL2") + " --terms 1").status, 0);
    ASSERT_TRUE(readWholeFile(path("c.QL2"), bytes, error));
    ASSERT_TRUE(readGradebook(bytes, FileFormat::Current, g, error));
    // The current term decides where the group and the assignment are added: with 1 they land in
    // the first term, where the checks below look for them. It is put back to 0 before saving.
    g.cls.m_nCurrentTerm = 1;
    g.cls.AddGroup();
    // As a double, 0.1f is 0.10000000149011612. The search for "0.1," further down, with its
    // comma, fails if the value is printed that way.
    g.cls.AddAssignment("0", "Quiz", 1).m_fMaxPoints = 0.1f;
    g.cls.AddAttendDate(CAttendMod(2, 9, 2026));
    // Added after the quiz and the date, the student already has a mark slot and an attendance
    // entry for them. The arguments pick assignment 0 in category 1 of term 1.
    g.cls.AddStudent("S1", "Ann").GetAssignment(0, 1, 1)->SetText("7.5");
    g.cls.m_nCurrentTerm = 0;
    ASSERT_TRUE(saveFileSafely(path("c.QL2"), writeGradebook(g), false, error));

    CliResult r = run("dump " + path("c.QL2"));
    ASSERT_EQ(r.status, 0) << r.err;
    // The value is copied out, because the parsed document is a temporary that is gone at the end
    // of the statement; a reference into it would dangle.
    auto cls = nlohmann::json::parse(r.out)["class"];
    // The library keeps object keys sorted by name, so the expected lists are alphabetical
    // whatever order the program writes. Comparing whole lists catches an extra key as well as a
    // missing one.
    auto keys = [](const nlohmann::json &object) {
        std::vector<std::string> names;
        for (auto &item : object.items())
            names.push_back(item.key());
        return names;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(keys(cls),
              (V{"m_arrAttendDates", "m_arrStudents", "m_arrTerms", "m_fStatAverage", "m_fStatMax",
                 "m_fStatMedian", "m_fStatMin", "m_fStatMode", "m_nCredits", "m_nCurrentTerm",
                 "m_strClassName", "m_strCourseID", "m_strNotes", "m_strTeacher"}));
    const auto &student = cls["m_arrStudents"][0];
    EXPECT_EQ(keys(student), (V{"m_arrAttendance", "m_arrTerms", "m_nIndex", "m_strFirstName",
                                "m_strID", "m_strLastName", "m_strNotes", "m_strParentEmail",
                                "m_strParentName", "m_strPhoneHome", "m_strPhoneWork"}));
    const auto &mark = student["m_arrTerms"][1]["m_arrGroups"][1]["m_arrAssignments"][0];
    // A plain mark has just these two keys; status and comment appear only when they are set, as
    // the next test shows.
    EXPECT_EQ(keys(mark), (V{"m_bEntered", "m_fMark"}));
    EXPECT_EQ(mark["m_fMark"], 7.5);
    EXPECT_EQ(keys(student["m_arrAttendance"][0]),
              (V{"m_bExcused", "m_bUnexcused", "m_nLateMinutes"}));
    const auto &quiz = cls["m_arrTerms"][1]["m_arrGroups"][1]["m_arrAssignments"][0];
    EXPECT_EQ(keys(quiz), (V{"m_fCapGrade", "m_fMaxPoints", "m_fMinGrade", "m_nWeight", "m_strAux",
                             "m_strDate", "m_strName", "m_strNotes"}));
    // Floats print as the single-precision value they are.
    EXPECT_NE(r.out.find("\"m_fMaxPoints\": 0.1,"), std::string::npos);
    EXPECT_EQ(keys(cls["m_arrAttendDates"][0]), (V{"m_nDay", "m_nMonth", "m_nYear"}));
}

TEST_F(Cli, DumpShowsStatusesCommentsAndReasons)
{
    std::string bytes, error;
    Gradebook g;
    ASSERT_EQ(run("new " + path("c.QL2") + " --terms 1").status, 0);
    ASSERT_TRUE(readWholeFile(path("c.QL2"), bytes, error));
    ASSERT_TRUE(readGradebook(bytes, FileFormat::Current, g, error));
    g.cls.m_nCurrentTerm = 1;
    g.cls.AddGroup();
    g.cls.AddAssignment("0", "Quiz", 1);
    g.cls.AddAssignment("0", "Essay", 1);
    g.cls.AddAttendDate(CAttendMod(2, 9, 2026));
    // The assignments and the date come first, so that the new student has two mark slots and one
    // attendance entry to fill.
    CStudent &ann = g.cls.AddStudent("S1", "Ann");
    // A status can come from text typed in place of a mark, here "ex" for excused, or be set
    // directly as for the essay. Both ways must show in the dump.
    ann.GetAssignment(0, 1, 1)->SetText("ex");
    ann.GetAssignment(1, 1, 1)->SetStatus(MarkStatus::Late);
    ann.GetAssignment(1, 1, 1)->SetComment("resubmitted");
    ann.m_arrAttendance[0].SetReason("dentist");
    ASSERT_TRUE(saveFileSafely(path("c.QL2"), writeGradebook(g), false, error));

    CliResult r = run("dump " + path("c.QL2"));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto student = nlohmann::json::parse(r.out)["class"]["m_arrStudents"][0];
    const auto &marks = student["m_arrTerms"][1]["m_arrGroups"][1]["m_arrAssignments"];
    EXPECT_EQ(marks[0]["status"], "Excused");
    // An empty comment leaves no key at all rather than an empty string.
    EXPECT_FALSE(marks[0].contains("comment"));
    EXPECT_EQ(marks[1]["status"], "Late");
    EXPECT_EQ(marks[1]["comment"], "resubmitted");
    EXPECT_EQ(student["m_arrAttendance"][0]["reason"], "dentist");
}

TEST_F(Cli, ConvertTurnsAnOlderFileIntoTheCurrentFormat)
{
    // The older format is the current one without its version word, read as version 1:
    // a version-1 file written by hand.
    ASSERT_EQ(run("new " + path("blank.QL2")).status, 0);
    // The blank file serves twice: as the source the older layout is cut from, and as the exact
    // result the conversion has to reach.
    std::string bytes, error;
    ASSERT_TRUE(readWholeFile(path("blank.QL2"), bytes, error));
    // Version-1 layout: no notes, no attendance. Drop them from the 87 bytes.
    // Version 1 ends the class at the category's assignment count: no notes, no attendance.
    const std::string older = bytes.substr(2, 73) + std::string(5, '\0'); // password, sort
    // The cut starts after the two-byte version word and stops at byte 75, so the last 12 of the
    // 87 bytes stay behind. With the five zero bytes the older file is 78 bytes long.
    ASSERT_TRUE(saveFileSafely(path("old.QLB"), older, false, error));

    CliResult r = run("convert " + path("old.QLB") + " " + path("new.QL2"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(run("info " + path("new.QL2")).out.find("current (.QL2), version 6") !=
                  std::string::npos,
              true);
    std::string converted;
    ASSERT_TRUE(readWholeFile(path("new.QL2"), converted, error));
    // Equality with the blank file shows that the parts the older layout lacks were filled in as
    // empty, with nothing else changed.
    EXPECT_EQ(converted, bytes);
}

// A notes block a newer version wrote goes through a conversion byte for byte: what this
// version does not know of it is neither dropped nor refused.
TEST_F(Cli, ConvertKeepsWhatANewerVersionWroteInTheNotesBlock)
{
    const NewerNotesFile newer = newerNotesFile();
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("newer.QL2"), newer.bytes, false, error));
    CliResult r = run("convert " + path("newer.QL2") + " " + path("copy.QL2"));
    ASSERT_EQ(r.status, 0) << r.err;
    std::string converted;
    ASSERT_TRUE(readWholeFile(path("copy.QL2"), converted, error));
    // The size is compared first because it makes a readable message. The bytes go through
    // EXPECT_TRUE, so that a failure does not print the binary contents of both files.
    EXPECT_EQ(converted.size(), newer.bytes.size());
    EXPECT_TRUE(converted == newer.bytes);
    // In place, too.
    r = run("convert " + path("newer.QL2") + " " + path("newer.QL2"));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(readWholeFile(path("newer.QL2"), converted, error));
    // Source and target are one file here, so the command must have read the whole of it before
    // writing.
    EXPECT_TRUE(converted == newer.bytes);
}

TEST_F(Cli, InfoSummarisesTheGradebook)
{
    ASSERT_EQ(run("new " + path("c.QL2") + " --course Art --terms 2").status, 0);
    CliResult r = run("info " + path("c.QL2"));
    ASSERT_EQ(r.status, 0);
    // The line break in the searched text pins the end of the line: "Class: Arts" would not match.
    EXPECT_NE(r.out.find("Class: Art\n"), std::string::npos);
    EXPECT_NE(r.out.find("Terms: 2\n"), std::string::npos);
    EXPECT_NE(r.out.find("  Term 2 (weight 100)"), std::string::npos);
    EXPECT_NE(r.out.find("Password: none\n"), std::string::npos);
}

TEST_F(Cli, ErrorsAreOneLineAndNonZero)
{
    std::string error;
    // The literal is split after \x05 because a and b are hexadecimal digits and would be read as
    // part of the escape. The explicit length of 5 keeps the zero byte, at which a plain C string
    // would end.
    ASSERT_TRUE(saveFileSafely(path("damaged.QL2"),
                               std::string("\x06\x00\x05"
                                           "ab",
                                           5),
                               false, error));
    ASSERT_EQ(run("new " + path("ok.QL2")).status, 0);
    // The cases range from no command and an unknown one through unreadable input and bad options
    // to targets that cannot be written. Converting the current format back to the older one is
    // refused as well.
    const std::string cases[] = {
        "",
        "frobnicate",
        "dump " + path("missing.QL2"),
        "dump " + path("damaged.QL2"),
        "dump",
        "info " + folder,
        "new " + path("x.QL2") + " --credits five",
        "new " + path("x.QL2") + " --colour red",
        "new " + path("x.QL2") + " --terms",
        "convert " + path("ok.QL2") + " " + path("back.QLB"),
        "convert " + path("ok.QL2") + " " + path("no-such-folder/x.QL2"),
    };
    for (const std::string &arguments : cases) {
        SCOPED_TRACE(arguments);
        CliResult r = run(arguments);
        // A call without arguments is held only to its status, 2; the rule of one error line is
        // for the others.
        if (arguments.empty()) {
            EXPECT_EQ(r.status, 2);
            continue;
        }
        expectOneLineError(r);
    }
    // The faulty options must be noticed before anything is written, otherwise a failed call would
    // leave a gradebook behind.
    EXPECT_FALSE(fs::exists(path("x.QL2")));
    EXPECT_FALSE(fs::exists(path("back.QLB")));
}

TEST_F(Cli, GradesPrintsEveryColumnOfTheLevel)
{
    std::string error;
    // The expected averages come from two quizzes. Cy has 8.0 of 10 and 45.0 of 50, so 80% at
    // weight 100 and 90% at weight 50: (8000 + 4500) / 150 = 83.3. Bob has only the first, 9.5 of
    // 10, and the missing one does not count against him: 95.0. Ann has no mark, shown as a star.
    ASSERT_TRUE(saveFileSafely(path("c.QL2"), writeGradebook(gradedClass()), false, error));
    struct Case {
        std::string options;
        std::string output;
    };
    // With no options the row ends in the year's and the term's average, with a term in its own
    // and the category's, with a category in its own and the single marks. One term and one
    // category make the averages equal. Letters replace only the average, while percent turns the
    // marks too: 8.0 becomes 80.0. In the scale each number is the upper bound of a grade, from F
    // up: 83.3 is below the ninth, 84, so B, and 95.0 below the eleventh, 96, so A-.
    const Case cases[] = {
        {"", "S3\tCy\tNg\t83.3\t83.3\nS1\tAnn\tNg\t*\t*\nS2\tBob\tNg\t95.0\t95.0\n"},
        {"--term 1", "S3\tCy\tNg\t83.3\t83.3\nS1\tAnn\tNg\t*\t*\nS2\tBob\tNg\t95.0\t95.0\n"},
        {"--term 1 --category 1", "S3\tCy\tNg\t83.3\t8.0\t45.0\nS1\tAnn\tNg\t*\t*\t*\n"
                                  "S2\tBob\tNg\t95.0\t9.5\t*\n"},
        {"--term 1 --category 1 --letters", "S3\tCy\tNg\tB\t8.0\t45.0\nS1\tAnn\tNg\t*\t*\t*\n"
                                            "S2\tBob\tNg\tA\t9.5\t*\n"},
        {"--term 1 --category 1 --percent", "S3\tCy\tNg\t83.3\t80.0\t90.0\nS1\tAnn\tNg\t*\t*\t*\n"
                                            "S2\tBob\tNg\t95.0\t95.0\t*\n"},
        {"--letters --scale 50,54,58,61,67,72,77,81,84,90,96,100,999",
         "S3\tCy\tNg\tB\tB\nS1\tAnn\tNg\t*\t*\nS2\tBob\tNg\tA-\tA-\n"},
    };
    for (const Case &c : cases) {
        CliResult r = run("grades " + path("c.QL2") + " " + c.options);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.output) << c.options;
    }
    // The class has one term with one category, and a category needs its term. A scale takes 13
    // numbers: the first list is too short, the second has the right count but ends in a letter.
    for (const char *bad : {"--term 2", "--term 1 --category 2", "--category 1", "--scale 1,2,3",
                            "--scale 1,2,3,4,5,6,7,8,9,10,11,12,x"})
        expectOneLineError(run("grades " + path("c.QL2") + " " + bad));
}

// scale prints the grading scale and sets it (saved with a backup); grades --letters then shows
// each average as the scale's grade.
TEST_F(Cli, ScaleSetsTheGradingScaleThatGradesShows)
{
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("c.QL2"), writeGradebook(gradedClass()), false, error));
    const std::string file = path("c.QL2");
    // Without a new scale the command only prints. The absent backup below shows that it saved
    // nothing.
    CliResult r = run("scale " + file);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "F\tbelow 50");
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));

    struct Case {
        std::string set;
        std::string shown;  // the scale command's lines
        std::string grades; // grades --letters
    };
    // Points follow the percentage in a straight line. Out of 20, 83.3% gives 16.7. From 1 down to
    // 6 it gives 1 + 5 × 0.167 = 1.8, and 95% gives 1.25, rounded to 1.3. Bands may be given in
    // any order and print from the highest; a bound belongs to its band, so 95.0 is "sehr gut".
    // The letters must come last, for the comparison of the file after the loop.
    const Case cases[] = {
        {"--preset fr-20", "points 20 to 0, 1 decimal, out of 20\n",
         "S3\tCy\tNg\t16.7/20\t16.7/20\nS1\tAnn\tNg\t*\t*\nS2\tBob\tNg\t19.0/20\t19.0/20\n"},
        {"--points 1,6,1", "points 1 to 6, 1 decimal\n",
         "S3\tCy\tNg\t1.8\t1.8\nS1\tAnn\tNg\t*\t*\nS2\tBob\tNg\t1.3\t1.3\n"},
        {"--bands \"gut:80,schwach:0,sehr gut:95\"", "sehr gut\t95\ngut\t80\nschwach\t0\n",
         "S3\tCy\tNg\tgut\tgut\nS1\tAnn\tNg\t*\t*\nS2\tBob\tNg\tsehr gut\tsehr gut\n"},
        {"--preset de-1-6", "", "S3\tCy\tNg\t2+\t2+\nS1\tAnn\tNg\t*\t*\nS2\tBob\tNg\t1+\t1+\n"},
        {"--preset letters", "", "S3\tCy\tNg\tB\tB\nS1\tAnn\tNg\t*\t*\nS2\tBob\tNg\tA\tA\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.set);
        r = run("scale " + file + " " + c.set);
        EXPECT_EQ(r.status, 0) << r.err;
        // An empty text leaves the wording of a preset open. The printout must still match the one
        // that reads the scale back from the file.
        if (!c.shown.empty()) {
            EXPECT_EQ(r.out, c.shown);
        }
        EXPECT_EQ(run("scale " + file).out, r.out); // kept in the file
        EXPECT_TRUE(std::filesystem::exists(file + ".bak"));
        EXPECT_EQ(run("grades " + file + " --letters").out, c.grades);
    }
    // Back at the letters the file is what it was before any scale.
    std::string bytes;
    ASSERT_TRUE(readWholeFile(file, bytes, error));
    // The letters are the default scale and leave no trace in the file, so a gradebook set back to
    // them equals one that never had another.
    EXPECT_EQ(bytes, writeGradebook(gradedClass()));

    for (const char *bad :
         {"--preset ch-6", "--bands A:90", "--bands \"A:90,B:90\"", "--bands \"A:90,:50\"",
          "--points 20", "--points 20,0,5", "--preset fr-20 --points 20,0"}) {
        const CliResult refused = run("scale " + file + " " + bad);
        expectOneLineError(refused);
    }
    // Rows count from 1 in the order given, so the message points at the second band, which
    // repeats the bound of the first.
    const CliResult refused = run("scale " + file + " --bands \"A:90,B:90\"");
    EXPECT_NE(refused.err.find("row 2"), std::string::npos) << refused.err;
    EXPECT_NE(run("--help").out.find("scale FILE"), std::string::npos);
}

TEST_F(Cli, StatsAndOrder)
{
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("c.QL2"), writeGradebook(gradedClass()), false, error));
    // The figures are the lowest, the highest and the average of the students who have a mark. For
    // the first quiz, 80.0 and 95.0 give 87.5, with Ann left out. Index -1 stands for the average
    // column, where 83.3 and 95.0 give 89.2. Only Cy has the second quiz, so its three figures
    // agree.
    EXPECT_EQ(run("stats " + path("c.QL2") + " --term 1 --level 2 --index 1 --assignment 0").out,
              "80.0%\t95.0%\t87.5%\n");
    EXPECT_EQ(run("stats " + path("c.QL2") + " --term 1 --level 0 --index -1 --assignment 0").out,
              "83.3%\t95.0%\t89.2%\n");
    EXPECT_EQ(run("stats " + path("c.QL2") + " --term 1 --level 2 --index 1 --assignment 1").out,
              "90.0%\t90.0%\t90.0%\n");
    // The output is class positions: 0 is Cy, 1 Ann, 2 Bob. Mode 1 sorts by first name, 6 by ID
    // from the highest, and 8 by grade from the best, where Ann without a mark comes last. Mode 0
    // keeps the class order, and 9 is past the last mode.
    EXPECT_EQ(run("order " + path("c.QL2") + " --mode 1").out, "1\n2\n0\n");
    EXPECT_EQ(run("order " + path("c.QL2") + " --mode 6").out, "0\n2\n1\n");
    EXPECT_EQ(run("order " + path("c.QL2") + " --mode 8 --term 1").out, "2\n0\n1\n");
    EXPECT_EQ(run("order " + path("c.QL2") + " --mode 0").out, "0\n1\n2\n");
    expectOneLineError(run("order " + path("c.QL2") + " --mode 9"));
}

TEST_F(Cli, StatsRefusesPositionsOutsideTheGradebook)
{
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("c.QL2"), writeGradebook(gradedClass()), false, error));
    struct Case {
        const char *options;
        const char *said;
    };
    // The numbers are picked for what arithmetic might make of them. Adding 1 to 2147483647
    // overflows an int, and 65536 cut to 16 bits would be 0, a valid level. The message has to
    // repeat the number as typed and name the allowed range.
    const Case cases[] = {
        {"--term 1 --level 2 --index 1 --assignment 2147483647",
         "--assignment 2147483647: category 1 has assignments 0 to 1"},
        {"--term 1 --level 65536", "--level 65536: 0 (year), 1 (a term's overview) or 2"},
        {"--term 1 --level -1", "--level -1: 0 (year)"},
        {"--term 1 --level 2 --index 2147483647",
         "--index 2147483647: term 1 has categories 1 to 1"},
        {"--term 1 --level 1 --index -2", "--index -2: level 1 has columns -1 to 0"},
        {"--term 1 --level 0 --index 1", "--index 1: level 0 has columns -1 to 0"},
    };
    for (const Case &c : cases) {
        CliResult r = run("stats " + path("c.QL2") + " " + c.options);
        expectOneLineError(r);
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
    // A gradebook without terms says so, never "terms 0 to -1".
    Gradebook empty = gradedClass();
    // The students' terms are cleared along with the class's, so that the two still match and the
    // file is not one that needs repair.
    empty.cls.m_arrTerms.clear();
    for (CStudent &s : empty.cls.m_arrStudents)
        s.m_arrTerms.clear();
    ASSERT_TRUE(saveFileSafely(path("e.QL2"), writeGradebook(empty), false, error));
    CliResult r = run("stats " + path("e.QL2"));
    expectOneLineError(r);
    EXPECT_NE(r.err.find("the gradebook has no terms"), std::string::npos) << r.err;
}

TEST_F(Cli, ReadingSaysWhenItRepairedTheFile)
{
    Gradebook damaged = gradedClass();
    // The class keeps its term while this student has none, a mismatch that reading mends by
    // adding empty entries.
    damaged.cls.m_arrStudents[1].m_arrTerms.clear(); // Ann lacks her marks
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("damaged.QL2"), writeGradebook(damaged), false, error));
    ASSERT_TRUE(saveFileSafely(path("sound.QL2"), writeGradebook(gradedClass()), false, error));
    for (const std::string command : {"info", "dump", "grades"}) {
        SCOPED_TRACE(command);
        const CliResult repaired = run(command + " " + path("damaged.QL2"));
        // A repair is no failure: the status stays 0 and the result goes to standard output as
        // usual. The notice goes to standard error, so that piped output is not disturbed.
        EXPECT_EQ(repaired.status, 0) << repaired.err;
        EXPECT_FALSE(repaired.out.empty());
        EXPECT_EQ(repaired.err, "quillane-cli: " + path("damaged.QL2") +
                                    " was damaged: some students lacked marks or attendance "
                                    "entries of the class; they were added as not entered (the "
                                    "file is unchanged)\n");
        // The undamaged file is the counterpart: the notice must not appear when nothing was
        // repaired.
        EXPECT_EQ(run(command + " " + path("sound.QL2")).err, "");
    }
}

TEST_F(Cli, ExportWritesATermAsCsvOrAsAWorkbook)
{
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(gradedClass()), false, error));
    // A dash as the file name sends the CSV to standard output. No term is given here; the call
    // below with term 1 writes the same bytes, so both select the same term.
    const CliResult out = run("export " + path("class.QL2") + " --csv -");
    ASSERT_EQ(out.status, 0) << out.err;
    // Lines end in CR LF. Under the title stand three rows, for headings, dates and weights,
    // before the students in class order. The category's name fills a column of its own, which
    // shifts its average and marks to the right of it.
    EXPECT_EQ(out.out, ",,,Exported From Quillane\r\n"
                       "\r\n"
                       "Student ID,First Name,Last Name,Average,,Quizzes,Average,Q1,Q2\r\n"
                       "Date,,,,,Quizzes,,,\r\n"
                       "Weight,,,,,Quizzes,,100,50\r\n"
                       "S3,Cy,Ng,83.3,,Quizzes,83.3,8.0,45.0\r\n"
                       "S1,Ann,Ng,*,,Quizzes,*,*,*\r\n"
                       "S2,Bob,Ng,95.0,,Quizzes,95.0,9.5,*\r\n");
    ASSERT_EQ(run("export " + path("class.QL2") + " --term 1 --csv " + path("t.csv")).status, 0);
    std::string written;
    ASSERT_TRUE(readWholeFile(path("t.csv"), written, error));
    EXPECT_EQ(written, out.out);
    ASSERT_EQ(run("export " + path("class.QL2") + " --xlsx " + path("t.xlsx")).status, 0);
    ASSERT_TRUE(readWholeFile(path("t.xlsx"), written, error));
    // A workbook is a ZIP archive, and those begin with the letters PK. The test goes no deeper
    // into its contents.
    EXPECT_EQ(written.substr(0, 2), "PK");

    // Refused are a call with no target, one with two, a term the class lacks, and a folder that
    // does not exist, for either format.
    for (const std::string &arguments :
         {"export " + path("class.QL2"),
          "export " + path("class.QL2") + " --csv a.csv --xlsx b.xlsx",
          "export " + path("class.QL2") + " --term 2 --csv " + path("x.csv"),
          "export " + path("class.QL2") + " --csv " + path("no-such-folder/x.csv"),
          "export " + path("class.QL2") + " --xlsx " + path("no-such-folder/x.xlsx")}) {
        SCOPED_TRACE(arguments);
        expectOneLineError(run(arguments));
    }
    EXPECT_FALSE(fs::exists(path("x.csv")));
}

TEST_F(Cli, ExportNamesTheSheetAfterAnyTermName)
{
    // libxlsxwriter refuses a sheet name with an apostrophe at either end.
    for (const std::string name :
         {"'25 Fall", "Spring '25'", "Évaluation trimestrielle été ééééé"}) {
        // The third name tests the length: it has 34 characters where a sheet name may have 31.
        // Its accented letters take two bytes each in UTF-8, so a cut counted in bytes would be
        // wrong and could split one.
        SCOPED_TRACE(name);
        Gradebook g = gradedClass();
        g.cls.m_arrTerms[1].m_strName = name;
        std::string error;
        ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(g), false, error));
        const CliResult r = run("export " + path("class.QL2") + " --xlsx " + path("t.xlsx"));
        ASSERT_EQ(r.status, 0) << r.err;
        std::string written;
        ASSERT_TRUE(readWholeFile(path("t.xlsx"), written, error));
        EXPECT_EQ(written.substr(0, 2), "PK");
        // Removed so that the next name cannot pass on the workbook left by this one.
        fs::remove(path("t.xlsx"));
    }
}

// A disk that fills while the workbook is written: the library that writes it says so in lines
// of its own on standard error; the command says it once, in its own line.
TEST_F(Cli, ExportToAFullDiskSaysWhyInOneLine)
{
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(gradedClass()), false, error));
    // No file may grow beyond 1 KiB (2 blocks of 512 bytes): writing past it fails as on a full
    // disk, the temporary files of the workbook first.
    int status = 0;
    // Going past the limit raises SIGXFSZ, which would kill the program. With the signal ignored,
    // which lasts through exec, the write returns an error instead, as on a full disk. Through
    // exec the program also takes the shell's place, so the status read below is its own.
    commandOutput("sh -c 'trap \"\" XFSZ; ulimit -f 2; exec " + std::string(QUILLANE_CLI) +
                      " export " + path("class.QL2") + " --xlsx " + path("t.xlsx") + "' 2>" +
                      path("err.txt"),
                  &status);
    std::string err;
    ASSERT_TRUE(readWholeFile(path("err.txt"), err, error));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // The count of line breaks catches messages of the library in any wording; the search for its
    // "[ERROR]" tag below names the likely culprit.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // system's reason after it is left open.
    EXPECT_EQ(err.rfind("quillane-cli: cannot write " + path("t.xlsx") + ": ", 0), 0u) << err;
    EXPECT_EQ(err.find("[ERROR]"), std::string::npos) << err;
    // A failed export must not leave part of a workbook under the target name.
    EXPECT_FALSE(fs::exists(path("t.xlsx")));
}

TEST_F(Cli, ImportAddsTheStudentsOfAClassListOnce)
{
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(gradedClass()), false, error));
    ASSERT_TRUE(saveFileSafely(path("roster.csv"),
                               "ID,First,Last,Parent,Mail\n"
                               "S10,Dee,Ray,Pat Ray,pat@example.org\n"
                               ",Eve,\n"
                               "S11,Fay,Ng,,\n"
                               "S1,Ann,Ng,,\n",
                               false, error));
    // Reads the class back through the dump command, so that it sees what was saved. An empty
    // e-mail leaves a space at the end of the text, which the expected values carry too.
    const auto students = [&] {
        std::vector<std::string> all;
        const auto json = nlohmann::json::parse(run("dump " + path("class.QL2")).out);
        for (const auto &s : json["class"]["m_arrStudents"])
            all.push_back(s["m_strID"].get<std::string>() + " " +
                          s["m_strFirstName"].get<std::string>() + " " +
                          s["m_strLastName"].get<std::string>() + " " +
                          s["m_strParentEmail"].get<std::string>());
        return all;
    };
    struct Case {
        std::string options;
        std::string said;
        std::vector<std::string> added;
    };
    const Case cases[] = {
        {"--email 5",
         "Added 2 students; skipped line 3 (no first or last name); skipped line 5 (already in "
         "the class).\n",
         {"S10 Dee Ray pat@example.org", "S11 Fay Ng "}},
        {"",
         "Added 0 students; skipped line 3 (no first or last name); skipped lines 2, 4 and 5 "
         "(already in the class).\n",
         {}},
        {"--duplicates add --heading no",
         "Added 4 students; skipped line 3 (no first or last name).\n",
         {"ID First Last ", "S10 Dee Ray ", "S11 Fay Ng ", "S1 Ann Ng "}},
    };
    std::vector<std::string> expected = students();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options);
        const CliResult r =
            run("import " + path("class.QL2") + " " + path("roster.csv") + " " + c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.said);
        EXPECT_EQ(r.err, "");
        // The expected list grows with the cases, so that the order of the students, and that
        // earlier ones are untouched, is tested each time.
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(students(), expected);
    }
    EXPECT_TRUE(fs::exists(path("class.QL2.bak"))); // saved as every command that writes
}

TEST_F(Cli, ImportReadsWhatSpreadsheetsWriteAndSaysWhatItSkipped)
{
    std::string error;
    const std::string rosters = QUILLANE_ROSTERS;
    // A last name of 300 letters, to be cut to 255 with a notice that names the line.
    ASSERT_TRUE(
        saveFileSafely(path("long.csv"), "S9,Ann," + std::string(300, 'x') + "\n", false, error));
    struct Case {
        std::string roster;
        std::string options;
        std::string said;
        std::string lastStudent;
    };
    // The lists go into one class one after the other. The same students come in several
    // encodings, so all but the first of those need duplicates to be allowed, or they would be
    // skipped. Where the ID column is switched off with 0, the expected text starts with the space
    // that follows an empty ID.
    const Case cases[] = {
        {rosters + "/utf16le-bom.csv", "", "Added 2 students.\n", "S2 Ann Żak"},
        {rosters + "/utf16be-bom.csv", "--duplicates add", "Added 2 students.\n", "S2 Ann Żak"},
        // UTF-16 without its byte-order mark, told by its zero bytes.
        {rosters + "/utf16le-without-mark.csv", "--duplicates add", "Added 2 students.\n",
         "S2 Ann Żak"},
        {rosters + "/utf16be-without-mark.csv", "--duplicates add", "Added 2 students.\n",
         "S2 Ann Żak"},
        // Without IDs the names count: Zoë Ng is in the class already.
        {rosters + "/windows1252.csv", "--id 0",
         "Added 1 student; skipped line 3 (already in the class).\n", " René Müller"},
        {rosters + "/unclosed-quote.csv", "--id 0 --duplicates add",
         "Added 2 students; skipped line 2 (no first or last name); the quote on line 2 never "
         "closes: its field ends with its line.\n",
         " Cy Ng"},
        {path("long.csv"), "--heading no",
         "Added 1 student; line 1: fields cut to 255 characters.\n",
         "S9 Ann " + std::string(255, 'x')},
    };
    ASSERT_EQ(run("new " + path("class.QL2")).status, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.roster);
        const CliResult r = run("import " + path("class.QL2") + " '" + c.roster + "' " + c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.said);
        const auto json = nlohmann::json::parse(run("dump " + path("class.QL2")).out);
        // Only the last student is compared: that is where a new one is added, and a wrongly
        // decoded name would show there.
        const auto &last = json["class"]["m_arrStudents"].back();
        EXPECT_EQ(last["m_strID"].get<std::string>() + " " +
                      last["m_strFirstName"].get<std::string>() + " " +
                      last["m_strLastName"].get<std::string>(),
                  c.lastStudent);
    }
}

TEST_F(Cli, ImportRefusesWhatItCannotRead)
{
    std::string error;
    ASSERT_EQ(run("new " + path("class.QL2")).status, 0);
    // Kept so that after all the refusals the gradebook can be shown to be the same to the byte.
    std::string before;
    ASSERT_TRUE(readWholeFile(path("class.QL2"), before, error));
    // The open quote takes the rest of its line, comma included, so "Ann,Ng" is one field and no
    // last name is left. As this is the only student, the import fails, where a list with others
    // would go on.
    ASSERT_TRUE(saveFileSafely(path("open.csv"), "ID,First,Last\nS1,\"Ann,Ng\n", false, error));
    // Lists from which no student can be taken: nothing added is a failure, with its reason.
    ASSERT_TRUE(saveFileSafely(path("blank.csv"), "ID,First,Last\n" + std::string(200000, '\n'),
                               false, error));
    ASSERT_TRUE(saveFileSafely(path("one-column.csv"), "Name\nAnn Ng\nBob Ng\n", false, error));
    ASSERT_TRUE(saveFileSafely(path("semicolons.csv"), "ID;First;Last\nS1;Ann;Ng\n", false, error));
    ASSERT_TRUE(saveFileSafely(path("no-first.csv"), "ID,Last\nS1,Ng\n", false, error));
    ASSERT_TRUE(saveFileSafely(
        path("german.csv"), "Nachname;Vorname;E-Mail\r\nNg;Ann;\"a@example.de, b@example.de\"\r\n",
        false, error));
    ASSERT_TRUE(saveFileSafely(path("heading.csv"), "ID,First,Last\r\n", false, error));
    ASSERT_TRUE(saveFileSafely(path("empty.csv"), "", false, error));
    std::ofstream(path("big.csv")).close();
    // The file is stretched to one byte over the 64 MiB limit without writing data, which costs
    // little time and, on most file systems, hardly any disk space.
    fs::resize_file(path("big.csv"), (64 << 20) + 1);
    struct Case {
        std::string arguments;
        std::string said;
    };
    // The wrong options are tried on a list that would fail by itself. That the message is about
    // the option, not about the open quote, shows that options are judged before the list. The
    // texts are parts of the full line, which also names the program and the folder.
    const Case cases[] = {
        {path("missing.csv"), "missing.csv: No such file or directory"},
        {path("big.csv"), "big.csv: the file is larger than 64 MiB, far more than any class list"},
        {path("open.csv"), "open.csv: the quote on line 2 never closes; no student was imported"},
        {path("blank.csv"), "blank.csv: no line has both a first name in column 2 and a last name "
                            "in column 3 (its lines, separated by commas, have at most 1 "
                            "column); no student was imported"},
        // Every line one field: most likely another separator than the one read with.
        {path("one-column.csv"), "one-column.csv: every line is one field (is the list separated "
                                 "by something other than a comma?); no student was imported"},
        {path("semicolons.csv") + " --heading no --separator comma",
         "semicolons.csv: no line has both a first name in column 2 and a last name in column 3: "
         "every line is one field (is the list separated by something other than a comma?); no "
         "student was imported"},
        {path("semicolons.csv") + " --separator tab --first 1 --last 2",
         "no line has both a first name in column 1 and a last name in column 2: every line is "
         "one field (is the list separated by something other than a tab?)"},
        {path("one-column.csv") + " --first 1 --last 4",
         "no line has both a first name in column 1 and a last name in column 4: every line is "
         "one field"},
        // Its heading line read as one field names no column: no line is taken apart wrongly.
        {path("german.csv") + " --separator comma",
         "german.csv: every line is one field (is the list separated by something other than a "
         "comma?); no student was imported"},
        {path("no-first.csv"), "no-first.csv: the heading line names no column for the first name "
                               "(give it with --first); no student was imported"},
        {path("heading.csv"), "heading.csv: the list has no student lines below its heading; "
                              "no student was imported"},
        {path("empty.csv") + " --heading no", "empty.csv: the list has no student lines; no "
                                              "student was imported"},
        {folder, ": Is a directory"},
        {path("open.csv") + " --heading maybe", "--heading takes yes or no"},
        {path("open.csv") + " --duplicates twice", "--duplicates takes skip or add"},
        {path("open.csv") + " --separator pipe", "--separator takes auto, comma, semicolon or tab"},
        {path("open.csv") + " --first 0", "--first and --last take a column"},
        {path("open.csv") + " --email -1", "--email takes a column counted from 1"},
        {path("open.csv") + " --id x", "--id"},
        {"", "usage: quillane-cli import"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliResult r = run("import " + path("class.QL2") + " " + c.arguments);
        expectOneLineError(r);
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        // The reason belongs on standard error; a script that reads standard output must not take
        // it for a result.
        EXPECT_EQ(r.out, "");
    }
    std::string after;
    ASSERT_TRUE(readWholeFile(path("class.QL2"), after, error));
    EXPECT_EQ(after, before);
    // A backup is made on saving, so its absence shows that no refused import got as far as
    // writing.
    EXPECT_FALSE(fs::exists(path("class.QL2.bak")));
}

// Class lists as school offices hand them over: separated by semicolons (a spreadsheet saved on
// a German desktop, in Windows-1252 with CRLF) or tabs, with a heading line that says where each
// entry stands. Without column options the headings choose the columns; with them, the options.
TEST_F(Cli, ImportFindsTheSeparatorAndTheColumnsOfTheHeadingLine)
{
    std::string error;
    // The German list is in Windows-1252, where \xFC is ü. Its quoted addresses hold a semicolon
    // in one line and a comma in the other, so separators inside quotes must not count. In the
    // Spanish list, in UTF-8, the e after \xB1 is written \x65, because a plain e would be read as
    // one more digit of the escape.
    const std::pair<const char *, std::string> lists[] = {
        {"german.csv",
         "Nachname;Vorname;Sch\xFCler-Nr.;Geburtsdatum;E-Mail Erziehungsberechtigte;Telefon "
         "privat\r\n"
         "M\xFCller;J\xFCrgen;101;01.02.2012;\"a@example.de; b@example.de\";0221 123\r\n"
         "\"Schmidt, Jr.\";\xC4nne;102;03.04.2012;\"c@example.de, d@example.de\";\r\n"},
        {"tabs.csv", "ID\tFirst\tLast\tParent\r\nT1\tAnn\tNg, Jr.\tPat Ng\r\n"},
        {"spanish.csv", "Apellidos,Nombre,Correo\nN\xC3\xBA\xC3\xB1\x65z,Ana,ana@example.es\n"},
        {"no-heading.csv", "C1;Cy;Oz\nC2;Dee;Ray\n"},
    };
    for (const auto &[name, bytes] : lists)
        ASSERT_TRUE(saveFileSafely(path(name), bytes, false, error)) << error;
    ASSERT_EQ(run("new " + path("class.QL2")).status, 0);
    // Every student as "ID|first|last|e-mail|home phone|parent".
    const auto students = [&] {
        // An entry the list does not supply stays empty, so that two bars stand side by side and a
        // value in the wrong column shows.
        std::vector<std::string> all;
        const auto json = nlohmann::json::parse(run("dump " + path("class.QL2")).out);
        for (const auto &s : json["class"]["m_arrStudents"]) {
            std::string line = s["m_strID"].get<std::string>();
            for (const char *key : {"m_strFirstName", "m_strLastName", "m_strParentEmail",
                                    "m_strPhoneHome", "m_strParentName"})
                line += "|" + s[key].get<std::string>();
            all.push_back(line);
        }
        return all;
    };
    struct Case {
        std::string list;
        std::string options;
        std::string said;
        std::vector<std::string> added;
    };
    // The first three imports take their columns from the headings. With column options only the
    // named columns count, besides the usual places: in the tab list the names are still found in
    // columns 2 and 3, while the ID is switched off with 0. The list without a heading loses its
    // first student unless the options say that there is none.
    const Case cases[] = {
        {"german.csv",
         "",
         "Added 2 students.\n",
         {"101|Jürgen|Müller|a@example.de; b@example.de|0221 123|",
          "102|Änne|Schmidt, Jr.|c@example.de, d@example.de||"}},
        {"tabs.csv", "", "Added 1 student.\n", {"T1|Ann|Ng, Jr.|||Pat Ng"}},
        {"spanish.csv", "", "Added 1 student.\n", {"|Ana|Núñez|ana@example.es||"}},
        // Column options: the columns they give, the others not imported.
        {"german.csv",
         "--separator semicolon --last 1 --first 2 --id 3 --duplicates add",
         "Added 2 students.\n",
         {"101|Jürgen|Müller|||", "102|Änne|Schmidt, Jr.|||"}},
        {"german.csv",
         "--separator auto --last 1 --first 2 --id 0 --home 6 --duplicates add",
         "Added 2 students.\n",
         {"|Jürgen|Müller||0221 123|", "|Änne|Schmidt, Jr.|||"}},
        {"tabs.csv",
         "--separator tab --id 0 --parent 4 --duplicates add",
         "Added 1 student.\n",
         {"|Ann|Ng, Jr.|||Pat Ng"}},
        {"spanish.csv",
         "--separator comma --id 0 --first 2 --last 1 --duplicates add",
         "Added 1 student.\n",
         {"|Ana|Núñez|||"}},
        // A first line that names nothing is taken as a heading unless the options say
        // otherwise.
        {"no-heading.csv", "", "Added 1 student.\n", {"C2|Dee|Ray|||"}},
        {"no-heading.csv",
         "--heading no --duplicates add",
         "Added 2 students.\n",
         {"C1|Cy|Oz|||", "C2|Dee|Ray|||"}},
    };
    std::vector<std::string> expected = students();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list + " " + c.options);
        const CliResult r =
            run("import " + path("class.QL2") + " " + path(c.list) + " " + c.options);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.said);
        EXPECT_EQ(r.err, "");
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(students(), expected);
    }
    // The second import of the German list adds nobody new: its students are known by ID.
    const CliResult again = run("import " + path("class.QL2") + " " + path("german.csv"));
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "Added 0 students; skipped lines 2 and 3 (already in the class).\n");

    const std::string help = run("--help").out;
    EXPECT_NE(help.find("[--separator auto|comma|semicolon|tab]"), std::string::npos) << help;
}

// The window's grid takes no new student beyond 999: neither does an import, however long the
// list, and it says what it left out.
TEST_F(Cli, ImportFillsTheClassUpToTheWindowsLimit)
{
    std::string error;
    // The list is a hundred times longer than a class can be, so the limit must hold for one
    // import and the message must stay short.
    std::string list = "ID,First,Last\n";
    for (int i = 0; i < 100000; ++i)
        list += "S" + std::to_string(i) + ",First,Last\n";
    ASSERT_TRUE(saveFileSafely(path("long.csv"), list, false, error));
    ASSERT_TRUE(saveFileSafely(path("known.csv"), "ID,First,Last\nS5,First,Last\n", false, error));
    ASSERT_TRUE(saveFileSafely(path("more.csv"), "ID,First,Last\nS5,First,Last\nN1,New,One\n",
                               false, error));
    Gradebook nearlyFull = gradedClass();
    // With the three students of the class this makes 997, which leaves two places.
    for (int i = 0; i < 994; ++i)
        nearlyFull.cls.AddStudent("X" + std::to_string(i), "Extra").m_strLastName = "Student";
    ASSERT_TRUE(saveFileSafely(path("nearly.QL2"), writeGradebook(nearlyFull), false, error));
    ASSERT_EQ(run("new " + path("class.QL2")).status, 0);
    // Reads the number after "Students: ", which is ten characters long. Without such a line it
    // gives -1, which cannot equal an expected count.
    const auto studentCount = [&](const std::string &file) {
        const std::string info = run("info " + file).out;
        const auto at = info.find("Students: ");
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 10);
    };
    struct Case {
        std::string gradebook;
        std::string list;
        int status;
        std::string out;
        std::string err;
    };
    const std::string full = "quillane-cli: " + folder +
                             "/more.csv: the class holds 999 students already, the most it can; "
                             "no student was imported\n";
    const Case cases[] = {
        {"class.QL2", "long.csv", 0,
         "Added 999 students; left out 99,001 students (lines 1,001, 1,002, 1,003 and 98,998 "
         "more): a class holds at most 999.\n",
         ""},
        // Full: a student it has already is no failure, a new one is.
        {"class.QL2", "known.csv", 0, "Added 0 students; skipped line 2 (already in the class).\n",
         ""},
        {"class.QL2", "more.csv", 1, "", full},
        {"nearly.QL2", "more.csv --duplicates add", 0, "Added 2 students.\n", ""},
        {"nearly.QL2", "more.csv --duplicates add", 1, "", full},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gradebook + " " + c.list);
        // A case may carry options after the name of its list; they stay at the end of the
        // command.
        const CliResult r = run("import " + path(c.gradebook) + " " + path(c.list));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        // The count holds after the refusals too, so a failed import adds no part of its list.
        EXPECT_EQ(studentCount(path(c.gradebook)), 999);
    }
}

TEST_F(Cli, ReportPrintsTheHtmlOfAStudentsReport)
{
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(gradedClass()), false, error));
    // Students are given by class position, so 0 is Cy, the first in the class, whatever the IDs
    // are.
    const CliResult term = run("report " + path("class.QL2") + " --student 0 --term 1");
    ASSERT_EQ(term.status, 0) << term.err;
    // The whole page is compared, so a change of layout shows here. Quiz marks appear in percent,
    // 80.0 and 90.0, and weighted 100 to 50 they give the 83.3 above the table.
    EXPECT_EQ(term.out, "<html><body><p><strong>Cy Ng (S3)</strong><br>\n (  )<br>\n"
                        "Avg: 83.3<br>\nTerm 1</p><br>\n<table border=\"0\" cellpadding=\"0\" "
                        "cellspacing=\"0\" width=\"40%\">\n<tr>\n<td>Name</td><td>Weight</td>"
                        "<td>Mark</td></tr>\n<tr>\n<td><b>Quizzes</b></td><td>100.0</td>"
                        "<td>83.3</td>\n</tr>\n<tr>\n<td>Q1</td><td>100.0</td><td>80.0</td>\n"
                        "</tr>\n<tr>\n<td>Q2</td><td>50.00</td><td>90.0</td>\n</tr>\n"
                        "</table></body></html>\n");
    const CliResult year = run("report " + path("class.QL2") + " --student 1");
    EXPECT_NE(year.out.find("Avg: *<br>\nYear Overview<br></p>"), std::string::npos) << year.out;
    // A report needs a student, the class has positions 0 to 2 only, and the term has a single
    // category.
    for (const std::string &arguments :
         {"report " + path("class.QL2"), "report " + path("class.QL2") + " --student 3",
          "report " + path("class.QL2") + " --student 0 --term 1 --categories 2"}) {
        SCOPED_TRACE(arguments);
        expectOneLineError(run(arguments));
    }
}

// The positions in `text` of `names`, which must all be there, as the order they stand in.
std::vector<std::string> inOrderOfText(const std::string &text,
                                       const std::vector<std::string> &names)
{
    // Pairs of position and name sort by position first. A name that is not found is left out, so
    // the result is too short and the caller's comparison fails; a name that should not be there
    // makes it too long.
    std::vector<std::pair<size_t, std::string>> found;
    for (const std::string &name : names)
        if (const size_t at = text.find(name); at != std::string::npos)
            found.emplace_back(at, name);
    std::sort(found.begin(), found.end());
    std::vector<std::string> order;
    for (const auto &[at, name] : found)
        order.push_back(name);
    return order;
}

// The window prints and draws the students in the order it shows them, the sort order the
// gradebook saves; so do the commands, unless they are given a list or asked for class order.
TEST_F(Cli, PrintoutsGraphsAndReportsFollowTheSavedSortOrder)
{
    // Class order: Cy (S3, 83.3 at term 1), Ann (S1, no mark), Bob (S2, 95.0).
    struct Case {
        int sortMode;
        std::string options;
        std::vector<std::string> ids;
    };
    // The sort mode is saved in the gradebook; the options are given on the command line. A list
    // of students wins over both the saved order and the request for class order, as the last case
    // shows. With "2,0" Ann must not appear at all.
    const Case cases[] = {
        {1, "", {"S1", "S2", "S3"}},              // first name ascending
        {8, "", {"S2", "S3", "S1"}},              // grade descending, term 1's
        {6, "", {"S3", "S2", "S1"}},              // ID descending
        {0, "", {"S3", "S1", "S2"}},              // no sort: class order
        {1, "--class-order", {"S3", "S1", "S2"}}, // asked for
        {1, "--students 2,0", {"S2", "S3"}},      // a list: as given
        {8, "--students 1,0,2 --class-order", {"S1", "S3", "S2"}},
    };
    const std::vector<std::string> ids = {"S1", "S2", "S3"};
    const std::map<std::string, std::string> names = {
        {"S1", "Ann Ng"}, {"S2", "Bob Ng"}, {"S3", "Cy Ng"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.sortMode) + " " + c.options);
        Gradebook g = gradedClass();
        g.sortMode = c.sortMode;
        std::string error;
        ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(g), false, error));
        const std::string file = path("class.QL2") + " --term 1 ";
        // The report takes --student for --students.
        const std::string reportOptions =
            std::regex_replace(c.options, std::regex("--students"), "--student");
        // A report does not default to the whole class, so without a list "all" is put in front.
        // The space in the searched text marks an option followed by its value.
        const CliResult reports = run("report " + file +
                                      (reportOptions.find("--student ") == std::string::npos
                                           ? "--student all " + reportOptions
                                           : reportOptions));
        ASSERT_EQ(reports.status, 0) << reports.err;
        std::vector<std::string> reportNames;
        for (const std::string &id : c.ids)
            reportNames.push_back(names.at(id) + " (" + id + ")");
        std::vector<std::string> allNames;
        for (const auto &[id, name] : names)
            allNames.push_back(name + " (" + id + ")");
        // All three names are searched, not just the expected ones, so a student who was not asked
        // for is noticed.
        EXPECT_EQ(inOrderOfText(reports.out, allNames), reportNames) << reports.out;
#ifdef QUILLANE_CLI_PRINT
        ASSERT_EQ(run("print " + file + "--class-summary --category 1 --out " + path("s.pdf") +
                      " " + c.options)
                      .status,
                  0);
        // The layout mode keeps the text in its place on the page, so the order in the text is the
        // order printed.
        const std::string summary = commandOutput("pdftotext -layout " + path("s.pdf") + " -");
        EXPECT_EQ(inOrderOfText(summary, ids), c.ids) << summary;
        ASSERT_EQ(
            run("graph " + file + "--category 1 --type 2 --out " + path("g.svg") + " " + c.options)
                .status,
            0);
        std::string svg;
        ASSERT_TRUE(readWholeFile(path("g.svg"), svg, error));
        // The graph labels its students by name, so the names are searched here in place of the
        // IDs.
        std::vector<std::string> graphNames;
        for (const std::string &id : c.ids)
            graphNames.push_back(names.at(id));
        EXPECT_EQ(inOrderOfText(svg, {"Ann Ng", "Bob Ng", "Cy Ng"}), graphNames);
#endif
    }
}

// One call writes every student's report, each into a file named after the student: the
// gradebook, and the translation of another language, are read once for all.
TEST_F(Cli, ReportWritesAFileForEveryStudentIntoAFolder)
{
    Gradebook g = gradedClass();
    // Far longer than the 120 characters to which the file name is cut.
    const std::string longId(300, 'x');
    struct Student {
        std::string id, first, last;
    };
    // The IDs are chosen for what they would do as file names. Slash and space become underscores,
    // and a leading dot or dash gets one in front: "../a b" turns into "_.._a_b". A second S1
    // becomes "S1-2", so it does not overwrite the first. An empty or blank ID gives way to the
    // name, in which slash and tab are replaced too.
    for (const Student &s : std::vector<Student>{{"../a b", "Dee", "Ray"},
                                                 {"", "Zo\u00eb", "O'Neil/Smith"},
                                                 {"S1", "Twin", "Ng"},
                                                 {"-rf", "Eve", "Fox"},
                                                 {" ", "Gus", "Hay\tMay"},
                                                 {longId, "Ida", "Ito"}})
        g.cls.AddStudent(s.id, s.first).m_strLastName = s.last;
    g.sortMode = 3; // last name ascending
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(g), false, error));
    const std::string file = path("class.QL2");
    // By class position: the ID, or without one the names, made safe for a file name.
    const std::vector<std::string> fileNames = {"S3",
                                                "S1",
                                                "S2",
                                                "_.._a_b",
                                                "Zo\u00eb_O'Neil_Smith",
                                                "S1-2",
                                                "_-rf",
                                                "Gus_Hay_May",
                                                std::string(120, 'x')};

    // Neither of the two folders exists yet, so the command has to create both. The quotes are for
    // the space in the inner one's name.
    const CliResult r =
        run("report " + file + " --student all --term 1 --out '" + path("reports/term 1") + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The files are listed in the window's order, as `order` gives it.
    std::string expected;
    // The order command prints class positions, which index the list of file names above. The loop
    // ends when no number is left.
    std::istringstream order(run("order " + file + " --mode 3").out);
    for (int position; order >> position;)
        expected += path("reports/term 1/" + fileNames.at(size_t(position)) + ".html") + "\n";
    EXPECT_EQ(r.out, expected);
    // Counting the files shows that no two students shared one and that nothing else was left in
    // the folder.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(path("reports/term 1")), fs::directory_iterator()),
        long(fileNames.size()));
    // Each file holds what the report of that one student prints.
    for (size_t position = 0; position < fileNames.size(); ++position) {
        SCOPED_TRACE(fileNames[position]);
        std::string written;
        ASSERT_TRUE(
            readWholeFile(path("reports/term 1/" + fileNames[position] + ".html"), written, error));
        EXPECT_EQ(written,
                  run("report " + file + " --term 1 --student " + std::to_string(position)).out);
    }

    // Several students on standard output, one report after the other.
    const CliResult two = run("report " + file + " --term 1 --student 2,0");
    // The order is that of the list given, not of the class or of the saved sort mode.
    EXPECT_EQ(two.out, run("report " + file + " --term 1 --student 2").out +
                           run("report " + file + " --term 1 --student 0").out);

    ASSERT_EQ(run("new " + path("empty.QL2")).status, 0);
    // The target is an ordinary file, the class has no students, or the option lacks its value.
    // The missing folder below shows that an empty class does not create one.
    for (const std::string &arguments :
         {"report " + file + " --student all --out " + file,
          "report " + path("empty.QL2") + " --student all --out " + path("none"),
          "report " + file + " --student 0 --out"}) {
        SCOPED_TRACE(arguments);
        expectOneLineError(run(arguments));
    }
    EXPECT_FALSE(fs::exists(path("none")));
}

#ifdef QUILLANE_CLI_PRINT
TEST_F(Cli, PrintWritesThePrintoutOfALevelAsPdf)
{
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(gradedClass()), false, error));
    // Students count from 0 but items from 1: "2,0" is Bob and then Cy, and item 2 is Q2. Letter
    // paper measures 612 by 792 points, which pdfinfo reports.
    const CliResult r = run("print " + path("class.QL2") + " --out " + path("summary.pdf") +
                            " --class-summary --term 1 --category 1 --students 2,0 --items 2 "
                            "--page letter");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string info = commandOutput("pdfinfo " + path("summary.pdf"));
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+2\n"))) << info;
    EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
    const std::string text = commandOutput("pdftotext -layout " + path("summary.pdf") + " -");
    EXPECT_NE(text.find("Term 1 - Quizzes"), std::string::npos) << text;
    // Students in the order given: Bob (S2) before Cy (S3); Ann is not printed.
    EXPECT_LT(text.find("S2"), text.find("S3"));
    // The absent ID and the absent Q1 show that the choice limits rows and columns, and does not
    // merely reorder them.
    EXPECT_EQ(text.find("S1"), std::string::npos);
    EXPECT_NE(text.find("Q2"), std::string::npos);
    EXPECT_EQ(text.find("Q1"), std::string::npos);

    ASSERT_EQ(run("print " + path("class.QL2") + " --out " + path("students.pdf") +
                  " --student-summary --term 1")
                  .status,
              0);
    const std::string students = commandOutput("pdftotext -layout " + path("students.pdf") + " -");
    for (const char *line : {"Quillane Student Printout", "Cy Ng (S3)", "Ann Ng (S1)",
                             "Bob Ng (S2)", "Quizzes", "Q2()"})
        EXPECT_NE(students.find(line), std::string::npos) << line;
}

TEST_F(Cli, PrintRefusesWhatTheWindowWouldNotPrint)
{
    std::string error;
    // With 33 more the class has 36 students, too many for a class summary, while a student
    // summary still takes them.
    Gradebook big = gradedClass();
    for (int s = 0; s < 33; ++s)
        big.cls.AddStudent("X" + std::to_string(s), "Extra");
    ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(gradedClass()), false, error));
    ASSERT_TRUE(saveFileSafely(path("big.QL2"), writeGradebook(big), false, error));
    const std::string out = " --out " + path("x.pdf");
    // Refused are neither or both kinds of summary, a missing target, a student position past the
    // end or no number, an item, term or page size that does not exist, the class that is too
    // large, and a folder that is not there.
    const std::string cases[] = {
        "print " + path("class.QL2") + out,
        "print " + path("class.QL2") + out + " --class-summary --student-summary",
        "print " + path("class.QL2") + " --class-summary",
        "print " + path("class.QL2") + out + " --class-summary --students 3",
        "print " + path("class.QL2") + out + " --class-summary --students 0,x",
        "print " + path("class.QL2") + out + " --class-summary --term 1 --category 1 --items 3",
        "print " + path("class.QL2") + out + " --class-summary --term 2",
        "print " + path("class.QL2") + out + " --class-summary --page a3",
        "print " + path("big.QL2") + out + " --class-summary",
        "print " + path("class.QL2") + " --out " + path("no-such-folder/x.pdf") +
            " --student-summary",
    };
    for (const std::string &arguments : cases) {
        SCOPED_TRACE(arguments);
        expectOneLineError(run(arguments));
    }
    // This has to come before the next call, which is meant to succeed and writes that very file.
    EXPECT_FALSE(fs::exists(path("x.pdf")));
    EXPECT_EQ(run("print " + path("big.QL2") + out + " --student-summary").status, 0);
}

// The width and height of a PNG file, from its header.
std::pair<int, int> pngSize(const std::string &file)
{
    std::ifstream in(file, std::ios::binary);
    // A PNG starts with 8 bytes of signature, then 4 of length and 4 of type for the first chunk,
    // so the width is at 16 and the height at 20. A file that is missing or too short leaves
    // zeros, which match no expected size.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char *>(header), sizeof header);
    const auto number = [&](int at) {
        // The highest byte comes first: 00 00 06 40 is 6 × 256 + 64 = 1600.
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {number(16), number(20)};
}

TEST_F(Cli, GraphDrawsTheGraphTabsGraphAsAPictureOrPdf)
{
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(gradedClass()), false, error));
    const std::string file = path("class.QL2");
    const CliResult png =
        run("graph " + file + " --out " + path("g.png") + " --term 1 --category 1");
    ASSERT_EQ(png.status, 0) << png.err;
    EXPECT_EQ(png.err, "");
    // The size used when none is given; the next call sets both sides.
    EXPECT_EQ(pngSize(path("g.png")), std::make_pair(1600, 1000));
    ASSERT_EQ(run("graph " + file + " --out " + path("small.png") +
                  " --type 5 --term 1 --category 1 --width 800 --height 500")
                  .status,
              0);
    EXPECT_EQ(pngSize(path("small.png")), std::make_pair(800, 500));

    // Students as class positions, items counted from 1: Cy and Bob over Q2 and Q1.
    ASSERT_EQ(run("graph " + file + " --out " + path("g.svg") +
                  " --type 2 --term 1 --category 1 --students 0,2 --items 1,2")
                  .status,
              0);
    // In SVG the labels can be searched as text, so the content of the graph can be tested and not
    // just its size. The ending of the target name selects the format.
    std::ifstream svgFile(path("g.svg"));
    const std::string svg((std::istreambuf_iterator<char>(svgFile)), {});
    for (const char *text : {"<svg", "Cy Ng", "Bob Ng", "Q1", "Q2"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    EXPECT_EQ(svg.find("Ann Ng"), std::string::npos);

    ASSERT_EQ(
        run("graph " + file + " --out " + path("g.pdf") + " --type 0 --term 1 --category 1").status,
        0);
    const std::string info = commandOutput("pdfinfo " + path("g.pdf"));
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+1\n"))) << info;
    // A4 in landscape is 842 by 595 points; the pattern also accepts 841, as the width is not a
    // whole number of points.
    EXPECT_TRUE(std::regex_search(info, std::regex("Page size:\\s+84[12].* x 595.*A4"))) << info;
    const std::string text = commandOutput("pdftotext " + path("g.pdf") + " -");
    for (const char *name : {"Cy Ng", "Ann Ng", "Bob Ng", "Q1", "Q2", "Gaps are missing marks"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST_F(Cli, GraphRefusesWhatItCannotDraw)
{
    std::string error;
    ASSERT_TRUE(saveFileSafely(path("class.QL2"), writeGradebook(gradedClass()), false, error));
    const std::string file = path("class.QL2");
    const std::string level = " --term 1 --category 1";
    // Besides a missing target, an unknown picture format, type, student or term and a missing
    // folder, these cover a type 0 graph of a single item, a student named twice and a width that
    // is too small.
    const std::string cases[] = {
        "graph " + file + level,
        "graph " + file + " --out " + path("x.gif") + level,
        "graph " + file + " --out " + path("x.png") + " --type 7" + level,
        "graph " + file + " --out " + path("x.png") + " --type 0 --items 2" + level,
        "graph " + file + " --out " + path("x.png") + " --students 3" + level,
        "graph " + file + " --out " + path("x.png") + " --students 0,2,0" + level,
        "graph " + file + " --out " + path("x.png") + " --width 10" + level,
        "graph " + file + " --out " + path("x.png") + " --term 4",
        "graph " + file + " --out " + path("no-such-folder/x.png") + level,
    };
    for (const std::string &arguments : cases) {
        SCOPED_TRACE(arguments);
        expectOneLineError(run(arguments));
    }
    EXPECT_FALSE(fs::exists(path("x.png")));
}
#endif

namespace
{
std::string fileBytes(const std::string &path)
{
    std::string bytes, error;
    // A function that returns a value cannot use the ASSERT macros, so a failure is only recorded
    // and the caller goes on with what was read.
    EXPECT_TRUE(readWholeFile(path, bytes, error)) << path << ": " << error;
    return bytes;
}

void writeFile(const std::string &path, const std::string &bytes)
{
    std::string error;
    // A failed assertion leaves only this helper; the test that called it continues and is marked
    // as failed.
    ASSERT_TRUE(saveFileSafely(path, bytes, false, error)) << error;
}
} // namespace

// An encrypted gradebook is read only with its password, from a file; without it (and without
// a terminal) a command ends with one line and status 2, and info says only that it is
// encrypted. The password command sets, changes and removes it, keeping the backup.
TEST_F(Cli, EncryptedGradebooksAreReadOnlyWithTheirPassword)
{
    const std::string file = path("class.QL2");
    writeFile(file, writeGradebook(gradedClass()));
    const std::string plain = fileBytes(file);
    // The password files differ in form: one has a second line, one ends in CR LF and one has just
    // an empty line, which is not accepted as a password.
    writeFile(path("owl.txt"), "owl-42\nsecond line\n");
    writeFile(path("lark.txt"), "lark-7\r\n");
    writeFile(path("empty.txt"), "\n");

    CliResult r = run("password " + file + " --set " + path("owl.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string sealed = fileBytes(file);
    ASSERT_TRUE(isSealedGradebook(sealed));
    // The backup is the file as it was before this save, so after the first encryption it is the
    // plain gradebook.
    EXPECT_EQ(fileBytes(file + ".bak"), plain);

    // With input from /dev/null there is no terminal to ask on. The status is 2, as for a call
    // that lacks something, and the message names the option that would supply it.
    r = run("dump " + file + " </dev/null");
    EXPECT_EQ(r.status, 2);
    expectOneLineError(r);
    EXPECT_NE(r.err.find("--password-file"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());

    r = run("info " + file + " </dev/null");
    // Info succeeds where the dump failed, but may reveal nothing of the contents; a student's
    // name stands for them.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("encrypted"), std::string::npos);
    EXPECT_EQ(r.out.find("Ann"), std::string::npos);

    r = run("dump " + file + " --password-file " + path("owl.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"Ann\""), std::string::npos);
    // The option may stand before the file name as well as after it.
    r = run("info --password-file " + path("owl.txt") + " " + file);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Password: set, the file is encrypted\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Students: 3\n"), std::string::npos);

    for (const char *wrong : {"lark.txt", "empty.txt", "missing.txt"}) {
        r = run("dump " + file + " --password-file " + path(wrong));
        // A password that was given but does not serve ends with 1, whether it is wrong, empty or
        // in a file that is missing. The option without its value, below, is a faulty call and
        // ends with 2.
        EXPECT_EQ(r.status, 1) << wrong;
        expectOneLineError(r);
    }
    r = run("dump " + file + " --password-file");
    EXPECT_EQ(r.status, 2);

    // A command that writes the gradebook writes it encrypted again.
    r = run("convert " + file + " " + path("copy.QL2") + " --password-file " + path("owl.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    // Without this a conversion would turn a protected gradebook into a readable copy without a
    // word.
    EXPECT_TRUE(isSealedGradebook(fileBytes(path("copy.QL2"))));
    EXPECT_EQ(run("dump " + path("copy.QL2") + " --password-file " + path("owl.txt")).status, 0);

    // Changed: a new salt, the old password no longer opens it, the backup is the old file.
    r = run("password " + file + " --set " + path("lark.txt") + " --password-file " +
            path("owl.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    // The sealed bytes kept from before are compared, so the backup is still the file that the old
    // password opens.
    EXPECT_EQ(fileBytes(file + ".bak"), sealed);
    // The salt takes the 16 bytes from position 28. A new one is drawn with the new password.
    EXPECT_NE(fileBytes(file).substr(28, 16), sealed.substr(28, 16));
    EXPECT_EQ(run("dump " + file + " --password-file " + path("owl.txt")).status, 1);
    EXPECT_EQ(run("dump " + file + " --password-file " + path("lark.txt")).status, 0);
    // Kept for the end of the test, where removing the password turns this file into the backup.
    const std::string changed = fileBytes(file);

    // Removed: the plain gradebook again, byte for byte.
    EXPECT_EQ(run("password " + file + " --remove </dev/null").status, 2);
    r = run("password " + file + " --remove --password-file " + path("lark.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    // No trace of the password may stay behind, so the file must equal the one saved before it was
    // first set.
    EXPECT_EQ(fileBytes(file), plain);
    EXPECT_EQ(fileBytes(file + ".bak"), changed);
    // Now there is no password to remove. That call is well formed but fails, so it ends with 1;
    // the last one says neither what to set nor to remove and ends with 2.
    r = run("password " + file + " --remove");
    EXPECT_EQ(r.status, 1);
    expectOneLineError(r);
    EXPECT_EQ(run("password " + file).status, 2);
}

// A gradebook from before files were encrypted: its password is checked against the hash
// before it is changed, and from then on the file is encrypted.
TEST_F(Cli, AnOlderHashOnlyGradebookGetsEncryptedByThePasswordCommand)
{
    Gradebook gradebook = gradedClass();
    // The hash is put into the record directly and the file is written in the plain format, which
    // gives a gradebook that names a password but can be read by anyone. If hashing fails, value()
    // throws and ends the test.
    gradebook.password = hashPassword("owl-42").value();
    const std::string file = path("old.QL2");
    writeFile(file, writeGradebook(gradebook));
    writeFile(path("owl.txt"), "owl-42\n");
    writeFile(path("lark.txt"), "lark-7\n");
    CliResult r = run("info " + file);
    EXPECT_NE(r.out.find("Password: set, the file is not encrypted\n"), std::string::npos);
    // The current password is asked for although the file could be read without it: missing it
    // gives 2, a wrong one 1. Neither attempt may change the file, as the next step needs the old
    // password.
    EXPECT_EQ(run("password " + file + " --set " + path("lark.txt") + " </dev/null").status, 2);
    EXPECT_EQ(run("password " + file + " --set " + path("lark.txt") + " --password-file " +
                  path("lark.txt"))
                  .status,
              1);
    // The new password equals the old one, so what changes is the file, not the password. Setting
    // it again is enough to get the gradebook encrypted.
    r = run("password " + file + " --set " + path("owl.txt") + " --password-file " +
            path("owl.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(isSealedGradebook(fileBytes(file)));
    r = run("dump " + file + " --password-file " + path("owl.txt"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"passwordSet\": true"), std::string::npos);
}

// On a terminal the password is asked for and not shown as it is typed.
TEST_F(Cli, OnATerminalThePasswordIsAskedWithoutEcho)
{
    const std::string file = path("class.QL2");
    writeFile(file, writeGradebook(gradedClass()));
    writeFile(path("owl.txt"), "owl-42\n");
    ASSERT_EQ(run("password " + file + " --set " + path("owl.txt")).status, 0);
    // A pseudo-terminal: the command runs on it, the password is typed once the prompt is there.
    const std::string script = path("typepassword.py");
    // The child gets the pseudo-terminal as its input and output. The script types only after
    // reading the prompt; typed earlier, the password could be echoed before the command turned
    // the echo off. A failing read or an empty one means that the child has closed the terminal.
    // The alarm ends a run that never prompts, and the child's exit status is passed on.
    writeFile(script, "import os, pty, signal, sys\n"
                      "signal.alarm(120)\n"
                      "pid, fd = pty.fork()\n"
                      "if pid == 0:\n"
                      "    os.execv(sys.argv[1], sys.argv[1:])\n"
                      "seen = b''\n"
                      "while b'Password' not in seen:\n"
                      "    seen += os.read(fd, 1024)\n"
                      "os.write(fd, b'owl-42\\n')\n"
                      "while True:\n"
                      "    try:\n"
                      "        chunk = os.read(fd, 65536)\n"
                      "    except OSError:\n"
                      "        break\n"
                      "    if not chunk:\n"
                      "        break\n"
                      "    seen += chunk\n"
                      "_, status = os.waitpid(pid, 0)\n"
                      "sys.stdout.write(seen.decode('utf-8', 'replace'))\n"
                      "sys.exit(os.waitstatus_to_exitcode(status))\n");
    int status = 0;
    const std::string out = commandOutput(
        "python3 " + script + " " + std::string(QUILLANE_CLI) + " dump " + file, &status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_NE(out.find("Password for "), std::string::npos) << out;
    EXPECT_NE(out.find("\"Ann\""), std::string::npos) << out;
    // The script returns all that appeared on the terminal, prompt and dump included. Had the echo
    // been on, the typed characters would be among it.
    EXPECT_EQ(out.find("owl-42"), std::string::npos) << out; // not echoed
}
