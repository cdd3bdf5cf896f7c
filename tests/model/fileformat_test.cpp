/*
 * Checks the gradebook format in both directions, on bytes laid out by hand and on bytes from the
 * writer. For reading, versionedFile puts down one small gradebook as a given version would have
 * it, and the tests pass it through read and look at the fields. For writing, they mostly write,
 * read and write again, and expect equal bytes. Bytes copies numbers in the machine's own byte
 * order while some expected bytes are spelt low byte first, so the tests need a little-endian
 * machine.
 */
#include "filestorage.h"
#include "gradebookformat.h"
#include "newgradebook.h"
#include "samplegradebook.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Builds file bytes field by field, independently of the writer under test.
class Bytes
{
public:
    Bytes &word(uint16_t v) { return raw(&v, 2); }
    Bytes &i16(int16_t v) { return raw(&v, 2); }
    Bytes &i32(int32_t v) { return raw(&v, 4); }
    Bytes &f32(float v) { return raw(&v, 4); }
    // Writes one length byte and then the characters. That is only the short form of a text, good
    // for up to 254 characters, since a first byte of 0xFF announces a wider length field.
    Bytes &text(const std::string &s)
    {
        data += static_cast<char>(s.size());
        data += s;
        return *this;
    }
    Bytes &raw(const void *p, size_t n)
    {
        data.append(static_cast<const char *>(p), n);
        return *this;
    }
    std::string data;
};

// One class with one student, the year overview and one term holding one category with one
// assignment, in the layout of the given version (0: the older format without a version). The
// student's one mark is 42.5 with `entered` as its entered flag.
std::string versionedFile(int version, int32_t entered = 1)
{
    Bytes b;
    if (version > 0)
        b.word(static_cast<uint16_t>(version));
    // The older format has the fields of version 1 and lacks only the version word, so 0 counts as
    // 1 from here on. Versions above 6 get the same fields as 6.
    const int v = version == 0 ? 1 : version;
    b.text("BIO1").text("Biology").text("Mr. Li").i32(3);
    b.i32(1); // students
    b.text("S1").text("Ann").text("Ng");
    b.i32(2);                                       // term entries
    b.i32(1).i32(0);                                // year overview: one category, no marks
    b.i32(2).i32(0).i32(1).i32(entered).f32(42.5f); // term 1: overview, then one mark
    if (v >= 3)
        b.text("Mrs. Ng").text("ng@example.org").text("555-0101").text("555-0102");
    if (v >= 5)
        b.text("student notes");
    if (v >= 6)
        b.i32(1).i32(1).i16(15).i32(0);
    b.i32(2); // term definitions
    // Writes one category definition. Both terms begin with an Overview category, which makes
    // Quizzes category 1 of its term, matching the position of the mark in the student's entries.
    auto group = [&](const std::string &name, bool withAssignment) {
        b.text(name).i32(100).i32(withAssignment ? 1 : 0);
        if (withAssignment) {
            b.text("0").text("Quiz 1").i32(80).text("09/14/2026");
            if (v >= 2)
                b.f32(50.0f);
            if (v >= 4)
                b.f32(45.0f).f32(5.0f);
            if (v >= 5)
                b.text("assignment notes");
        }
        if (v >= 5)
            b.text(name + " notes");
    };
    b.text("Year Overview").i32(100).i32(1);
    group("Overview", false);
    if (v >= 5)
        b.text("year notes");
    b.text("Fall").i32(60).i32(2);
    group("Overview", false);
    group("Quizzes", true);
    if (v >= 5)
        b.text("fall notes");
    if (v >= 5)
        b.text("class notes");
    if (v >= 6)
        b.i32(1).i16(14).i16(9).i16(2026);
    // The last number is the sort mode, 5. As it ends the file, reading it back right shows that
    // the reader neither skipped a field before it nor read one too many.
    b.text("").i32(5);
    return b.data;
}

// Uses EXPECT_TRUE because the ASSERT macros can only be used in functions returning void. After a
// failed read the test therefore goes on with whatever the reader had filled in.
Gradebook read(const std::string &bytes, FileFormat format = FileFormat::Current)
{
    Gradebook gradebook;
    std::string error;
    EXPECT_TRUE(readGradebook(bytes, format, gradebook, error)) << error;
    return gradebook;
}

} // namespace

TEST(FileFormat, BlankGradebookIsTheKnown87Bytes)
{
    const unsigned char expected[] = {
        0x06, 0x00, 0x01, 0x30, 0x09, 'N',  'e',  'w',  ' ', 'C',  'l', 'a', 's', 's',  0x09,
        'Y',  'o',  'u',  'r',  ' ',  'N',  'a',  'm',  'e', 0,    0,   0,   0,   0,    0,
        0,    0,    0x01, 0,    0,    0,    0x0D, 'Y',  'e', 'a',  'r', ' ', 'O', 'v',  'e',
        'r',  'v',  'i',  'e',  'w',  0x64, 0,    0,    0,   0x01, 0,   0,   0,   0x08, 'O',
        'v',  'e',  'r',  'v',  'i',  'e',  'w',  0x64, 0,   0,    0,   0,   0,   0,    0,
        0,    0,    0,    0,    0,    0,    0,    0,    0,   0,    0,   0};
    const std::string bytes = writeGradebook(makeBlankGradebook());
    ASSERT_EQ(bytes.size(), 87u);
    EXPECT_EQ(bytes, std::string(reinterpret_cast<const char *>(expected), sizeof expected));

    Gradebook back = read(bytes);
    EXPECT_EQ(back.version, 6);
    EXPECT_EQ(back.cls.m_strClassName, "New Class");
    EXPECT_EQ(back.cls.m_strTeacher, "Your Name");
    ASSERT_EQ(back.cls.GetTermCount(), 1);
    EXPECT_EQ(back.cls.m_arrTerms[0].m_arrGroups[0].m_strName, "Overview");
    EXPECT_EQ(writeGradebook(back), bytes);
}

TEST(FileFormat, TextLengthPrefixSwitchesAt255And65534)
{
    struct Case {
        size_t length;
        std::string prefix;
    };
    // Prefixes with zero bytes are given a length, as a string made from a bare literal stops at
    // the first zero. The number is stored low byte first: 255 becomes 0xFF and then FF 00, and
    // 70000, which is 0x11170, becomes three 0xFF bytes and then 70 11 01 00. 65534 already takes
    // the 32-bit form, though 16 bits could hold it.
    const Case cases[] = {
        {0, std::string("\x00", 1)},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {65533, "\xFF\xFD\xFF"},
        {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
        {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
    };
    for (const Case &c : cases) {
        Gradebook gradebook = makeBlankGradebook();
        gradebook.cls.m_strCourseID = std::string(c.length, 'x');
        const std::string bytes = writeGradebook(gradebook);
        EXPECT_EQ(bytes.substr(2, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(read(bytes).cls.m_strCourseID.size(), c.length);
    }
}

TEST(FileFormat, GeneratedGradebooksRoundTripByteForByte)
{
    const SampleShape shapes[] = {
        {},
        {.students = 0, .terms = 0, .categories = 0, .assignments = 0, .attendanceDates = 0},
        {.students = 40,
         .terms = 4,
         .categories = 5,
         .assignments = 10,
         .attendanceDates = 30,
         .seed = 7},
        {.students = 5,
         .terms = 1,
         .categories = 1,
         .assignments = 1,
         .longTexts = true,
         .seed = 3},
    };
    for (const SampleShape &shape : shapes) {
        Gradebook original = makeSampleGradebook(shape);
        original.password = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA";
        const std::string bytes = writeGradebook(original);
        Gradebook back = read(bytes);
        EXPECT_EQ(writeGradebook(back), bytes);
        EXPECT_EQ(back.password, original.password);
        EXPECT_EQ(back.sortMode, 3);
        ASSERT_EQ(back.cls.GetStudentCount(), shape.students);
        if (shape.students > 0) {
            const CStudent &s = back.cls.m_arrStudents.back();
            EXPECT_EQ(s.m_strParentEmail, original.cls.m_arrStudents.back().m_strParentEmail);
            EXPECT_EQ(s.m_arrAttendance.size(), static_cast<size_t>(shape.attendanceDates));
        }
    }
}

TEST(FileFormat, EachVersionReadsItsOwnFields)
{
    // 7 and 300 are above the version the writer produces: such files are read with the fields of
    // version 6 but keep their own number. 300 is 0x012C, so it comes back right only if both
    // bytes of the version word are read.
    for (int version : {0, 1, 2, 3, 4, 5, 6, 7, 300}) {
        SCOPED_TRACE(version);
        const int v = version == 0 ? 1 : std::min(version, 6);
        Gradebook g =
            read(versionedFile(version), version == 0 ? FileFormat::Older : FileFormat::Current);
        EXPECT_EQ(g.version, version == 0 ? 1 : version);
        const CClass &cls = g.cls;
        EXPECT_EQ(cls.m_strCourseID, "BIO1");
        EXPECT_EQ(cls.m_strTeacher, "Mr. Li");
        EXPECT_EQ(cls.m_nCredits, 3);
        EXPECT_EQ(g.sortMode, 5);
        ASSERT_EQ(cls.GetStudentCount(), 1);
        const CStudent &ann = cls.GetStudent(0);
        EXPECT_EQ(ann.m_strLastName, "Ng");
        // The mark is the first assignment in category 1 of term 1, so the 0 here is the
        // assignment's index.
        EXPECT_EQ(ann.GetAssignment(0, 1, 1)->m_fMark, 42.5f);
        EXPECT_EQ(ann.m_strParentName, v >= 3 ? "Mrs. Ng" : "");
        EXPECT_EQ(ann.m_strPhoneWork, v >= 3 ? "555-0102" : "");
        EXPECT_EQ(ann.m_strNotes, v >= 5 ? "student notes" : "");
        EXPECT_EQ(ann.m_arrAttendance.size(), v >= 6 ? 1u : 0u);
        const CAssignDefinition &quiz = cls.m_arrTerms[1].m_arrGroups[1].m_arrAssignments[0];
        EXPECT_EQ(quiz.m_strName, "Quiz 1");
        EXPECT_EQ(quiz.m_nWeight, 80);
        // A field that the version lacks takes a default: 100 for the maximum points before
        // version 2, and 0 for the cap and minimum grades before version 4.
        EXPECT_EQ(quiz.m_fMaxPoints, v >= 2 ? 50.0f : 100.0f);
        EXPECT_EQ(quiz.m_fCapGrade, v >= 4 ? 45.0f : 0.0f);
        EXPECT_EQ(quiz.m_fMinGrade, v >= 4 ? 5.0f : 0.0f);
        EXPECT_EQ(quiz.m_strNotes, v >= 5 ? "assignment notes" : "");
        EXPECT_EQ(cls.m_arrTerms[1].m_strNotes, v >= 5 ? "fall notes" : "");
        EXPECT_EQ(cls.m_strNotes, v >= 5 ? "class notes" : "");
        EXPECT_EQ(cls.m_arrAttendDates.size(), v >= 6 ? 1u : 0u);
        if (v >= 6) {
            EXPECT_EQ(ann.m_arrAttendance[0].m_nLateMinutes, 15);
            EXPECT_EQ(ann.m_arrAttendance[0].m_bExcused, 1);
            EXPECT_EQ(cls.m_arrAttendDates[0].m_nDay, 14);
        }
    }
}

TEST(FileFormat, CommittedFixturesAreTheVersionedLayouts)
{
    // tests/data holds these files for the reader's seed corpus and for looking at with
    // quillane-cli; QUILLANE_WRITE_FIXTURES=1 writes them anew.
    const std::pair<int, const char *> fixtures[] = {
        {0, "version1-older.QLB"}, {3, "version3.QL2"}, {5, "version5.QL2"}, {6, "version6.QL2"}};
    for (const auto &[version, name] : fixtures) {
        const std::string file = std::string(QUILLANE_TEST_DATA) + "/" + name;
        // Being set is enough, whatever the value. The files are then written from versionedFile
        // just before being compared with it, so such a run cannot show that a committed file
        // differs.
        if (std::getenv("QUILLANE_WRITE_FIXTURES")) {
            std::string writeError;
            ASSERT_TRUE(saveFileSafely(file, versionedFile(version), false, writeError));
        }
        std::string bytes, error;
        ASSERT_TRUE(readWholeFile(file, bytes, error)) << name << ": " << error;
        EXPECT_EQ(bytes, versionedFile(version)) << name;
        Gradebook g = read(bytes, formatForPath(file));
        EXPECT_EQ(g.version, version == 0 ? 1 : version);
    }
}

// The entered flag is a 32-bit integer in the file: a value other than 0 or 1 (a file written
// elsewhere) counts as entered, and is written back as it was read.
TEST(FileFormat, AnyEnteredFlagCountsAndIsWrittenBackUnchanged)
{
    // 65536 has only zeros in its low 16 bits, so a flag narrowed to 16 bits would lose it; 2 and
    // -1 would be written back as 1 if the flag were kept as a bool. With the flag at 0 GetMark
    // gives -1, although 42.5 is still stored and must be written back.
    for (int32_t entered : {0, 1, 2, -1, 65536}) {
        SCOPED_TRACE(entered);
        const std::string bytes = versionedFile(6, entered);
        const Gradebook g = read(bytes);
        const CStudent &ann = g.cls.GetStudent(0);
        const CAssignDefinition &quiz = g.cls.m_arrTerms[1].m_arrGroups[1].m_arrAssignments[0];
        EXPECT_EQ(ann.GetAssignment(0, 1, 1)->m_bEntered, entered);
        EXPECT_EQ(ann.GetAssignment(0, 1, 1)->GetMark(quiz), entered != 0 ? 42.5f : -1.0f);
        EXPECT_EQ(writeGradebook(g), bytes);
    }
}

// Version 1 is stored as the bytes 01 00, so clearing the first makes it 0. The default of 100
// points and the sort mode of 5 show that the reader took no versioned field and stayed in step to
// the end.
TEST(FileFormat, VersionBelowOneReadsNoVersionedFields)
{
    std::string bytes = versionedFile(1);
    bytes[0] = 0; // version word 0, otherwise the version-1 layout
    Gradebook g = read(bytes);
    EXPECT_EQ(g.version, 0);
    EXPECT_EQ(g.cls.m_arrTerms[1].m_arrGroups[1].m_arrAssignments[0].m_fMaxPoints, 100.0f);
    EXPECT_EQ(g.sortMode, 5);
}

TEST(FileFormat, OlderFilesConvertToTheCurrentFormat)
{
    Gradebook older = read(versionedFile(0), FileFormat::Older);
    // The gradebook was read as version 1 but is written as version 6, with defaults in the fields
    // the old file lacked.
    const std::string current = writeGradebook(older);
    EXPECT_EQ(current.substr(0, 2), std::string("\x06\x00", 2));
    Gradebook back = read(current);
    EXPECT_EQ(back.version, 6);
    EXPECT_EQ(writeGradebook(back), current);
}

TEST(FileFormat, Windows1252TextsBecomeUtf8)
{
    // A literal is split where a hex escape is followed by a letter that is itself a hex digit,
    // which the compiler would otherwise take into the escape. 0x80, 0x93 and 0x94 are the euro
    // sign and curly quotes in Windows-1252 but control codes in Latin-1, so the two cannot be
    // mixed up unnoticed.
    Bytes b;
    b.word(6)
        .text("\x80uro caf\xE9")
        .text("Fran\xE7"
              "ais")
        .text("Ren\xE9"
              "e \x93"
              "B\x94");
    // The 24 bytes skipped below are the version word (2), a one-character course ID with its
    // length byte (2) and two nine-character names with theirs (10 each).
    std::string blank = writeGradebook(makeBlankGradebook());
    // Course ID, class name and teacher of the blank file replaced by the old texts.
    b.data += blank.substr(2 + 2 + 10 + 10);
    Gradebook g = read(b.data);
    EXPECT_EQ(g.cls.m_strCourseID, "€uro café");
    EXPECT_EQ(g.cls.m_strClassName, "Français");
    EXPECT_EQ(g.cls.m_strTeacher, "Renée “B”");
}

// Case and trailing spaces do not count, and a path that is nothing but the three letters is
// enough. The one-letter path checks a name shorter than an extension.
TEST(FileFormat, FormatFollowsTheExtension)
{
    const std::pair<const char *, FileFormat> cases[] = {
        {"/home/t/class.qlb", FileFormat::Older},
        {"/home/t/CLASS.QLB  ", FileFormat::Older},
        {"/home/t/class.QL2 ", FileFormat::Current},
        {"/home/t/class.DAT", FileFormat::Current},
        {"qlb", FileFormat::Older},
        {"b", FileFormat::Current},
    };
    for (const auto &[path, format] : cases)
        EXPECT_EQ(formatForPath(path), format) << path;
}
