/*
 * Lists the names a printout can offer, choosing between terms, categories and assignments by
 * level and kind of printout; a term without a definition or a category out of range gives an
 * empty list.
 */
#include "printoutdata.h"

#include "cclass.h"

std::vector<std::string> PrintItemNames(const CClass &cls, int term, int group,
                                        bool studentPrintout)
{
    std::vector<std::string> names;
    const CTermDefinition *termDef = cls.GetTermDefinition(term);
    if (!termDef)
        return names;
    if (term == 0 && !studentPrintout) {
        for (int t = 1; t < cls.GetTermCount(); ++t)
            names.push_back(cls.GetTermDefinition(t)->m_strName);
    } else if (group == 0 || studentPrintout) {
        // Category 0 is the overview, so the first name belongs to category 1.
        for (size_t g = 1; g < termDef->m_arrGroups.size(); ++g)
            names.push_back(termDef->m_arrGroups[g].m_strName);
    } else if (static_cast<size_t>(group) < termDef->m_arrGroups.size()) {
        for (const CAssignDefinition &assignment : termDef->m_arrGroups[group].m_arrAssignments)
            names.push_back(assignment.m_strName);
    }
    return names;
}
