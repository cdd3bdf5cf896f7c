/*
 * Checks how a student list becomes students of a class: CsvTable splits the bytes into rows, and
 * StudentImport reads the rows through a choice of columns, then compares, adds or explains. Three
 * ways of counting meet here: columns count from 1 with 0 for "none", row indices count from 0,
 * and the line numbers reported to the user count from 1. proposeColumns() needs only the table
 * and suggests the choice, while whyNoStudent() explains a list from which nobody can be added.
 */
#include "cclass.h"
#include "csvimport.h"
#include "studentimport.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
CsvTable table(std::string_view bytes)
{
    // No separator is passed, so parse() finds it from the bytes; the lists in these tests use
    // commas, semicolons and tabs.
    CsvTable parsed;
    std::string error;
    EXPECT_TRUE(parsed.parse(bytes, error)) << error;
    return parsed;
}

CClass classOf(const std::vector<std::array<const char *, 3>> &students)
{
    CClass cls;
    // A term is added before the students, so there is something for an imported student to
    // mirror.
    cls.AddTerm();
    // Each entry is ID, first name, last name. AddStudent() takes only the first two and returns
    // the new student, whose last name is then set.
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
    // The default columns fit this list: ID in 1, first name in 2, last name in 3, below a heading
    // line.
    const StudentImport import(rows, StudentImport::Columns{});
    EXPECT_EQ(import.rowsAlreadyIn(cls, import.firstRow()), (std::vector<size_t>{1, 2, 4, 8}));
    // Starting at row 3 leaves out rows 1 and 2, but the results still count from the top of the
    // table.
    EXPECT_EQ(import.rowsAlreadyIn(cls, 3), (std::vector<size_t>{4, 8}));
}

TEST(StudentImport, AddsEveryStudentLineOnceByTheColumnsChosen)
{
    // The first column is a decoy: its heading holds a semicolon and both name words, and no field
    // is mapped to it.
    const CsvTable rows = table("Last;First,ID,First,Parent,Mail,Home,Work,Last\n"
                                "x,S1,Ann,Pat Ng,pat@example.org,555-1,555-2,Ng\n"
                                "x,,Bob,,,,,\n"   // 3: no last name
                                "x,S2,,,,,,Lee\n" // 4: no first name
                                "\n"              // 5: blank
                                "x,S3,Cy,,,,,Ng\n"
                                "x,S1,Ann,,,,,Ng\n"); // 7: the line 2 student again
    StudentImport::Columns columns;
    // In field order: ID, parent name, e-mail, home phone, work phone, first name, last name. The
    // first name is in column 3 and the last name in 8, so mixing up fields and columns would
    // show.
    const int chosen[] = {2, 4, 5, 6, 7, 3, 8};
    std::copy(std::begin(chosen), std::end(chosen), columns.columns);
    const StudentImport import(rows, columns);

    CClass cls = classOf({{"S0", "Old", "Student"}});
    StudentImport::Outcome outcome =
        import.addStudents(cls, import.firstRow(), StudentImport::Duplicates::Skip);
    EXPECT_EQ(outcome.added, 2);
    // A blank line counts as a line without a name, and a student needs both names: S2 is left out
    // in spite of its ID.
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
    // The heading, S1 and S3 make three; the second S1 is skipped even in a class that began
    // empty.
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
    // Up to three numbers are written out and the rest is counted. The thousands separator applies
    // to line numbers and to the count alike.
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
    // With a limit of 1 the first 3 is the line number and the second 3 counts the lines left
    // over.
    EXPECT_EQ(formatLineList({3, 5, 9, 12}, 1), "lines 3 and 3 more");
}

// The heading line of a school office's list says where each entry stands, in English, German,
// French or Spanish, case and accents aside.
TEST(StudentImport, TheHeadingLineProposesTheColumns)
{
    struct Case {
        std::string heading;
        bool isHeading;
        // ID, parent name, e-mail, home phone, work phone, first name, last name
        std::array<int, StudentImport::fieldCount> columns;
    };
    // 0 means that no column was found for the field. In the first case the number is in column 3,
    // the first name in 2 and the last name in 1, while the birth date in 4 is proposed for
    // nothing. That case has ü as the single byte FC and the others use UTF-8, so both encodings
    // have to be recognised.
    const Case cases[] = {
        {"Nachname;Vorname;Sch\xFCler-Nr.;Geburtsdatum;E-Mail Erziehungsberechtigte;Telefon privat",
         true,
         {3, 0, 5, 6, 0, 2, 1}},
        {"Familienname;Rufname;Sch\xC3\xBClernummer;Name der Eltern;Telefon;Handy;Telefon "
         "dienstlich",
         true,
         {3, 4, 0, 5, 7, 2, 1}},
        {"Student ID,Last Name,First Name,Parent,Email address,Phone,Work phone",
         true,
         {1, 4, 5, 6, 7, 3, 2}},
        {"ID,First,Last", true, {1, 0, 0, 0, 0, 2, 3}},
        {"SURNAME,GIVEN NAMES,ID NUMBER,GUARDIAN,E-MAIL", true, {3, 4, 5, 0, 0, 2, 1}},
        {"Nom de famille;Pr\xC3\xA9nom;N\xC2\xB0 d'\xC3\xA9l\xC3\xA8ve;Courriel;T\xC3\xA9l\xC3\xA9"
         "phone;Parents",
         true,
         {3, 6, 4, 5, 0, 2, 1}},
        {"NOM;PR\xC3\x89NOM;T\xC3\x89L\xC3\x89PHONE TRAVAIL", true, {0, 0, 0, 0, 3, 2, 1}},
        {"Primer apellido;Segundo apellido;Nombre;N.\xC2\xBA;Correo electr\xC3\xB3nico;"
         "Tel\xC3\xA9"
         "fono;Padres",
         true,
         {4, 7, 5, 6, 0, 3, 1}},
        {"Apellidos\tNombre\tTel\xC3\xA9"
         "fono trabajo",
         true,
         {0, 0, 0, 0, 3, 2, 1}},
        // The address of the parents' e-mail wins over the student's.
        {"E-Mail Sch\xC3\xBCler;E-Mail Eltern;Nachname;Vorname", true, {0, 0, 2, 0, 0, 4, 3}},
        // "Name" alone is the last name; a house number is no ID.
        {"Hausnummer,Name,Vorname", true, {0, 0, 0, 0, 0, 3, 2}},
        {"Name", true, {0, 0, 0, 0, 0, 0, 1}},
        // A student line, even one whose name looks like a heading, is no heading line.
        {"S1,Anne,Parent", false, {}},
        {"S1,Ann,Ng", false, {}},
        {"Klasse;Geburtsdatum", false, {}},
    };
    for (const Case &c : cases) {
        // A second line makes the first one a heading above data; it plays no part in the expected
        // columns.
        const CsvTable rows = table(c.heading + "\r\nx\r\n");
        const StudentImport::Proposal proposal = StudentImport::proposeColumns(rows);
        EXPECT_EQ(proposal.heading, c.isHeading) << c.heading;
        // The proposal holds a plain array and the case a std::array; as vectors the two compare
        // by value and print when they differ.
        EXPECT_EQ(std::vector<int>(std::begin(proposal.columns), std::end(proposal.columns)),
                  std::vector<int>(c.columns.begin(), c.columns.end()))
            << c.heading;
    }
    // An empty table has no first line to look at, and that must give "no heading" instead of a
    // read past the rows.
    EXPECT_FALSE(StudentImport::proposeColumns(table("")).heading);
    // A heading line read with another separator than its own is one field: a heading line
    // that names no column.
    CsvTable commas;
    std::string error;
    ASSERT_TRUE(commas.parse("Nachname;Vorname;E-Mail\nNg;Ann;a@example.org\n", error,
                             CsvTable::Separator::Comma));
    // The heading flag and the columns are separate answers: a caller cannot take a found heading
    // as proof that names can be read.
    const StudentImport::Proposal none = StudentImport::proposeColumns(commas);
    EXPECT_TRUE(none.heading);
    EXPECT_EQ(std::vector<int>(std::begin(none.columns), std::end(none.columns)),
              std::vector<int>(StudentImport::fieldCount, 0));
}

// A list that gives no student says why: the separator, or the columns.
TEST(StudentImport, SaysWhyAListGivesNoStudent)
{
    using Why = StudentImport::NoStudent;
    struct Case {
        const char *name;
        std::string bytes;
        // Left empty, parse() picks the separator itself; set, it forces one that may not suit the
        // list.
        std::optional<CsvTable::Separator> separator;
        int first, last;
        bool heading;
        Why::Kind kind;
        // The largest number of fields in a student line, with the heading left out:
        // "ID,First,Last" above "S1" gives 1, not 3.
        size_t widest;
    };
    // Several reasons can fit one list, and these cases fix which one is given. Lines of one field
    // come before missing or too high columns: the list with 0 for both names is still reported as
    // OneFieldPerLine. A single line that a comma splits in two, as "Bo, Jr." does, raises the
    // widest count to 2 but does not change that reason.
    const Case cases[] = {
        {"students", "ID,First,Last\nS1,Ann,Ng\n", {}, 2, 3, true, Why::None, 0},
        {"a semicolon list read with commas", "Nachname;Vorname\r\nNg;Ann\r\n",
         CsvTable::Separator::Comma, 2, 1, true, Why::OneFieldPerLine, 1},
        {"a single column", "Name\nAnn Ng\n", {}, 2, 3, true, Why::OneFieldPerLine, 1},
        {"a semicolon list with a quoted comma read with commas",
         "Nachname;Vorname\nNg;Ann\nOh;\"Bo, Jr.\"\nLi;Cy\n", CsvTable::Separator::Comma, 2, 3,
         true, Why::OneFieldPerLine, 2},
        {"a heading line of one field holding semicolons",
         "Nachname;Vorname;E-Mail\r\nNg;Ann;\"a@example.de, b@example.de\"\r\n",
         CsvTable::Separator::Comma, 0, 0, true, Why::OneFieldPerLine, 2},
        {"only the heading", "ID,First,Last\r\n", {}, 2, 3, true, Why::NoStudentLines, 0},
        {"nothing", "", {}, 2, 3, false, Why::NoStudentLines, 0},
        {"no column for a name", "ID,Last\nS1,Ng\n", {}, 0, 2, true, Why::NoNameColumn, 2},
        {"columns past the lines",
         "ID,First,Last\nS1\n\n",
         {},
         2,
         3,
         true,
         Why::ColumnsPastLines,
         1},
        {"names left empty",
         "ID,First,Last\nS1,,Ng\nS2,Ann,\n",
         {},
         2,
         3,
         true,
         Why::NoLineWithNames,
         3},
    };
    for (const Case &c : cases) {
        CsvTable rows;
        std::string error;
        ASSERT_TRUE(rows.parse(c.bytes, error, c.separator));
        // Only the two name columns and the heading flag are set; the other fields keep their
        // defaults.
        StudentImport::Columns columns;
        columns.heading = c.heading;
        columns.columns[StudentImport::FirstName] = c.first;
        columns.columns[StudentImport::LastName] = c.last;
        const Why why = StudentImport(rows, columns).whyNoStudent();
        EXPECT_EQ(why.kind, c.kind) << c.name;
        // The separator reported is the one the table was really read with, also where parse()
        // chose it.
        EXPECT_EQ(why.separator, rows.separator()) << c.name;
        EXPECT_EQ(why.first, c.first) << c.name;
        EXPECT_EQ(why.last, c.last) << c.name;
        // A list that does give students has no meaningful width here, so the 0 in its case is
        // only a filler.
        if (c.kind != Why::None) {
            EXPECT_EQ(why.widest, c.widest) << c.name;
        }
    }
}
