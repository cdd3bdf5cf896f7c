/*
 * Turns a gradebook into the bytes of a file and back. readGradebook takes the version from the
 * first two bytes, or assumes 1 for the older format, lets Reader walk the records in stored
 * order, has repairMirror match the students to the definitions and applies a notes block if one
 * follows. writeGradebook puts out the same sequence in the newest layout. The stream carries no
 * field tags, so a change to the order or width of a field has to be made on both sides. One
 * ByteReader serves the whole walk, and its error state is examined after the last field.
 */
#include "gradebookformat.h"

#include "annotationblock.h"
#include "bytereader.h"
#include "bytewriter.h"
#include "mirrorrepair.h"
#include "textcodec.h"

#include <algorithm>
#include <cctype>

// Records shared with the clipboard stream ----------------------------------------------------

size_t minAssignDefinitionBytes(int version)
{
    // One byte for each of three empty texts and four for the weight, then what later versions
    // add: 7 bytes for version 1, 11 for 2 and 3, 19 for 4, 20 from 5 on. Counts are checked
    // against this minimum, so a value above the real one would refuse valid files.
    return 3 + 4 + (version >= 2 ? 4 : 0) + (version >= 4 ? 8 : 0) + (version >= 5 ? 1 : 0);
}

void readAssignDefinitionRecord(ByteReader &in, int version, CAssignDefinition &assignment)
{
    // Fields the version lacks keep their defaults: 100 points, no cap or minimum.
    auto text = [&](std::string &into) { into = decodeStoredText(in.readTextBytes()); };
    text(assignment.m_strAux);
    text(assignment.m_strName);
    assignment.m_nWeight = in.readInt();
    text(assignment.m_strDate);
    if (version >= 2)
        assignment.m_fMaxPoints = in.readFloat();
    if (version >= 4) {
        assignment.m_fCapGrade = in.readFloat();
        assignment.m_fMinGrade = in.readFloat();
    }
    if (version >= 5)
        text(assignment.m_strNotes);
}

void writeAssignDefinitionRecord(ByteWriter &out, const CAssignDefinition &assignment)
{
    // No version test here: the record has the layout of version 5 and later, so whoever reads it
    // back has to pass a version of at least 5.
    out.writeText(assignment.m_strAux);
    out.writeText(assignment.m_strName);
    out.writeInt(assignment.m_nWeight);
    out.writeText(assignment.m_strDate);
    out.writeFloat(assignment.m_fMaxPoints);
    out.writeFloat(assignment.m_fCapGrade);
    out.writeFloat(assignment.m_fMinGrade);
    out.writeText(assignment.m_strNotes);
}

FileFormat formatForPath(std::string_view path)
{
    // Works back over trailing white space, so "class.qlb  " is judged by "qlb". The cast is
    // needed because std::isspace is undefined for negative values, which non-ASCII path bytes can
    // be where char is signed.
    size_t end = path.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(path[end - 1])))
        --end;
    if (end < 3)
        return FileFormat::Current;
    std::string last(path.substr(end - 3, 3));
    for (char &c : last)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return last == "QLB" ? FileFormat::Older : FileFormat::Current;
}

namespace
{

// Reading --------------------------------------------------------------------------------

class Reader
{
public:
    Reader(std::string_view bytes, size_t offset, int version)
        : m_in(bytes, offset), m_version(version)
    {
    }

    void readClass(CClass &cls)
    {
        readText(cls.m_strCourseID);
        readText(cls.m_strClassName);
        readText(cls.m_strTeacher);
        cls.m_nCredits = m_in.readInt();

        // The smallest possible size of a student lets readCount hold the number against the bytes
        // left, so that a damaged count is caught before reserve asks for memory.
        int students = m_in.readCount(minStudentBytes());
        cls.m_arrStudents.reserve(static_cast<size_t>(students));
        for (int i = 0; i < students && m_in.ok(); ++i) {
            // The class has no definitions yet, so the student starts with no entries; they
            // all come from the file.
            readStudent(cls.AddStudent({}, {}));
        }

        // The definitions follow the students in the stream, so the marks have been read without
        // knowing what they belong to; whether the two agree is settled by repairMirror in
        // readGradebook.
        int terms = m_in.readCount(minDefinitionBytes());
        cls.m_arrTerms.reserve(static_cast<size_t>(terms));
        for (int i = 0; i < terms && m_in.ok(); ++i)
            readTermDefinition(cls.m_arrTerms.emplace_back());

        if (m_version >= 5)
            readText(cls.m_strNotes);
        if (m_version >= 6) {
            int dates = m_in.readCount(6);
            cls.m_arrAttendDates.reserve(static_cast<size_t>(dates));
            for (int i = 0; i < dates && m_in.ok(); ++i) {
                CAttendMod &date = cls.m_arrAttendDates.emplace_back();
                date.m_nDay = m_in.readShort();
                date.m_nMonth = m_in.readShort();
                date.m_nYear = m_in.readShort();
            }
        }
    }

    void readText(std::string &text) { text = decodeStoredText(m_in.readTextBytes()); }
    ByteReader &in() { return m_in; }

private:
    size_t minStudentBytes() const
    {
        // Three empty texts and the term count, then four contact texts from version 3, the notes
        // from 5 and the attendance count from 6. That is 7 bytes for version 1 and 16 for version
        // 6.
        return 3 + 4 + (m_version >= 3 ? 4 : 0) + (m_version >= 5 ? 1 : 0) +
               (m_version >= 6 ? 4 : 0);
    }
    size_t minDefinitionBytes() const { return 1 + 4 + 4 + (m_version >= 5 ? 1 : 0); }
    size_t minAssignDefinitionBytes() const { return ::minAssignDefinitionBytes(m_version); }

    void readStudent(CStudent &student)
    {
        readText(student.m_strID);
        readText(student.m_strFirstName);
        readText(student.m_strLastName);
        int terms = m_in.readCount(4);
        student.m_arrTerms.resize(static_cast<size_t>(terms));
        for (CTerm &term : student.m_arrTerms) {
            int groups = m_in.readCount(4);
            term.m_arrGroups.resize(static_cast<size_t>(groups));
            for (CGroup &group : term.m_arrGroups) {
                int marks = m_in.readCount(8);
                group.m_arrAssignments.resize(static_cast<size_t>(marks));
                // The count was checked against the bytes left: the marks are there.
                const char *at = m_in.readBytes(group.m_arrAssignments.size() * 8);
                for (CAssignment &mark : group.m_arrAssignments) {
                    // take moves `at` on by the size it reads, so the pair must be taken in this
                    // order, the entered flag first and then the mark.
                    mark.m_bEntered = ByteReader::take<int32_t>(at);
                    mark.m_fMark = ByteReader::take<float>(at);
                }
            }
        }
        if (m_version >= 3) {
            readText(student.m_strParentName);
            readText(student.m_strParentEmail);
            readText(student.m_strPhoneHome);
            readText(student.m_strPhoneWork);
        }
        if (m_version >= 5)
            readText(student.m_strNotes);
        if (m_version >= 6) {
            // Ten bytes an entry: an int, a short and an int, 4 + 2 + 4.
            int entries = m_in.readCount(10);
            student.m_arrAttendance.resize(static_cast<size_t>(entries));
            for (CAttendance &entry : student.m_arrAttendance) {
                entry.m_bExcused = m_in.readInt();
                entry.m_nLateMinutes = m_in.readShort();
                entry.m_bUnexcused = m_in.readInt();
            }
        }
    }

    void readTermDefinition(CTermDefinition &term)
    {
        readText(term.m_strName);
        term.m_nWeight = m_in.readInt();
        int groups = m_in.readCount(minDefinitionBytes());
        term.m_arrGroups.reserve(static_cast<size_t>(groups));
        for (int i = 0; i < groups && m_in.ok(); ++i)
            readGroupDefinition(term.m_arrGroups.emplace_back());
        if (m_version >= 5)
            readText(term.m_strNotes);
    }

    void readGroupDefinition(CGroupDefinition &group)
    {
        readText(group.m_strName);
        group.m_nWeight = m_in.readInt();
        int assignments = m_in.readCount(minAssignDefinitionBytes());
        group.m_arrAssignments.reserve(static_cast<size_t>(assignments));
        // AddDefaultAssignment supplies the defaults that readAssignDefinitionRecord leaves in
        // place for versions without maximum points, a cap or a minimum.
        for (int i = 0; i < assignments && m_in.ok(); ++i)
            readAssignDefinitionRecord(m_in, m_version, group.AddDefaultAssignment());
        if (m_version >= 5)
            readText(group.m_strNotes);
    }

    ByteReader m_in;
    int m_version;
};

// Writing --------------------------------------------------------------------------------

// Writes a student's records; true when one of them has a note for the annotation block.
bool writeStudent(ByteWriter &out, const CStudent &student)
{
    bool notes = false;
    out.writeText(student.m_strID);
    out.writeText(student.m_strFirstName);
    out.writeText(student.m_strLastName);
    out.writeInt(static_cast<int32_t>(student.m_arrTerms.size()));
    for (const CTerm &term : student.m_arrTerms) {
        out.writeInt(static_cast<int32_t>(term.m_arrGroups.size()));
        for (const CGroup &group : term.m_arrGroups) {
            out.writeInt(static_cast<int32_t>(group.m_arrAssignments.size()));
            // Most of a file is marks (entered int, mark float): their room is made once for
            // the category.
            char *at = out.extend(group.m_arrAssignments.size() * 8);
            // The room made above is exactly eight bytes a mark, so this loop must put one 4-byte
            // int and one 4-byte float each time; a third field would need a larger extend here
            // and a larger stride in readStudent.
            for (const CAssignment &mark : group.m_arrAssignments) {
                at = ByteWriter::put(at, static_cast<int32_t>(mark.m_bEntered));
                at = ByteWriter::put(at, mark.m_fMark);
                // Only records that a note exists; the note is not part of the student's records
                // and goes to the block at the end of the file.
                notes |= annotations::hasNote(mark);
            }
        }
    }
    out.writeText(student.m_strParentName);
    out.writeText(student.m_strParentEmail);
    out.writeText(student.m_strPhoneHome);
    out.writeText(student.m_strPhoneWork);
    out.writeText(student.m_strNotes);
    out.writeInt(static_cast<int32_t>(student.m_arrAttendance.size()));
    for (const CAttendance &entry : student.m_arrAttendance) {
        out.writeInt(entry.m_bExcused);
        out.writeShort(entry.m_nLateMinutes);
        out.writeInt(entry.m_bUnexcused);
        notes |= annotations::hasNote(entry);
    }
    return notes;
}

void writeTermDefinition(ByteWriter &out, const CTermDefinition &term)
{
    out.writeText(term.m_strName);
    out.writeInt(term.m_nWeight);
    out.writeInt(static_cast<int32_t>(term.m_arrGroups.size()));
    for (const CGroupDefinition &group : term.m_arrGroups) {
        out.writeText(group.m_strName);
        out.writeInt(group.m_nWeight);
        out.writeInt(static_cast<int32_t>(group.m_arrAssignments.size()));
        for (const CAssignDefinition &assignment : group.m_arrAssignments)
            writeAssignDefinitionRecord(out, assignment);
        out.writeText(group.m_strNotes);
    }
    out.writeText(term.m_strNotes);
}

size_t estimatedSize(const CClass &cls)
{
    // Marks are counted from the definitions, for one student. With 30 students, 2 terms of 3
    // groups each, 40 marks and no dates, `entries` is 8, a student takes 256 + 32 + 320 = 608
    // bytes, and the result is 1024 + 18240 + 2560 = 21824.
    size_t marks = 0;
    for (const CTermDefinition &term : cls.m_arrTerms)
        for (const CGroupDefinition &group : term.m_arrGroups)
            marks += group.m_arrAssignments.size();
    size_t entries = 0;
    for (const CTermDefinition &term : cls.m_arrTerms)
        entries += 1 + term.m_arrGroups.size();
    // Generous for the texts, so that the buffer is allocated once.
    const size_t perStudent = 256 + 4 * entries + marks * 8 + 10 * cls.m_arrAttendDates.size();
    return 1024 + cls.m_arrStudents.size() * perStudent + marks * 64;
}

} // namespace

bool readGradebook(std::string_view bytes, FileFormat format, Gradebook &out, std::string &error)
{
    // Everything is read into this local and moved to `out` as the last step, which is what keeps
    // `out` unchanged on every early return.
    Gradebook gradebook;
    int rulesVersion = 1;
    if (format == FileFormat::Current) {
        ByteReader header(bytes);
        // Held as a signed short, a word of 40000 becomes -25536; the cast back to uint16_t below
        // restores 40000, which the cap then brings down to 6. Without it a negative number would
        // fail each version test and the file would be read by the oldest rules.
        gradebook.version = static_cast<short>(header.readWord());
        if (!header.ok()) {
            error = header.error();
            return false;
        }
        bytes.remove_prefix(2);
        // A newer file is read by the newest rules this program knows.
        rulesVersion = std::min<int>(static_cast<uint16_t>(gradebook.version), 6);
    } else {
        gradebook.version = 1;
    }

    gradebook.cls.SetNames("0", "New Class");
    // The version number, where there is one, is before the records: errors name file bytes.
    const size_t recordsAt = format == FileFormat::Current ? 2 : 0;
    Reader reader(bytes, recordsAt, rulesVersion);
    reader.readClass(gradebook.cls);
    reader.readText(gradebook.password);
    gradebook.sortMode = reader.in().readInt();
    // The whole walk is judged here, before repairMirror, so that a class cut short by a read
    // error is not filled up as if it were merely incomplete.
    if (!reader.in().ok()) {
        error = reader.in().error();
        return false;
    }
    // Whatever the file says, every student mirrors the definitions from here on: the
    // structural operations rely on it.
    const MirrorRepair mirror = repairMirror(gradebook.cls);
    if (!mirror.sound) {
        error = "the students do not match the class: " + mirror.problem;
        return false;
    }
    gradebook.repaired = mirror.repaired;
    // After the last field only the notes block may follow.
    const std::string_view rest = bytes.substr(reader.in().position());
    // Positions count from the first record, so recordsAt is added for messages: a stray byte at
    // position 500 of a current file is reported as byte 502.
    if (!rest.empty() && !annotations::startsBlock(rest)) {
        error = "the file goes on after its last field (at byte " +
                std::to_string(recordsAt + reader.in().position()) + ")";
        return false;
    }
    if (!rest.empty() &&
        !annotations::read(rest, recordsAt + reader.in().position(), gradebook.cls, error))
        return false;
    out = std::move(gradebook);
    return true;
}

std::string writeGradebook(const Gradebook &gradebook)
{
    return writeGradebook(gradebook.cls, gradebook.password, gradebook.sortMode);
}

std::string writeGradebook(const CClass &cls, std::string_view password, int sortMode)
{
    ByteWriter out;
    out.reserve(estimatedSize(cls));
    out.writeWord(static_cast<uint16_t>(Gradebook::currentVersion));
    out.writeText(cls.m_strCourseID);
    out.writeText(cls.m_strClassName);
    out.writeText(cls.m_strTeacher);
    out.writeInt(cls.m_nCredits);
    out.writeInt(static_cast<int32_t>(cls.m_arrStudents.size()));
    bool notes = false;
    // The |= calls writeStudent for each student whatever `notes` already holds. Written as notes
    // || writeStudent(...), it would stop at the first student with a note and leave the others
    // out of the file.
    for (const CStudent &student : cls.m_arrStudents)
        notes |= writeStudent(out, student);
    out.writeInt(static_cast<int32_t>(cls.m_arrTerms.size()));
    for (const CTermDefinition &term : cls.m_arrTerms)
        writeTermDefinition(out, term);
    out.writeText(cls.m_strNotes);
    out.writeInt(static_cast<int32_t>(cls.m_arrAttendDates.size()));
    for (const CAttendMod &date : cls.m_arrAttendDates) {
        out.writeShort(date.m_nDay);
        out.writeShort(date.m_nMonth);
        out.writeShort(date.m_nYear);
    }
    // The sort mode has to remain the last plain field: readGradebook takes whatever follows it
    // for a notes block or refuses the file.
    out.writeText(password);
    out.writeInt(sortMode);
    // A class without notes is written byte for byte as before the block existed.
    if (annotations::needed(cls, notes))
        annotations::write(out, cls);
    return out.takeBytes();
}
