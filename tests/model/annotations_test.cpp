// Statuses and comments of marks and reasons of absences: typing, computing, and the block
// after the file's last field that keeps them.

#include "annotationblock.h"
#include "bytewriter.h"
#include "gradebookformat.h"
#include "letterscale.h"
#include "newernotes.h"
#include "samplegradebook.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Three students, two terms of two categories of three assignments, two attendance dates.
Gradebook sample()
{
    return makeSampleGradebook(SampleShape{});
}

CAssignment &markOf(Gradebook &book, int student, int term, int group, int assignment)
{
    return *book.cls.m_arrStudents[size_t(student)].GetAssignment(assignment, group, term);
}

// Every kind of note: each status, comments with and without a status, a long comment in
// several scripts, and reasons for absences.
Gradebook annotated()
{
    Gradebook book = sample();
    markOf(book, 0, 1, 1, 0).SetStatus(MarkStatus::Excused);
    markOf(book, 0, 1, 1, 1).SetStatus(MarkStatus::Missing);
    markOf(book, 1, 1, 2, 2).SetStatus(MarkStatus::Late);
    markOf(book, 1, 1, 2, 2).SetComment("resubmitted");
    markOf(book, 2, 2, 1, 0).SetComment("doctor's note — Ärztin, 医生");
    markOf(book, 2, 2, 2, 1).SetComment(std::string(500, 'c'));
    book.cls.m_arrStudents[0].m_arrAttendance[1].SetReason("dentist");
    book.cls.m_arrStudents[2].m_arrAttendance[0].SetReason("bus late");
    return book;
}

Gradebook reread(const std::string &bytes)
{
    Gradebook book;
    std::string error;
    EXPECT_TRUE(readGradebook(bytes, FileFormat::Current, book, error)) << error;
    return book;
}

std::string readError(const std::string &bytes)
{
    Gradebook book;
    std::string error;
    EXPECT_FALSE(readGradebook(bytes, FileFormat::Current, book, error));
    return error;
}

// Every average of every student: year, terms, categories.
std::vector<float> everyAverage(Gradebook book)
{
    std::vector<float> averages;
    CClass &cls = book.cls;
    for (const CStudent &student : cls.m_arrStudents) {
        averages.push_back(student.GetYearAverage(cls));
        for (int t = 1; t < cls.GetTermCount(); ++t) {
            averages.push_back(student.GetTermAverage(cls, t));
            cls.m_nCurrentTerm = t;
            for (int g = 1; g < cls.GetGroupCount(); ++g)
                averages.push_back(*student.GetCellValue(3, cls, static_cast<short>(g)));
        }
    }
    return averages;
}

} // namespace

TEST(Annotations, TypingSetsAndEndsStatuses)
{
    struct Case {
        MarkStatus before;
        std::string typed;
        MarkStatus status;
        int entered;
        float mark;
    };
    const Case cases[] = {
        {MarkStatus::None, "ex", MarkStatus::Excused, 0, 7.0f},
        {MarkStatus::None, " EX ", MarkStatus::Excused, 0, 7.0f},
        {MarkStatus::None, "Ex", MarkStatus::Excused, 0, 7.0f},
        {MarkStatus::None, "m", MarkStatus::Missing, 1, 0.0f},
        {MarkStatus::Late, "M", MarkStatus::Missing, 1, 0.0f},
        {MarkStatus::Excused, "8", MarkStatus::None, 1, 8.0f},
        {MarkStatus::Missing, "8", MarkStatus::None, 1, 8.0f},
        {MarkStatus::Late, "8", MarkStatus::Late, 1, 8.0f}, // Late stays until cleared
        {MarkStatus::Excused, "*", MarkStatus::None, 0, 7.0f},
        {MarkStatus::Late, "*", MarkStatus::Late, 0, 7.0f},
    };
    for (const Case &c : cases) {
        CAssignment mark(7, true);
        mark.SetStatus(c.before);
        mark.SetComment("kept");
        if (c.before == MarkStatus::Excused || c.before == MarkStatus::Missing)
            mark.m_fMark = 7.0f;
        ASSERT_TRUE(CAssignment::IsMarkText(c.typed)) << c.typed;
        mark.SetText(c.typed);
        EXPECT_EQ(mark.GetStatus(), c.status) << c.typed;
        EXPECT_EQ(mark.m_bEntered, c.entered) << c.typed;
        if (c.entered) {
            EXPECT_EQ(mark.m_fMark, c.mark) << c.typed;
        }
        EXPECT_EQ(mark.GetComment(), "kept") << c.typed;
    }
    for (const char *typo : {"exc", "mm", "e x", "missing"})
        EXPECT_FALSE(CAssignment::IsMarkText(typo)) << typo;
}

TEST(Annotations, ClearingAMarkKeepsWhatIsNotAMark)
{
    // Clear Fields and the drops take the mark: Missing goes with its 0, the rest stays.
    const std::pair<MarkStatus, MarkStatus> cases[] = {
        {MarkStatus::Missing, MarkStatus::None},
        {MarkStatus::Excused, MarkStatus::Excused},
        {MarkStatus::Late, MarkStatus::Late},
    };
    for (const auto &[before, after] : cases) {
        CAssignment mark(7, true);
        mark.SetStatus(before);
        mark.SetComment("note");
        mark.ClearMark();
        EXPECT_EQ(mark.m_bEntered, 0);
        EXPECT_EQ(mark.GetStatus(), after);
        EXPECT_EQ(mark.GetComment(), "note");
    }
    CAssignment missing;
    missing.SetStatus(MarkStatus::Missing);
    missing.SetStatus(MarkStatus::None); // taking Missing away leaves no mark
    EXPECT_EQ(missing.m_bEntered, 0);
    EXPECT_FALSE(missing.HasNote());
}

TEST(Annotations, ExcusedCountsNowhereAndMissingAsZero)
{
    Gradebook book = sample();
    Gradebook typed = book;
    markOf(book, 0, 1, 1, 0).SetStatus(MarkStatus::Excused);
    markOf(book, 0, 1, 1, 1).SetStatus(MarkStatus::Missing);
    markOf(typed, 0, 1, 1, 0).SetText("*");
    markOf(typed, 0, 1, 1, 1).SetText("0");
    EXPECT_EQ(everyAverage(book), everyAverage(typed));

    CClass &cls = book.cls;
    cls.m_nCurrentTerm = 1;
    const LetterScale scale;
    const CStudent &student = cls.m_arrStudents[0];
    EXPECT_EQ(student.GetShownCellText(4, cls, 1, true, false, scale), "EX");
    EXPECT_EQ(student.GetShownCellText(5, cls, 1, true, true, scale), "M");
    EXPECT_EQ(student.GetCellText(4, cls, 1, true, false, scale), "*");
    EXPECT_EQ(student.GetCellText(5, cls, 1, true, false, scale), "0.0");
    // The drop of the lowest mark takes the missing 0 and its status, not the excused one.
    CStudent &dropped = cls.m_arrStudents[0];
    dropped.DropLowest(1, cls);
    EXPECT_EQ(markOf(book, 0, 1, 1, 1).m_bEntered, 0);
    EXPECT_EQ(markOf(book, 0, 1, 1, 1).GetStatus(), MarkStatus::None);
    EXPECT_EQ(markOf(book, 0, 1, 1, 0).GetStatus(), MarkStatus::Excused);
}

TEST(Annotations, EveryNoteSurvivesSaveAndReopen)
{
    const Gradebook book = annotated();
    const std::string bytes = writeGradebook(book);
    Gradebook back = reread(bytes);
    EXPECT_EQ(writeGradebook(back), bytes);
    EXPECT_EQ(markOf(back, 0, 1, 1, 0).GetStatus(), MarkStatus::Excused);
    EXPECT_EQ(markOf(back, 0, 1, 1, 1).GetStatus(), MarkStatus::Missing);
    EXPECT_EQ(markOf(back, 1, 1, 2, 2).GetStatus(), MarkStatus::Late);
    EXPECT_EQ(markOf(back, 1, 1, 2, 2).GetComment(), "resubmitted");
    EXPECT_EQ(markOf(back, 2, 2, 1, 0).GetComment(), "doctor's note — Ärztin, 医生");
    EXPECT_EQ(markOf(back, 2, 2, 2, 1).GetComment(), std::string(500, 'c'));
    EXPECT_EQ(back.cls.m_arrStudents[0].m_arrAttendance[1].GetReason(), "dentist");
    EXPECT_EQ(back.cls.m_arrStudents[2].m_arrAttendance[0].GetReason(), "bus late");
    EXPECT_EQ(back.cls.m_arrStudents[0].m_arrAttendance[0].GetReason(), "");
}

TEST(Annotations, AClassWithoutNotesIsWrittenAsBefore)
{
    Gradebook book = sample();
    const std::string plain = writeGradebook(book);
    EXPECT_EQ(plain.find(annotations::tag), std::string::npos);
    // Notes set and taken away again leave nothing behind.
    markOf(book, 1, 1, 1, 1).SetComment("gone");
    markOf(book, 1, 1, 1, 2).SetStatus(MarkStatus::Late);
    book.cls.m_arrStudents[0].m_arrAttendance[0].SetReason("gone");
    EXPECT_NE(writeGradebook(book), plain);
    markOf(book, 1, 1, 1, 1).SetComment("");
    markOf(book, 1, 1, 1, 2).SetStatus(MarkStatus::None);
    book.cls.m_arrStudents[0].m_arrAttendance[0].SetReason("");
    EXPECT_EQ(writeGradebook(book), plain);
}

TEST(Annotations, AReaderThatStopsAtTheLastFieldComputesTheSameAverages)
{
    const Gradebook book = annotated();
    const std::string bytes = writeGradebook(book);
    const size_t block = bytes.rfind(annotations::tag);
    ASSERT_NE(block, std::string::npos);
    // The bytes before the block are a whole file of the layout without notes.
    const Gradebook older = reread(bytes.substr(0, block));
    EXPECT_EQ(everyAverage(older), everyAverage(book));
    EXPECT_EQ(markOf(const_cast<Gradebook &>(older), 0, 1, 1, 0).m_bEntered, 0);
    EXPECT_EQ(markOf(const_cast<Gradebook &>(older), 0, 1, 1, 1).m_bEntered, 1);
    EXPECT_EQ(markOf(const_cast<Gradebook &>(older), 0, 1, 1, 1).m_fMark, 0.0f);
}

namespace
{
// The file of `book` with a notes block of the given version and contents.
std::string withBlock(const Gradebook &book, uint16_t version, const std::string &contents)
{
    ByteWriter out;
    out.writeBytes(writeGradebook(book));
    out.writeBytes(annotations::tag);
    out.writeWord(version);
    out.writeInt(static_cast<int32_t>(contents.size()));
    out.writeBytes(contents);
    return out.takeBytes();
}

// One mark note record and no reasons, or no notes and one reason record.
std::string oneNote(int s, int t, int g, int a, uint8_t status, const std::string &comment)
{
    ByteWriter out;
    out.writeInt(1);
    for (int index : {s, t, g, a})
        out.writeInt(index);
    out.writeByte(status);
    out.writeText(comment);
    out.writeInt(0);
    return out.takeBytes();
}
std::string oneReason(int s, int d, const std::string &reason)
{
    ByteWriter out;
    out.writeInt(0);
    out.writeInt(1);
    out.writeInt(s);
    out.writeInt(d);
    out.writeText(reason);
    return out.takeBytes();
}
} // namespace

TEST(Annotations, ADamagedBlockIsRefused)
{
    const Gradebook book = sample(); // student 0's mark (1,1,0) is entered
    const std::string file = writeGradebook(book);
    const std::string note = oneNote(0, 1, 1, 0, 3, "late");
    std::string twoNotes = oneNote(0, 1, 1, 0, 3, "a");
    twoNotes = twoNotes.substr(0, twoNotes.size() - 4); // without the reasons' count
    twoNotes.replace(0, 4, std::string("\x02\0\0\0", 4));
    twoNotes += oneNote(0, 1, 1, 0, 3, "b").substr(4); // the same mark twice
    struct Case {
        const char *what;
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"anything else after the last field", file + "junk", "goes on after its last field"},
        {"a cut tag", file + "QLA", "goes on after its last field"},
        {"a cut header", file + "QLAN\x01", "cut short"},
        {"a length past the end", withBlock(book, 1, note).substr(0, file.size() + 20),
         "version or length"},
        {"version 0", withBlock(book, 0, note), "version or length"},
        {"a student beyond the class", withBlock(book, 1, oneNote(3, 1, 1, 0, 3, "")),
         "does not have"},
        {"a negative assignment", withBlock(book, 1, oneNote(0, 1, 1, -1, 3, "")), "does not have"},
        {"an assignment beyond the category", withBlock(book, 1, oneNote(0, 1, 1, 3, 3, "")),
         "does not have"},
        {"a term beyond the class", withBlock(book, 1, oneNote(0, 3, 1, 0, 3, "")),
         "does not have"},
        {"an unknown status", withBlock(book, 1, oneNote(0, 1, 1, 0, 4, "")), "unknown status"},
        {"an empty note", withBlock(book, 1, oneNote(0, 1, 1, 0, 0, "")), "empty"},
        {"an entered excused mark", withBlock(book, 1, oneNote(0, 1, 1, 0, 1, "")),
         "excused mark is entered"},
        {"a missing mark that is no 0", withBlock(book, 1, oneNote(0, 1, 1, 0, 2, "")),
         "not an entered 0"},
        {"a long comment", withBlock(book, 1, oneNote(0, 1, 1, 0, 0, std::string(2001, 'x'))),
         "longer than"},
        {"a mark twice", withBlock(book, 1, twoNotes), "out of order"},
        {"a date beyond the class", withBlock(book, 1, oneReason(0, 2, "ill")), "attendance entry"},
        {"an empty reason", withBlock(book, 1, oneReason(0, 1, "")), "reason is empty"},
        {"a record after the last", withBlock(book, 1, note + "x"), "after its last record"},
        {"a count past the end", withBlock(book, 1, std::string("\x09\0\0\0", 4)), "count"},
    };
    for (const Case &c : cases)
        EXPECT_NE(readError(c.bytes).find(c.error), std::string::npos)
            << c.what << ": " << readError(c.bytes);
}

TEST(Annotations, ANewerBlockIsReadAsFarAsItIsKnown)
{
    const Gradebook book = sample();
    Gradebook back =
        reread(withBlock(book, annotations::version + 1, oneNote(0, 1, 1, 0, 3, "late") + "more"));
    EXPECT_EQ(markOf(back, 0, 1, 1, 0).GetStatus(), MarkStatus::Late);
    EXPECT_EQ(markOf(back, 0, 1, 1, 0).GetComment(), "late");
}

// What a newer version adds to the block (records after this version's, statuses it does not
// know) is written back unchanged: at once, after the marks and notes around it are changed,
// and in a class that keeps no note of this version's at all.
TEST(Annotations, ANewerBlockKeepsWhatThisVersionDoesNotKnow)
{
    const NewerNotesFile newer = newerNotesFile();
    const std::string tail = newer.newerRecords;
    struct Case {
        const char *what;
        std::string bytes;
    };
    const Case cases[] = {
        {"records after this version's and an unknown status", newer.bytes},
        {"only records after this version's",
         withBlock(sample(), annotations::version + 1, oneNote(0, 1, 1, 0, 3, "late") + tail)},
        {"only an unknown status, without a comment",
         withBlock(sample(), annotations::version + 2, oneNote(0, 1, 1, 0, 9, ""))},
        {"no note at all, only records after this version's",
         withBlock(sample(), annotations::version + 1, std::string(8, '\0') + tail)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Gradebook back = reread(c.bytes);
        EXPECT_EQ(writeGradebook(back), c.bytes);
        // Marks, notes and names changed around it: the block keeps its version, what follows
        // the records and the unknown status, which stays with its mark.
        CAssignment &unknown = markOf(back, 0, 1, 1, 0);
        const bool unknownHere = unknown.m_note.get().newerStatus != 0;
        unknown.SetText("4");
        unknown.SetComment("changed");
        markOf(back, 2, 2, 2, 2).SetComment("added");
        back.cls.GetStudent(1).m_strLastName = "Renamed";
        const std::string saved = writeGradebook(back);
        const size_t block = saved.rfind(annotations::tag);
        ASSERT_NE(block, std::string::npos);
        EXPECT_EQ(saved.substr(block + 4, 2), c.bytes.substr(c.bytes.rfind("QLAN") + 4, 2));
        const bool withTail = c.bytes.size() >= tail.size() &&
                              c.bytes.compare(c.bytes.size() - tail.size(), tail.size(), tail) == 0;
        EXPECT_EQ(saved.compare(saved.size() - tail.size(), tail.size(), tail) == 0, withTail);
        Gradebook again = reread(saved);
        EXPECT_EQ(markOf(again, 0, 1, 1, 0).GetComment(), "changed");
        EXPECT_EQ(markOf(again, 0, 1, 1, 0).m_note.get().newerStatus, unknownHere ? 9 : 0);
        EXPECT_EQ(markOf(again, 2, 2, 2, 2).GetComment(), "added");
        EXPECT_EQ(writeGradebook(again), saved);
    }

    // The mark with the newer status: its comment is read, and the status the teacher chooses
    // takes the unknown one's place.
    Gradebook back = reread(newer.bytes);
    CAssignment &mark = markOf(back, 1, 1, 2, 1);
    EXPECT_EQ(mark.GetStatus(), MarkStatus::None);
    EXPECT_EQ(mark.GetComment(), "only the newer version knows");
    EXPECT_EQ(mark.m_note.get().newerStatus, 7);
    mark.SetStatus(MarkStatus::Late);
    EXPECT_EQ(reread(writeGradebook(back)).cls.GetStudent(1).GetAssignment(1, 2, 1)->GetStatus(),
              MarkStatus::Late);
    EXPECT_EQ(markOf(back, 1, 1, 2, 1).m_note.get().newerStatus, 0);
}

// Errors name the byte of the file, also inside the notes block, after the version number.
TEST(Annotations, ErrorsNameTheByteOfTheFile)
{
    const Gradebook book = sample();
    const std::string file = writeGradebook(book);
    struct Case {
        const char *what;
        std::string bytes;
        size_t at;
    };
    const Case cases[] = {
        // The version (2 bytes), the course ID "0" (2), the class name's length byte.
        {"a text cut short", file.substr(0, 7), 5},
        // The tag, version and length (10 bytes), then the count.
        {"a count past the end of the block", withBlock(book, 1, std::string("\x09\0\0\0", 4)),
         file.size() + 10},
        {"anything else after the last field", file + "junk", file.size()},
        {"a record after the last", withBlock(book, 1, oneNote(0, 1, 1, 0, 3, "late") + "x"),
         file.size() + 10 + oneNote(0, 1, 1, 0, 3, "late").size()},
    };
    for (const Case &c : cases) {
        const std::string error = readError(c.bytes);
        EXPECT_NE(error.find("(at byte " + std::to_string(c.at) + ")"), std::string::npos)
            << c.what << ": " << error;
    }
}
