/*
 * Walks the students and brings each one's nested lists to the lengths the class defines. padTo
 * lengthens a short list and refuses one that is too long; the first refusal ends the walk with a
 * problem text. Padding done up to then stays, and `repaired` reports it.
 */
#include "mirrorrepair.h"

#include "cclass.h"

namespace
{
// Pads `entries` to `wanted` with `make()`; false when it holds more than that.
template <typename List, typename Make>
bool padTo(List &entries, size_t wanted, bool &padded, Make make)
{
    // Checked before anything is added, so a list that is too long is not touched.
    if (entries.size() > wanted)
        return false;
    while (entries.size() < wanted) {
        entries.push_back(make());
        padded = true;
    }
    return true;
}

std::string where(size_t student, const char *what)
{
    // Positions count from 0, the message from 1.
    return "student " + std::to_string(student + 1) + " has more " + what +
           " than the class defines";
}
} // namespace

MirrorRepair repairMirror(CClass &cls)
{
    MirrorRepair result;
    auto unsound = [&](size_t student, const char *what) {
        result.sound = false;
        result.problem = where(student, what);
        return result;
    };
    for (size_t s = 0; s < cls.m_arrStudents.size(); ++s) {
        CStudent &student = cls.m_arrStudents[s];
        if (!padTo(student.m_arrAttendance, cls.m_arrAttendDates.size(), result.repaired,
                   [] { return CAttendance(); }))
            return unsound(s, "attendance entries");
        // Terms are padded before the loop below indexes them by the class's positions, and
        // categories likewise before their marks.
        if (!padTo(student.m_arrTerms, cls.m_arrTerms.size(), result.repaired,
                   [] { return CTerm(); }))
            return unsound(s, "terms");
        for (size_t t = 0; t < cls.m_arrTerms.size(); ++t) {
            const CTermDefinition &termDef = cls.m_arrTerms[t];
            CTerm &term = student.m_arrTerms[t];
            if (!padTo(term.m_arrGroups, termDef.m_arrGroups.size(), result.repaired,
                       [] { return CGroup(); }))
                return unsound(s, "categories");
            for (size_t g = 0; g < termDef.m_arrGroups.size(); ++g)
                if (!padTo(term.m_arrGroups[g].m_arrAssignments,
                           termDef.m_arrGroups[g].m_arrAssignments.size(), result.repaired,
                           [] { return CAssignment(0, false); }))
                    return unsound(s, "marks");
        }
    }
    return result;
}
