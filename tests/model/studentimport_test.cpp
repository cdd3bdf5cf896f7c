#include "cclass.h"
#include "csvimport.h"
#include "studentimport.h"

#include <gtest/gtest.h>

namespace
{
CsvTable table(std::string_view bytes)
{
    CsvTable parsed;
    std::string error;
    EXPECT_TRUE(parsed.parse(bytes, error)) << error;
    return parsed;
}

CClass classOf(const std::vector<std::array<const char *, 3>> &students)
{
    CClass cls;
    cls.AddTerm();
    for (const auto &s : students)
        cls.AddStudent(s[0], s[1]).m_strLastName = s[2];
    return cls;
}

std::vector<std::string> names(const CClass &cls)
{
    std::vector<std::string> all;
    for (const CStudent &s : cls.m_arrStudents)
        all.push_back(s.m_strID + " " + s.m_strFirstName + " " + s.m_strLastName);
    return all;
}
} // namespace

TEST(StudentImport, FindsTheRowsWhoseStudentIsInTheClassAlready)
{
    const CClass cls = classOf({{"S1", "Ann", "Ng"}, {"", "Bob", "Lee"}, {"S7", "Cy", "Ng"}});
    const CsvTable rows = table("ID,First,Last\n"
                                "S1,Zed,Other\n" // 2: the same ID, other names
                                ", bob ,LEE\n"   // 3: no ID, the same name
                                "S9,Bob,Lee\n"   // 4: an ID of its own: someone else
                                ",Cy,Ng\n"       // 5: no ID, the name of S7
                                ",Dee,Ng\n"      // 6: new
                                "s1,Ann,Ng\n"    // 7: IDs compare exactly
                                ",Zoë,Ng\n"      // 8: new
                                " S7 ,Cy,Ng\n"); // 9: blanks around an ID do not count
    const StudentImport import(rows, StudentImport::Columns{});
    EXPECT_EQ(import.rowsAlreadyIn(cls, import.firstRow()), (std::vector<size_t>{1, 2, 4, 8}));
    EXPECT_EQ(import.rowsAlreadyIn(cls, 3), (std::vector<size_t>{4, 8}));
}

TEST(StudentImport, AddsEveryStudentLineOnceByTheColumnsChosen)
{
    const CsvTable rows = table("Last;First,ID,First,Parent,Mail,Home,Work,Last\n"
                                "x,S1,Ann,Pat Ng,pat@example.org,555-1,555-2,Ng\n"
                                "x,,Bob,,,,,\n"   // 3: no last name
                                "x,S2,,,,,,Lee\n" // 4: no first name
                                "\n"              // 5: blank
                                "x,S3,Cy,,,,,Ng\n"
                                "x,S1,Ann,,,,,Ng\n"); // 7: the line 2 student again
    StudentImport::Columns columns;
    const int chosen[] = {2, 4, 5, 6, 7, 3, 8};
    std::copy(std::begin(chosen), std::end(chosen), columns.columns);
    const StudentImport import(rows, columns);

    CClass cls = classOf({{"S0", "Old", "Student"}});
    StudentImport::Outcome outcome =
        import.addStudents(cls, import.firstRow(), StudentImport::Duplicates::Skip);
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(outcome.withoutName, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(outcome.alreadyInClass, std::vector<int>{7});
    EXPECT_EQ(names(cls), (std::vector<std::string>{"S0 Old Student", "S1 Ann Ng", "S3 Cy Ng"}));
    const CStudent &ann = cls.GetStudent(1);
    EXPECT_EQ(ann.m_strParentName, "Pat Ng");
    EXPECT_EQ(ann.m_strParentEmail, "pat@example.org");
    EXPECT_EQ(ann.m_strPhoneHome, "555-1");
    EXPECT_EQ(ann.m_strPhoneWork, "555-2");
    EXPECT_EQ(ann.m_arrTerms.size(), cls.m_arrTerms.size()); // a student as AddStudent makes

    // The same list again adds nobody; asked to, it adds them all again.
    outcome = import.addStudents(cls, import.firstRow(), StudentImport::Duplicates::Skip);
    EXPECT_EQ(outcome.added, 0);
    EXPECT_EQ(outcome.alreadyInClass, (std::vector<int>{2, 6, 7}));
    outcome = import.addStudents(cls, import.firstRow(), StudentImport::Duplicates::Add);
    EXPECT_EQ(outcome.added, 3);
    EXPECT_TRUE(outcome.alreadyInClass.empty());
    EXPECT_EQ(cls.GetStudentCount(), 6);

    // Without a heading the first line is a student line too.
    columns.heading = false;
    CClass fresh = classOf({});
    const StudentImport noHeading(rows, columns);
    EXPECT_EQ(noHeading.firstRow(), 0u);
    EXPECT_EQ(noHeading.addStudents(fresh, 0, StudentImport::Duplicates::Skip).added, 3);
    EXPECT_EQ(fresh.GetStudent(0).m_strFirstName, "First"); // the heading, as a student
}

TEST(StudentImport, LineListsStayShort)
{
    struct Case {
        std::vector<int> lines;
        std::string text;
    };
    std::vector<int> blank;
    for (int line = 2; line <= 200001; ++line)
        blank.push_back(line);
    const Case cases[] = {
        {{}, ""},
        {{7}, "line 7"},
        {{3, 5}, "lines 3 and 5"},
        {{3, 5, 9}, "lines 3, 5 and 9"},
        {{3, 5, 9, 12}, "lines 3, 5, 9 and 1 more"},
        {{3, 5, 9, 12, 14}, "lines 3, 5, 9 and 2 more"},
        {{1200, 34567}, "lines 1,200 and 34,567"},
        {blank, "lines 2, 3, 4 and 199,997 more"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatLineList(c.lines), c.text);
    EXPECT_EQ(formatLineList({3, 5, 9, 12}, 1), "lines 3 and 3 more");
}
