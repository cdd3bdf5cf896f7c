/*
 * Turns the notes of a class into one tagged block of bytes and back. Writing walks the class in
 * index order and puts out the marks' notes, the absence reasons, the scale and last whatever was
 * kept from a newer version. Reading checks tag, version and length, then runs one BlockReader
 * over the same lists in the same order, each step going on where the one before stopped. Records
 * find their place by index alone, so the students, their terms, groups, assignments and
 * attendance must be in the class before `read` is called.
 */
#include "annotationblock.h"

#include "bytereader.h"
#include "bytewriter.h"
#include "cclass.h"
#include "gradingscaleblock.h"
#include "textcodec.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace annotations
{
namespace
{

// The fewest bytes a mark's record takes: 16 for the four indices, 1 for the status and 1 for the
// shortest text, 18 in all.
constexpr size_t markRecordBytes = 4 * 4 + 1 + 1;
constexpr size_t reasonRecordBytes = 2 * 4 + 1;

// Visits in ascending (student, term, group, assignment) order, which readNotes insists on; a
// change of the loops' nesting would make written blocks unreadable.
template <typename Visit> void forEachNote(const CClass &cls, Visit visit)
{
    for (size_t s = 0; s < cls.m_arrStudents.size(); ++s) {
        const CStudent &student = cls.m_arrStudents[s];
        for (size_t t = 0; t < student.m_arrTerms.size(); ++t)
            for (size_t g = 0; g < student.m_arrTerms[t].m_arrGroups.size(); ++g) {
                const auto &marks = student.m_arrTerms[t].m_arrGroups[g].m_arrAssignments;
                for (size_t a = 0; a < marks.size(); ++a)
                    if (hasNote(marks[a]))
                        visit(std::array<size_t, 4>{s, t, g, a}, marks[a]);
            }
    }
}

template <typename Visit> void forEachReason(const CClass &cls, Visit visit)
{
    for (size_t s = 0; s < cls.m_arrStudents.size(); ++s) {
        const auto &entries = cls.m_arrStudents[s].m_arrAttendance;
        for (size_t d = 0; d < entries.size(); ++d)
            if (hasNote(entries[d]))
                visit(s, d, entries[d].GetReason());
    }
}

std::string writeContents(const CClass &cls)
{
    ByteWriter out;
    // The counts stand before their records, so each list is walked twice, through the same
    // visitor and so with the same test for a note.
    int notes = 0, reasons = 0;
    forEachNote(cls, [&](auto, const CAssignment &) { ++notes; });
    forEachReason(cls, [&](size_t, size_t, const std::string &) { ++reasons; });
    out.writeInt(notes);
    forEachNote(cls, [&](const std::array<size_t, 4> &at, const CAssignment &mark) {
        for (size_t index : at)
            out.writeInt(static_cast<int32_t>(index));
        const MarkNote &note = mark.m_note.get();
        // A status kept from a newer version goes out as the byte it came in as; note.status is
        // just None then.
        out.writeByte(note.newerStatus != 0 ? note.newerStatus : static_cast<uint8_t>(note.status));
        out.writeText(mark.GetComment());
    });
    out.writeInt(reasons);
    forEachReason(cls, [&](size_t s, size_t d, const std::string &reason) {
        out.writeInt(static_cast<int32_t>(s));
        out.writeInt(static_cast<int32_t>(d));
        out.writeText(reason);
    });
    if (!cls.m_scale.isLetters())
        gradingscaleblock::write(out, cls.m_scale);
    out.writeBytes(cls.m_newerNotes.records);
    return out.takeBytes();
}

// Reads the records; every failure names what is wrong.
class BlockReader
{
public:
    // `newer`: the block is of a newer version, which may use statuses this one does not know.
    BlockReader(std::string_view contents, size_t offset, bool newer, CClass &cls)
        : m_in(contents, offset), m_cls(cls), m_newer(newer), m_start(offset)
    {
    }

    bool readNotes()
    {
        const int count = m_in.readCount(markRecordBytes);
        // Starts below every valid index, so that {0, 0, 0, 0} may come first. Arrays compare from
        // the left: {0, 1, 0, 2} may follow {0, 0, 3, 5}, while a repeat of {0, 1, 0, 2} is
        // refused, so no mark gets two notes.
        std::array<int, 4> previous{-1, -1, -1, -1};
        for (int i = 0; i < count && m_in.ok(); ++i) {
            std::array<int, 4> at{};
            for (int &index : at)
                index = m_in.readInt();
            const uint8_t status = m_in.readByte();
            std::string comment;
            // Also catches a record cut short in its indices or status, before any of them is
            // used.
            if (!readNote(comment))
                return false;
            if (at <= previous)
                return fail("the marks' notes are out of order");
            previous = at;
            CAssignment *mark = markAt(at);
            if (!mark)
                return fail("a note names a mark the class does not have");
            if (!storeNote(*mark, status, std::move(comment)))
                return false;
        }
        return m_in.ok() || fail(m_in.error());
    }

    bool readReasons()
    {
        const int count = m_in.readCount(reasonRecordBytes);
        std::pair<int, int> previous{-1, -1};
        for (int i = 0; i < count && m_in.ok(); ++i) {
            // Braces evaluate from left to right, so the student is read before the date; a call
            // with parentheses would not promise that.
            const std::pair<int, int> at{m_in.readInt(), m_in.readInt()};
            std::string reason;
            if (!readNote(reason))
                return false;
            if (at <= previous)
                return fail("the absence reasons are out of order");
            previous = at;
            const auto &students = m_cls.m_arrStudents;
            // The date must exist both in the student's own entries and in the class's list of
            // dates.
            if (at.first < 0 || size_t(at.first) >= students.size() || at.second < 0 ||
                size_t(at.second) >= students[size_t(at.first)].m_arrAttendance.size() ||
                size_t(at.second) >= m_cls.m_arrAttendDates.size())
                return fail("a reason names an attendance entry the class does not have");
            if (reason.empty())
                return fail("an absence reason is empty");
            m_cls.m_arrStudents[size_t(at.first)].m_arrAttendance[size_t(at.second)].SetReason(
                std::move(reason));
        }
        return m_in.ok() || fail(m_in.error());
    }

    // The grading scale record, where one follows the lists.
    bool readScale(std::string_view contents)
    {
        const std::string_view rest = contents.substr(m_in.position());
        if (!gradingscaleblock::startsRecord(rest))
            return true;
        size_t used = 0;
        std::string error;
        if (!gradingscaleblock::read(rest, m_start + m_in.position(), m_cls.m_scale, used, error))
            return fail(error);
        // The scale was read from a view of its own; m_in has to step over the same bytes for
        // remaining() and position() to be right afterwards.
        m_in.readBytes(used);
        return true;
    }

    size_t remaining() const { return m_in.remaining(); }
    size_t position() const { return m_in.position(); }
    const std::string &error() const { return m_error; }

private:
    // Keeps the first failure, the one nearest the cause, and returns false so that callers can
    // report and leave in one statement.
    bool fail(const std::string &what)
    {
        if (m_error.empty())
            m_error = what;
        return false;
    }

    bool readNote(std::string &into)
    {
        const std::string_view bytes = m_in.readTextBytes();
        if (!m_in.ok())
            return fail(m_in.error());
        // Measured as it will be written again: older encodings grow when they become UTF-8.
        into = bytes.size() > maxNoteBytes ? std::string(bytes) : decodeStoredText(bytes);
        // Catches both the text that was too long as stored, copied undecoded, and the one that
        // grew past the limit in decoding.
        if (into.size() > maxNoteBytes)
            return fail("a comment or reason is longer than " + std::to_string(maxNoteBytes) +
                        " bytes");
        return true;
    }

    // Checks each index before the next level is reached through it; null when one is out of
    // range. The pointer holds while the class's lists keep their size.
    CAssignment *markAt(const std::array<int, 4> &at)
    {
        const auto [s, t, g, a] = at;
        if (s < 0 || t < 0 || g < 0 || a < 0 || size_t(s) >= m_cls.m_arrStudents.size())
            return nullptr;
        CStudent &student = m_cls.m_arrStudents[size_t(s)];
        if (size_t(t) >= student.m_arrTerms.size())
            return nullptr;
        auto &groups = student.m_arrTerms[size_t(t)].m_arrGroups;
        if (size_t(g) >= groups.size() || size_t(a) >= groups[size_t(g)].m_arrAssignments.size())
            return nullptr;
        return &groups[size_t(g)].m_arrAssignments[size_t(a)];
    }

    // The status must agree with the mark it is kept beside: an excused mark is not entered,
    // a missing one is an entered 0. A status that a newer version's block has and this
    // version does not know is kept as it is, with the mark as it is: only that version knows
    // what fits it.
    bool storeNote(CAssignment &mark, uint8_t status, std::string comment)
    {
        if (status > static_cast<uint8_t>(MarkStatus::Late)) {
            if (!m_newer)
                return fail("a mark has an unknown status " + std::to_string(status));
            // The third value is newerStatus, which writeContents puts before the status. An empty
            // comment is accepted here, as the status alone is worth keeping.
            mark.m_note.set({MarkStatus::None, std::move(comment), status});
            return true;
        }
        const auto kind = static_cast<MarkStatus>(status);
        if (kind == MarkStatus::None && comment.empty())
            return fail("a mark's note is empty");
        if (!mark.AgreesWith(kind))
            return fail(kind == MarkStatus::Excused ? "an excused mark is entered"
                                                    : "a missing mark is not an entered 0");
        mark.m_note.set({kind, std::move(comment)});
        return true;
    }

    ByteReader m_in;
    CClass &m_cls;
    bool m_newer;
    // The file offset of the contents' first byte, for errors in the scale record.
    size_t m_start;
    std::string m_error;
};

} // namespace

void write(ByteWriter &out, const CClass &cls)
{
    // Built first, because the length goes before the contents.
    const std::string contents = writeContents(cls);
    out.writeBytes(tag);
    // Without a scale the block is what version 1 wrote.
    const uint16_t written = cls.m_scale.isLetters() ? 1 : static_cast<uint16_t>(version);
    // Kept records need their own version number to be read again: letters with notes kept from
    // version 3 give max(1, 3) = 3.
    out.writeWord(std::max(written, cls.m_newerNotes.version));
    out.writeInt(static_cast<int32_t>(contents.size()));
    out.writeBytes(contents);
}

// `notes` is what the caller found by asking hasNote; the class's records are not searched here.
bool needed(const CClass &cls, bool notes)
{
    return notes || !cls.m_scale.isLetters() || cls.m_newerNotes.version > version;
}

bool startsBlock(std::string_view bytes)
{
    return bytes.substr(0, tag.size()) == tag;
}

// Notes go into `cls` as they are read, so after a failure it may already hold the earlier ones.
bool read(std::string_view bytes, size_t offset, CClass &cls, std::string &error)
{
    // substr throws for a start past the end, so the start is held to the size; bytes shorter than
    // the tag leave an empty header, which fails below.
    ByteReader header(bytes.substr(std::min(bytes.size(), tag.size())), offset + tag.size());
    const uint16_t blockVersion = header.readWord();
    const int32_t length = header.readInt();
    if (!startsBlock(bytes) || !header.ok()) {
        error = "the notes block is cut short";
        return false;
    }
    if (blockVersion < 1 || length < 0 || size_t(length) != header.remaining()) {
        error = "the notes block's version or length is wrong";
        return false;
    }
    // The tag, WORD and int take 4 + 2 + 4 = 10 bytes: a block of 50 bytes has length 40 and
    // contents at 10, or at file byte 1010 when `offset` is 1000.
    const size_t contentsAt = bytes.size() - size_t(length);
    BlockReader reader(bytes.substr(contentsAt), offset + contentsAt, blockVersion > version, cls);
    // The order is that of the file, and the first failure stops the rest. In a version 1 block a
    // scale record is not looked for and counts as surplus bytes.
    if (!reader.readNotes() || !reader.readReasons() ||
        (blockVersion >= 2 && !reader.readScale(bytes.substr(contentsAt)))) {
        error = "the notes block is damaged: " + reader.error();
        return false;
    }
    // A newer version may add records after these, kept as they are; this one ends here.
    if (blockVersion <= version) {
        if (reader.remaining() == 0)
            return true;
        error = "the notes block goes on after its last record (at byte " +
                std::to_string(offset + contentsAt + reader.position()) + ")";
        return false;
    }
    // Set even when no bytes are left over: the version alone makes `needed` true and is written
    // again.
    cls.m_newerNotes = {blockVersion, std::string(bytes.substr(contentsAt + reader.position()))};
    return true;
}

} // namespace annotations
