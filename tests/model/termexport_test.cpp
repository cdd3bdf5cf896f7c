/*
 * Checks how one term of a class becomes rows of export fields, and how those rows are written as
 * CSV text or as an xlsx workbook. BuildTermExport makes the rows, and WriteExportCsv or
 * WriteExportXlsx turns the same rows into output, so the layout is pinned once as CSV and the
 * workbook tests look at single cells. Workbooks are written to the temporary folder, read back
 * through a Python script that prints JSON, and deleted before the checks on their contents. The
 * last tests cover failed writes, a symbolic link at the target path, and sheet names made from
 * term names.
 */
#include "editorclass.h"
#include "failingsaveio.h"
#include "letterscale.h"
#include "termexport.h"
#include "xlsxexport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace
{

// The editor class with Ann's Quiz 40 and Essay 5, Bob's Quiz 50, dates on the Homework.
class TermExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g = editorClass();
        CClass &cls = g.cls;
        // The lines below reach the term's categories through GetGroupDefinition, which takes no
        // term of its own.
        cls.m_nCurrentTerm = 1;
        cls.GetGroupDefinition(1)->m_arrAssignments[0].m_strDate = "9/1";
        cls.GetGroupDefinition(1)->m_arrAssignments[1].m_strDate = "9/8";
        // Half the Quiz's weight. Ann has 80 percent in the Quiz and 50 in the Essay, so her
        // average is (80 * 100 + 50 * 50) / 150 = 70.0.
        cls.GetGroupDefinition(1)->m_arrAssignments[1].m_nWeight = 50;
        cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("40");
        cls.GetStudent(0).GetAssignment(1, 1, 1)->SetText("5");
        cls.GetStudent(1).GetAssignment(0, 1, 1)->SetText("50");
    }
    std::string csv(int term, bool numbersOnly = true)
    {
        // The rows are built afresh on each call, so edits made between two calls show up in the
        // second.
        return WriteExportCsv(BuildTermExport(g.cls, term, numbersOnly, LetterScale()));
    }
    Gradebook g;
};

TEST_F(TermExport, ATermExportsItsCategoriesAndAssignmentsLineByLine)
{
    // Five lines come before the first student: title, blank, headings, dates and weights. A
    // category takes an empty column, its name, its average and then its assignments, which puts
    // Homework's average in column 7, the Quiz in 8 and the Essay in 9. Bob's blank Essay is an
    // asterisk and does not lower his 100.0.
    EXPECT_EQ(csv(1), "Algebra,,,Exported From Quillane\r\n"
                      "\r\n"
                      "Student ID,First Name,Last Name,Average,,Homework,Average,Quiz,Essay,,"
                      "Tests,Average,Midterm\r\n"
                      "Date,,,,,Homework,,9/1,9/8,,Tests,,\r\n"
                      "Weight,,,,,Homework,,100,50,,Tests,,100\r\n"
                      "S1,Ann,Ng,70.0,,Homework,70.0,40.0,5.0,,Tests,*,*\r\n"
                      "S2,Bob,Li,100.0,,Homework,100.0,50.0,*,,Tests,*,*\r\n"
                      "S3,Cy,Oz,*,,Homework,*,*,*,,Tests,*,*\r\n");
}

TEST_F(TermExport, ATermWithoutCategoriesAndACategoryWithoutAssignments)
{
    g.cls.AddTerm(); // term 3, its overview only
    g.cls.m_nCurrentTerm = 3;
    // The first group of a term is its overview, number 0, which is not exported as a category.
    g.cls.AddGroup();
    EXPECT_EQ(csv(3), "Algebra,,,Exported From Quillane\r\n"
                      "\r\n"
                      "Student ID,First Name,Last Name,Average\r\n"
                      "Date,,,\r\n"
                      "Weight,,,\r\n"
                      "S1,Ann,Ng,*\r\nS2,Bob,Li,*\r\nS3,Cy,Oz,*\r\n");
    g.cls.m_nCurrentTerm = 3;
    g.cls.AddGroup();
    // The overview and one real category, so the new one is number 1.
    ASSERT_EQ(g.cls.GetGroupCount(), 2);
    g.cls.GetGroupDefinition(1)->m_strName = "Empty";
    const std::string lines = csv(3);
    // A category without assignments still gets its empty column, its name and its average.
    EXPECT_NE(lines.find("Student ID,First Name,Last Name,Average,,Empty,Average\r\n"),
              std::string::npos);
    EXPECT_NE(lines.find("Date,,,,,Empty,\r\n"), std::string::npos);
    EXPECT_NE(lines.find("S1,Ann,Ng,*,,Empty,*\r\n"), std::string::npos);
}

TEST_F(TermExport, AveragesAreLettersOutsidePercentModeAndMarksStayPoints)
{
    const std::string lines = csv(1, false);
    // Bob's 100 percent turns into A+ both overall and for Homework, while his Quiz stays at 50.0
    // points.
    EXPECT_NE(lines.find("S2,Bob,Li,A+,,Homework,A+,50.0,*"), std::string::npos) << lines;
}

TEST_F(TermExport, FieldsThatWouldBreakTheLineOrRunAsFormulasAreMadeSafe)
{
    struct Case {
        const char *first;
        const char *written;
    };
    // Two rules that can meet in one field. A text starting with =, +, -, @, a tab or a carriage
    // return gets an apostrophe in front; a text with a comma, a quote or a line break is then put
    // in quotes, with inner quotes doubled. The HYPERLINK case needs both, the tab only the
    // apostrophe, and a=b neither, as its sign is not at the start.
    for (const Case &c :
         {Case{"Ann", "Ann"}, Case{"Ann, Jr.", "\"Ann, Jr.\""},
          Case{"Say \"hi\"", "\"Say \"\"hi\"\"\""},
          Case{"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""}, Case{"+1", "'+1"},
          Case{"-2", "'-2"}, Case{"@me", "'@me"}, Case{"\tTab", "'\tTab"},
          Case{"\rCR", "\"'\rCR\""}, Case{"Line\nTwo", "\"Line\nTwo\""}, Case{"a=b", "a=b"}}) {
        SCOPED_TRACE(c.first);
        g.cls.GetStudent(2).m_strFirstName = c.first;
        // The line break before S3 and the comma after the name pin the whole field, so stray
        // characters on either side would fail.
        EXPECT_NE(csv(1).find("\r\nS3," + std::string(c.written) + ",Oz,*,"), std::string::npos)
            << csv(1);
    }
    // Number fields keep their sign: a negative number is no formula.
    EXPECT_EQ(WriteExportCsv({{{"-5", true}, {"-5", false}}}), "-5,'-5\r\n");
    // A category name and a date with a comma.
    g.cls.m_nCurrentTerm = 1;
    g.cls.GetGroupDefinition(2)->m_strName = "Tests, Exams";
    g.cls.GetGroupDefinition(2)->m_arrAssignments[0].m_strDate = "Oct 1, 2026";
    EXPECT_NE(csv(1).find("Date,,,,,Homework,,9/1,9/8,,\"Tests, Exams\",,\"Oct 1, 2026\"\r\n"),
              std::string::npos)
        << csv(1);
}

// What openpyxl, an independent reader, finds in a workbook: every cell with its value and
// type, the bold cells and the frozen corner.
nlohmann::json readWorkbook(const std::string &path)
{
    // Prints one JSON object. Each cell is a triple of value, Python type name and boldness, while
    // formats and comments are separate grids with the same rows and columns.
    const std::string script =
        "import json, sys, openpyxl\n"
        "wb = openpyxl.load_workbook(sys.argv[1]); ws = wb.active\n"
        "cells = [[[c.value, type(c.value).__name__, bool(c.font.b)] for c in row]"
        " for row in ws.iter_rows()]\n"
        "formats = [[c.number_format for c in row] for row in ws.iter_rows()]\n"
        "comments = [[c.comment.text if c.comment else None for c in row]"
        " for row in ws.iter_rows()]\n"
        "print(json.dumps({'title': ws.title, 'freeze': ws.freeze_panes, 'cells': cells,"
        " 'formats': formats, 'comments': comments}))\n";
    // The script lies beside the workbook under a name derived from it and is removed once it has
    // run.
    const std::string scriptPath = path + ".py";
    if (FILE *file = std::fopen(scriptPath.c_str(), "w")) {
        std::fputs(script.c_str(), file);
        std::fclose(file);
    }
    // Debian's openpyxl belongs to the system's Python.
    const std::string command = "/usr/bin/python3 " + scriptPath + " " + path;
    FILE *pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    size_t n;
    // The output can be longer than the buffer, so it is gathered piece by piece until the pipe
    // ends.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    std::remove(scriptPath.c_str());
    // With exceptions turned off, empty or broken output gives a discarded value instead of a
    // throw. Callers check is_discarded before they look up a cell.
    return nlohmann::json::parse(out, nullptr, false);
}

TEST_F(TermExport, TheWorkbookHoldsNumbersAsNumbersAndLeavesMissingMarksEmpty)
{
    g.cls.GetStudent(2).m_strFirstName = "=1+1";
    const std::string path =
        (std::filesystem::temp_directory_path() / "quillane-export-test.xlsx").string();
    std::string error;
    ASSERT_TRUE(WriteExportXlsx(BuildTermExport(g.cls, 1, true, LetterScale()), path,
                                "Term 1: [fall]", error))
        << error;
    // Read into memory first, so the file can be deleted before a check gets the chance to end the
    // test.
    const nlohmann::json book = readWorkbook(path);
    std::filesystem::remove(path);
    ASSERT_FALSE(book.is_discarded()) << "python3-openpyxl could not read the workbook";
    // The colon and both brackets each become a space, hence three spaces before fall and one
    // after it.
    EXPECT_EQ(book["title"], "Term 1   fall ");
    // Freezing at E6 keeps rows 1 to 5, the heading lines, and columns A to D, the student and the
    // average, in view.
    EXPECT_EQ(book["freeze"], "E6");
    const auto &cells = book["cells"];
    // Takes row and column from 1, as a spreadsheet counts them; the JSON arrays count from 0. Row
    // 6 is Ann, 7 Bob and 8 Cy.
    const auto cell = [&](int row, int column) { return cells[row - 1][column - 1]; };
    EXPECT_EQ(cell(1, 1), nlohmann::json({"Algebra", "str", true}));
    EXPECT_EQ(cell(3, 8), nlohmann::json({"Quiz", "str", true}));
    EXPECT_EQ(cell(5, 9), nlohmann::json({50, "int", true}));
    EXPECT_EQ(cell(6, 1), nlohmann::json({"S1", "str", false}));
    EXPECT_EQ(cell(6, 4), nlohmann::json({70, "int", false}));
    EXPECT_EQ(cell(6, 8), nlohmann::json({40, "int", false}));
    // Bob's blank Essay, an asterisk in the CSV, is an empty cell here.
    EXPECT_EQ(cell(7, 9), nlohmann::json({nullptr, "NoneType", false}));
    // The workbook keeps the name as typed, without the apostrophe that the CSV puts in front.
    EXPECT_EQ(cell(8, 2), nlohmann::json({"=1+1", "str", false}));
    EXPECT_EQ(cell(8, 4), nlohmann::json({nullptr, "NoneType", false}));
}

TEST_F(TermExport, TheWorkbookHoldsMarksAsEnteredAndAveragesUnroundedShownToOneDecimal)
{
    g.cls.GetStudent(0).GetAssignment(0, 1, 1)->SetText("17.25");
    g.cls.GetStudent(1).GetAssignment(0, 1, 1)->SetText("18.75");
    g.cls.GetStudent(2).GetAssignment(0, 1, 1)->SetText("81.6");
    const std::string path =
        (std::filesystem::temp_directory_path() / "quillane-export-exact.xlsx").string();
    std::string error;
    const std::vector<ExportRow> rows = BuildTermExport(g.cls, 1, true, LetterScale());
    ASSERT_TRUE(WriteExportXlsx(rows, path, "Term 1", error)) << error;
    const nlohmann::json book = readWorkbook(path);
    std::filesystem::remove(path);
    ASSERT_FALSE(book.is_discarded());
    // The trailing [0] picks the value out of the triple of value, type and boldness.
    const auto cell = [&](int row, int column) { return book["cells"][row - 1][column - 1][0]; };
    const auto format = [&](int row, int column) { return book["formats"][row - 1][column - 1]; };
    // The grid shows 17.3 (or 17.2), 18.8 and 81.6; the workbook holds what was typed.
    EXPECT_EQ(cell(6, 8), 17.25);
    EXPECT_EQ(cell(7, 8), 18.75);
    EXPECT_EQ(cell(8, 8), 81.6);
    EXPECT_EQ(format(6, 8), "0.0");
    // An average holds its value, shown as the grid shows it.
    for (int row = 6; row <= 8; ++row) {
        // Ann's average is now (34.5 * 100 + 50 * 50) / 150 = 39.666..., which the cell holds in
        // full and the row's text gives as 39.7.
        const double average = cell(row, 4).get<double>();
        char shown[16];
        std::snprintf(shown, sizeof shown, "%.1f", average);
        // rows counts from 0, so sheet row 6 is rows[5]; field 3 is the average, column 4 of the
        // sheet.
        EXPECT_EQ(rows[size_t(row - 1)][3].text, shown) << row;
        EXPECT_EQ(format(row, 4), "0.0");
    }
    // The header lines keep their own look.
    EXPECT_EQ(format(5, 9), "General");
}

TEST_F(TermExport, ExcusedAndMissingMarksAreExportedAsTheyCount)
{
    // Ann: Quiz excused, Essay 5 late with a comment; Bob: Quiz missing.
    CStudent &ann = g.cls.GetStudent(0), &bob = g.cls.GetStudent(1);
    // Marks typed in small letters come out as EX and M below.
    ann.GetAssignment(0, 1, 1)->SetText("ex");
    ann.GetAssignment(1, 1, 1)->SetStatus(MarkStatus::Late);
    ann.GetAssignment(1, 1, 1)->SetComment("handed in on Monday");
    bob.GetAssignment(0, 1, 1)->SetText("m");
    // The excused Quiz drops out of the average, leaving the Essay's 5 points, 50 percent. Being
    // late takes nothing off.
    EXPECT_NE(csv(1).find("S1,Ann,Ng,50.0,,Homework,50.0,EX,5.0,,Tests,*,*\r\n"), std::string::npos)
        << csv(1);
    // A missing mark counts, unlike a blank one: Bob gets 0.0 and not an asterisk.
    EXPECT_NE(csv(1).find("S2,Bob,Li,0.0,,Homework,0.0,M,*,,Tests,*,*\r\n"), std::string::npos)
        << csv(1);

    const std::string path =
        (std::filesystem::temp_directory_path() / "quillane-export-status.xlsx").string();
    std::string error;
    ASSERT_TRUE(
        WriteExportXlsx(BuildTermExport(g.cls, 1, true, LetterScale()), path, "Term 1", error))
        << error;
    const nlohmann::json book = readWorkbook(path);
    std::filesystem::remove(path);
    ASSERT_FALSE(book.is_discarded());
    const auto cell = [&](int row, int column) { return book["cells"][row - 1][column - 1][0]; };
    const auto comment = [&](int row, int column) { return book["comments"][row - 1][column - 1]; };
    EXPECT_EQ(cell(6, 8), nullptr); // excused: empty, so AVERAGE skips it
    EXPECT_EQ(comment(6, 8), "Excused");
    EXPECT_EQ(cell(7, 8), 0); // missing: 0
    EXPECT_EQ(comment(7, 8), "Missing: counts as 0");
    EXPECT_EQ(cell(6, 9), 5);
    // The status and the teacher's comment share one cell comment, the status on the first line.
    EXPECT_EQ(comment(6, 9), "Late\nhanded in on Monday");
    // Cy's Quiz is merely blank, so it has no comment to explain it.
    EXPECT_EQ(comment(8, 8), nullptr);
}

TEST_F(TermExport, AWorkbookThatCannotBeWrittenLeavesNothingAndSaysWhy)
{
    std::string error;
    EXPECT_FALSE(WriteExportXlsx(BuildTermExport(g.cls, 1, true, LetterScale()),
                                 "/nonexistent-folder/book.xlsx", "Term 1", error));
    EXPECT_FALSE(error.empty());

    // A cell holds at most 32,767 characters: a longer name is an error, not a lost cell.
    const std::string path =
        (std::filesystem::temp_directory_path() / "quillane-export-long.xlsx").string();
    g.cls.GetStudent(0).m_strFirstName = std::string(40000, 'x');
    // Emptied so that the check below sees the message of this call and not the one left by the
    // call before.
    error.clear();
    EXPECT_FALSE(
        WriteExportXlsx(BuildTermExport(g.cls, 1, true, LetterScale()), path, "Term 1", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The workbook is written as every output is: a disk that fills up midway leaves no file, and
// a link in the way is replaced, its target kept.
TEST_F(TermExport, AWorkbookIsWrittenWholeOrNotAtAllAndNeverThroughALink)
{
    namespace fs = std::filesystem;
    // mkdtemp fills in the XXXXXX in place, so it needs a writable string. A folder of its own
    // lets the test prove that nothing at all was left behind.
    std::string pattern = (fs::temp_directory_path() / "quillane-workbook-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    const std::string path = (folder / "book.xlsx").string();
    const auto rows = BuildTermExport(g.cls, 1, true, LetterScale());
    std::string error;
    {
        // Confined to this block, as the second write further down has to succeed.
        FailingSaveIo fullDisk;
        fullDisk.failEvery(FailingSaveIo::Write, ENOSPC, 1000);
        EXPECT_FALSE(WriteExportXlsx(rows, path, "Term 1", error));
        // Shows that the write failed because of the simulated error and not for some other
        // reason.
        EXPECT_TRUE(fullDisk.struck);
    }
    EXPECT_EQ(error, "No space left on device");
    // Neither a partial workbook nor a temporary file remains.
    EXPECT_TRUE(fs::is_empty(folder));

    std::FILE *precious = std::fopen((folder / "precious.xlsx").c_str(), "w");
    std::fputs("the teacher's own file", precious);
    std::fclose(precious);
    // The link has the workbook's own name, so writing through it would overwrite precious.xlsx.
    fs::create_symlink(folder / "precious.xlsx", path);
    ASSERT_TRUE(WriteExportXlsx(rows, path, "Term 1", error)) << error;
    // is_symlink looks at the link itself, so this fails if the link is still in place.
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_GT(fs::file_size(path), 1000u);
    // The text written above is 22 bytes long; the same size means the target was left alone.
    EXPECT_EQ(fs::file_size(folder / "precious.xlsx"), 22u);
    fs::remove_all(folder);
}

TEST(ExportSheetName, EveryTermNameGivesAValidSheetName)
{
    struct Case {
        std::string name;
        std::string sheet;
    };
    // Characters a sheet name cannot hold become spaces one for one, apostrophes are dropped at
    // the ends but kept inside, and a name with nothing left becomes Export. Ends are trimmed
    // after the cut to 31 characters as well: 30 letters, an apostrophe and a b are cut to end in
    // the apostrophe, which then goes too, leaving 30.
    const Case cases[] = {
        {"Term 1", "Term 1"},
        {"'25 Fall", "25 Fall"},
        {"Spring '25'", "Spring '25"},
        {"''", "Export"},
        {"", "Export"},
        {"Q1: [a/b]*?\\", "Q1   a b    "},
        {"O'Neil's term", "O'Neil's term"},
        // 31 characters, not bytes: 34 characters (42 bytes) lose their last three.
        {"Évaluation trimestrielle été ééééé", "Évaluation trimestrielle été éé"},
        {std::string(31, 'a') + "b", std::string(31, 'a')},
        {std::string(30, 'a') + "€€", std::string(30, 'a') + "€"}, // never half a euro
        {std::string(30, 'a') + "'b", std::string(30, 'a')},       // the cut leaves an apostrophe
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExportSheetName(c.name), c.sheet) << c.name;
}

TEST_F(TermExport, ATermNamedWithApostrophesIsExported)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / "quillane-export-apostrophe.xlsx").string();
    // Both names go in unaltered, one with an apostrophe at the start and one at the end, so the
    // writer has to make them valid itself.
    for (const std::string name : {"'25 Fall", "Spring '25'"}) {
        std::string error;
        ASSERT_TRUE(
            WriteExportXlsx(BuildTermExport(g.cls, 1, true, LetterScale()), path, name, error))
            << name << ": " << error;
        const nlohmann::json book = readWorkbook(path);
        std::filesystem::remove(path);
        ASSERT_FALSE(book.is_discarded());
        // The title read back must match what ExportSheetName gives for the same term name.
        EXPECT_EQ(book["title"], ExportSheetName(name));
        EXPECT_EQ(book["cells"][0][0], nlohmann::json({"Algebra", "str", true}));
    }
}

} // namespace
