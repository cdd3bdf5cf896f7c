// libFuzzer target: the gradebook reader must turn any bytes into a gradebook or an error;
// whatever it reads must take every structural change the editor makes, and must write back
// and read again unchanged.

#include "cclass.h"
#include "gradebookformat.h"
#include "letterscale.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
// The editor's structural commands on every term, first and last positions, as a teacher
// might run them on a gradebook just opened.
void exerciseStructure(CClass &cls)
{
    const LetterScale scale;
    for (int t = 0; t < cls.GetTermCount() && t < 8; ++t) {
        cls.m_nCurrentTerm = t;
        cls.AddGroup();
        const int last = cls.GetGroupCount() - 1;
        cls.AddAssignment("0", "Fuzz", last);
        cls.AddAssignment("0", "Fuzz", 0);
        cls.MoveAssignment(last, 0, 0);
        if (cls.GetGroupCount() >= 2)
            cls.MoveGroup(0, last);
        const CGroupDefinition *first = cls.GetGroupDefinition(0);
        if (first && !first->m_arrAssignments.empty()) {
            const int count = static_cast<int>(first->m_arrAssignments.size());
            cls.MoveAssignment(0, 0, count - 1);
            cls.RemoveAssignment(count - 1, 0);
        }
        for (short level = 0; level <= 2; ++level)
            cls.ComputeStatistics(level, 0, 0);
        for (const CStudent &student : cls.m_arrStudents)
            for (int column = 0; column < 6; ++column)
                (void)student.GetCellText(column, cls, 1, false, true, scale);
        cls.RemoveGroup(cls.GetGroupCount() - 1);
    }
    cls.m_nCurrentTerm = 0;
    cls.InsertTerm(cls.GetTermCount());
    if (cls.GetTermCount() >= 2)
        cls.MoveTerm(cls.GetTermCount() - 1, 0);
    cls.RemoveTerm(0);
    cls.AddAttendDate({1, 2, 2026});
    if (cls.GetStudentCount() > 0)
        cls.RemoveStudent(0);
    cls.AddStudent("F", "Fuzz");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    for (FileFormat format : {FileFormat::Current, FileFormat::Older}) {
        Gradebook gradebook;
        std::string error;
        if (!readGradebook(bytes, format, gradebook, error)) {
            if (error.empty())
                std::abort();
            continue;
        }
        const std::string written = writeGradebook(gradebook);
        Gradebook again;
        if (!readGradebook(written, FileFormat::Current, again, error) || again.repaired)
            std::abort();
        if (writeGradebook(again) != written)
            std::abort();
        exerciseStructure(gradebook.cls);
        Gradebook changed;
        if (!readGradebook(writeGradebook(gradebook), FileFormat::Current, changed, error) ||
            changed.repaired)
            std::abort();
    }
    return 0;
}
