#include "clipboardstream.h"

#include "bytereader.h"
#include "bytewriter.h"
#include "cclass.h"
#include "gradebook.h"
#include "gradebookformat.h"
#include "textcodec.h"

namespace
{
// Definitions are written and read in the current layout, whatever file either window came
// from: both sides then agree on every field.
constexpr int streamVersion = Gradebook::currentVersion;
constexpr size_t markBytes = 8;
} // namespace

std::string encodeAssignments(const CClass &cls, int term, int group, int first, int last)
{
    ByteWriter out;
    out.writeInt(ClipboardBlock::Assignments);
    out.writeInt(last - first);
    out.writeInt(cls.GetStudentCount());
    const CTermDefinition *termDef = cls.GetTermDefinition(term);
    const CGroupDefinition &groupDef = termDef->m_arrGroups[static_cast<size_t>(group)];
    for (int a = first; a <= last; ++a)
        writeAssignDefinitionRecord(out, groupDef.m_arrAssignments[static_cast<size_t>(a)]);
    for (const CStudent &student : cls.m_arrStudents)
        for (int a = first; a <= last; ++a) {
            const CAssignment *mark = student.GetAssignment(a, group, term);
            out.writeInt(mark ? mark->m_bEntered : 0);
            out.writeFloat(mark ? mark->m_fMark : -1.0f);
        }
    return out.takeBytes();
}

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
    out.writeInt(cls.GetStudentCount());
    for (const CStudent &student : cls.m_arrStudents) {
        out.writeText(student.m_strID);
        out.writeText(student.m_strFirstName);
        out.writeText(student.m_strLastName);
    }
    return out.takeBytes();
}

bool readClipboardBlock(std::string_view bytes, ClipboardBlock &out, std::string &error)
{
    ByteReader in(bytes);
    ClipboardBlock block;
    block.kind = in.readInt();
    auto text = [&](std::string &into) { into = decodeStoredText(in.readTextBytes()); };
    if (in.ok() && block.kind == ClipboardBlock::Students) {
        const int count = in.readCount(3);
        block.students.resize(static_cast<size_t>(count));
        for (ClipboardBlock::Student &s : block.students) {
            text(s.id);
            text(s.firstName);
            text(s.lastName);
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
    } else if (in.ok()) {
        error = "unknown kind " + std::to_string(block.kind);
        return false;
    }
    if (!in.ok()) {
        error = in.error();
        return false;
    }
    out = std::move(block);
    return true;
}
