/*
 * Turns a range of assignment columns, or the student list, into bytes and back. The bytes open
 * with a kind; for assignments the span, the student count, the definitions, the marks and last
 * the notes follow. Marks carry no position of their own, so writer and reader must walk them in
 * the same order, student by student and column by column. Notes point back to marks by position,
 * which is why the marks have to be in place before the notes are read. Reading fills a local
 * block and hands it over once the whole input has been accepted.
 */
#include "clipboardstream.h"

#include "annotationblock.h"
#include "bytereader.h"
#include "bytewriter.h"
#include "cclass.h"
#include "gradebook.h"
#include "gradebookformat.h"
#include "textcodec.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
// An empty text counts as blank too, since the search then finds nothing.
bool blank(const std::string &text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Definitions are written and read in the current layout, whatever file either window came
// from: both sides then agree on every field.
constexpr int streamVersion = Gradebook::currentVersion;
// One mark is an int and a float, 4 + 4 bytes.
constexpr size_t markBytes = 8;
// The least a note can take: student, column, the status byte and one byte for the comment text. A
// larger value would refuse valid short notes.
constexpr size_t noteBytes = 4 + 4 + 1 + 1;

// The copied marks' notes: the tag, their count, then student, column, status and comment.
void writeNotes(ByteWriter &out, const std::vector<std::pair<std::array<int, 2>, MarkNote>> &notes)
{
    // Without notes not even the tag is written, so the block ends with its last mark. The reader
    // takes a missing tag as no notes.
    if (notes.empty())
        return;
    out.writeBytes(annotations::tag);
    out.writeInt(static_cast<int32_t>(notes.size()));
    for (const auto &[at, note] : notes) {
        out.writeInt(at[0]);
        out.writeInt(at[1]);
        out.writeByte(static_cast<uint8_t>(note.status));
        out.writeText(note.comment);
    }
}

// As in the file: in the order of the marks, each mark at most once.
bool readNotes(ByteReader &in, ClipboardBlock &block, std::string &error)
{
    const int count = in.readCount(noteBytes);
    // Lies below every position that passes the range check, so a first note at (0, 0) is
    // accepted.
    std::pair<int, int> previous{-1, -1};
    for (int i = 0; i < count && in.ok(); ++i) {
        const int student = in.readInt(), column = in.readInt();
        const uint8_t status = in.readByte();
        const std::string_view comment = in.readTextBytes();
        if (!in.ok())
            break;
        // An overlong comment is not decoded; the check below refuses it by its stored size. The
        // decoded text is measured as well, as its length need not equal that of the stored bytes.
        const std::string text = comment.size() > maxNoteBytes ? "" : decodeStoredText(comment);
        // The positions must be checked before they index the marks further down. A note with
        // status 0 and no text says nothing and is refused.
        if (student < 0 || size_t(student) >= block.marks.size() || column < 0 ||
            size_t(column) >= block.definitions.size() ||
            status > static_cast<uint8_t>(MarkStatus::Late) || comment.size() > maxNoteBytes ||
            text.size() > maxNoteBytes || (status == 0 && text.empty())) {
            error = "a copied mark's note does not fit the marks";
            return false;
        }
        // Pairs compare by student first, then by column: (1, 0) may follow (0, 2), but a second
        // (1, 0) or a later (0, 3) is refused. This rules out duplicates as well as disorder.
        if (std::pair(student, column) <= previous) {
            error = "the copied marks' notes are out of order";
            return false;
        }
        previous = {student, column};
        CAssignment &mark = block.marks[size_t(student)][size_t(column)];
        const auto kind = static_cast<MarkStatus>(status);
        // The status goes with its value: excused not entered, missing an entered 0.
        if (!mark.AgreesWith(kind)) {
            error = "a copied mark's status contradicts its value";
            return false;
        }
        mark.m_note.set({kind, text});
    }
    if (!in.ok())
        error = in.error();
    return in.ok();
}
} // namespace

// The caller names a term and category the class has and a range with first <= last inside that
// category, as these are used directly as indexes.
std::string encodeAssignments(const CClass &cls, int term, int group, int first, int last)
{
    ByteWriter out;
    out.writeInt(ClipboardBlock::Assignments);
    // The span is one less than the number of columns: for columns 2 to 4 it is 2, and the reader
    // adds the 1 again.
    out.writeInt(last - first);
    out.writeInt(cls.GetStudentCount());
    const CTermDefinition *termDef = cls.GetTermDefinition(term);
    const CGroupDefinition &groupDef = termDef->m_arrGroups[static_cast<size_t>(group)];
    for (int a = first; a <= last; ++a)
        writeAssignDefinitionRecord(out, groupDef.m_arrAssignments[static_cast<size_t>(a)]);
    // Gathered while the marks are written, because the notes must come after the last mark. Their
    // columns count from `first`: in a copy of columns 2 to 4, a note on column 4 is stored with
    // column 2.
    std::vector<std::pair<std::array<int, 2>, MarkNote>> notes;
    for (int s = 0; s < cls.GetStudentCount(); ++s)
        for (int a = first; a <= last; ++a) {
            // A student who lacks the mark still gets a record, not entered and -1. Leaving it out
            // would shift every later mark by one place.
            const CAssignment *mark = cls.GetStudent(s).GetAssignment(a, group, term);
            out.writeInt(mark ? mark->m_bEntered : 0);
            out.writeFloat(mark ? mark->m_fMark : -1.0f);
            // A status only a newer version knows stays behind: what is left of the note
            // goes along if anything is.
            if (mark && (mark->GetStatus() != MarkStatus::None || !mark->GetComment().empty()))
                notes.push_back({{s, a - first}, mark->m_note.get()});
        }
    writeNotes(out, notes);
    return out.takeBytes();
}

// As the span is absent, readClipboardBlock reports an error for these bytes and leaves its output
// as it was.
std::string encodeNoAssignments()
{
    ByteWriter out;
    out.writeInt(ClipboardBlock::Assignments);
    return out.takeBytes();
}

std::string encodeStudents(const CClass &cls)
{
    ByteWriter out;
    out.writeInt(ClipboardBlock::Students);
    // A student without a name is not copied: a paste, as an import, adds named ones only.
    const auto named = [](const CStudent &student) {
        return !blank(student.m_strFirstName) || !blank(student.m_strLastName);
    };
    // Counted with the same test that skips students below; the reader relies on this number to
    // know how many triples of texts follow.
    out.writeInt(static_cast<int32_t>(
        std::count_if(cls.m_arrStudents.begin(), cls.m_arrStudents.end(), named)));
    for (const CStudent &student : cls.m_arrStudents) {
        if (!named(student))
            continue;
        out.writeText(student.m_strID);
        out.writeText(student.m_strFirstName);
        out.writeText(student.m_strLastName);
    }
    return out.takeBytes();
}

// `out` is assigned in the last step alone, so a failed read leaves the caller's block unchanged.
bool readClipboardBlock(std::string_view bytes, ClipboardBlock &out, std::string &error)
{
    ByteReader in(bytes);
    ClipboardBlock block;
    block.kind = in.readInt();
    auto text = [&](std::string &into) { into = decodeStoredText(in.readTextBytes()); };
    // The reader's state is tested along with the kind, so that a failed read cannot pass for a
    // valid one.
    if (in.ok() && block.kind == ClipboardBlock::Students) {
        // A student takes at least three bytes, one for each text.
        const int count = in.readCount(3);
        block.students.resize(static_cast<size_t>(count));
        for (ClipboardBlock::Student &s : block.students) {
            text(s.id);
            text(s.firstName);
            text(s.lastName);
            // As a class list's import: a student is added with a name only.
            if (in.ok() && blank(s.firstName) && blank(s.lastName)) {
                error = "a copied student has no name";
                return false;
            }
        }
    } else if (in.ok() && block.kind == ClipboardBlock::Assignments) {
        const int span = in.readInt();
        block.sourceStudents = in.readInt();
        if (!in.ok()) {
            error = in.error();
            return false;
        }
        // span + 1 definitions, then students × (span + 1) marks of 8 bytes.
        const size_t remaining = in.remaining();
        // Runs before anything is sized by these numbers. The negative tests come first because
        // the casts would turn a negative into a huge count. Dividing the remaining bytes avoids a
        // product that could overflow: 30 students with span 2 make 90 marks, which need 720
        // bytes.
        if (in.ok() &&
            (span < 0 || block.sourceStudents < 0 ||
             static_cast<size_t>(span) + 1 > remaining / minAssignDefinitionBytes(streamVersion) ||
             static_cast<unsigned long long>(block.sourceStudents) *
                     (static_cast<unsigned long long>(span) + 1) >
                 remaining / markBytes)) {
            error = "the copied assignments do not fit the data";
            return false;
        }
        block.definitions.resize(static_cast<size_t>(span) + 1);
        for (CAssignDefinition &definition : block.definitions)
            readAssignDefinitionRecord(in, streamVersion, definition);
        // Checked again because the definitions have used up part of the bytes the first check
        // counted. If a definition failed to read, this is passed over, but the first check still
        // bounds the sizes below and the failure is reported at the end.
        if (in.ok() && static_cast<unsigned long long>(block.sourceStudents) *
                               (static_cast<unsigned long long>(span) + 1) >
                           in.remaining() / markBytes) {
            error = "the copied marks do not fit the data";
            return false;
        }
        block.marks.resize(static_cast<size_t>(block.sourceStudents));
        for (std::vector<CAssignment> &row : block.marks) {
            row.resize(static_cast<size_t>(span) + 1);
            for (CAssignment &mark : row) {
                mark.m_bEntered = in.readInt();
                mark.m_fMark = in.readFloat();
            }
        }
        // The second reader starts behind the tag and is given its offset in the whole block.
        // Anything else after the marks stays unread and is refused by the check for leftover
        // bytes.
        const size_t restAt = in.position();
        const std::string_view rest = bytes.substr(restAt);
        if (in.ok() && annotations::startsBlock(rest)) {
            in = ByteReader(rest.substr(annotations::tag.size()), restAt + annotations::tag.size());
            if (!readNotes(in, block, error))
                return false;
        }
    } else if (in.ok()) {
        error = "unknown kind " + std::to_string(block.kind);
        return false;
    }
    // Catches a failed read in the loops above, which run on without testing each value.
    if (!in.ok()) {
        error = in.error();
        return false;
    }
    // As in the file: nothing but the notes may follow the marks, nothing at all the rest.
    if (in.remaining() != 0) {
        // Both readers end where `bytes` ends, so the total less the remainder is the position
        // whichever one is in use.
        error = "the copied data go on after their end (at byte " +
                std::to_string(bytes.size() - in.remaining()) + ")";
        return false;
    }
    out = std::move(block);
    return true;
}
