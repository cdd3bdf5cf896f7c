/*
 * Turns a gradebook in memory into a tree of JSON objects, with one toJson overload for each
 * record type. gradebookToJson is the entry: it hands the class to toJson, which works down
 * through definitions, students, terms and groups to the single marks, while list turns the
 * vectors met on the way into arrays. The overloads stand with the innermost records first,
 * because a call here finds just those declared above it. Nothing is computed or changed, but one
 * value comes from loadedKey(), so the result fits the gradebook that was loaded last.
 */
#include "gradebookjson.h"

#include "gradebookio.h"

namespace
{

// An overloaded name cannot be deduced as F, so callers wrap toJson in a generic lambda, which
// picks the overload by the element's type.
template <typename T, typename F> Json list(const std::vector<T> &items, F toJson)
{
    // A default Json is null; starting from an array makes an empty vector come out as [] instead.
    Json out = Json::array();
    for (const T &item : items)
        out.push_back(toJson(item));
    return out;
}

const char *statusName(MarkStatus status)
{
    switch (status) {
    case MarkStatus::Excused:
        return "Excused";
    case MarkStatus::Missing:
        return "Missing";
    case MarkStatus::Late:
        return "Late";
    // Also catches a value outside the enumerators; for MarkStatus::None itself the caller below
    // leaves the key out and never asks.
    default:
        return "None";
    }
}

// A status and a comment are shown only where a mark has them.
Json toJson(const CAssignment &mark)
{
    Json out = {{"m_fMark", mark.m_fMark}, {"m_bEntered", mark.m_bEntered}};
    if (mark.GetStatus() != MarkStatus::None)
        out["status"] = statusName(mark.GetStatus());
    if (!mark.GetComment().empty())
        out["comment"] = mark.GetComment();
    return out;
}

Json toJson(const CGroup &group)
{
    return {{"m_arrAssignments", list(group.m_arrAssignments, [](auto &m) { return toJson(m); })}};
}

Json toJson(const CTerm &term)
{
    return {{"m_arrGroups", list(term.m_arrGroups, [](auto &g) { return toJson(g); })}};
}

Json toJson(const CAttendance &entry)
{
    Json out = {{"m_bExcused", entry.m_bExcused},
                {"m_bUnexcused", entry.m_bUnexcused},
                {"m_nLateMinutes", entry.m_nLateMinutes}};
    // A missing "reason" key therefore stands for an empty reason.
    if (!entry.GetReason().empty())
        out["reason"] = entry.GetReason();
    return out;
}

Json toJson(const CAttendMod &date)
{
    return {{"m_nDay", date.m_nDay}, {"m_nMonth", date.m_nMonth}, {"m_nYear", date.m_nYear}};
}

Json toJson(const CStudent &s)
{
    // Json keeps its objects in a std::map, so the keys come out sorted and their order here has
    // no effect.
    return {{"m_strNotes", s.m_strNotes},
            {"m_strPhoneWork", s.m_strPhoneWork},
            {"m_strPhoneHome", s.m_strPhoneHome},
            {"m_strParentEmail", s.m_strParentEmail},
            {"m_strParentName", s.m_strParentName},
            {"m_strLastName", s.m_strLastName},
            {"m_nIndex", s.m_nIndex},
            {"m_arrTerms", list(s.m_arrTerms, [](auto &t) { return toJson(t); })},
            {"m_arrAttendance", list(s.m_arrAttendance, [](auto &a) { return toJson(a); })},
            {"m_strID", s.m_strID},
            {"m_strFirstName", s.m_strFirstName}};
}

Json toJson(const CAssignDefinition &a)
{
    return {{"m_strNotes", a.m_strNotes},   {"m_fMaxPoints", a.m_fMaxPoints},
            {"m_nWeight", a.m_nWeight},     {"m_fCapGrade", a.m_fCapGrade},
            {"m_fMinGrade", a.m_fMinGrade}, {"m_strDate", a.m_strDate},
            {"m_strAux", a.m_strAux},       {"m_strName", a.m_strName}};
}

Json toJson(const CGroupDefinition &g)
{
    return {{"m_strNotes", g.m_strNotes},
            {"m_strName", g.m_strName},
            {"m_nWeight", g.m_nWeight},
            {"m_arrAssignments", list(g.m_arrAssignments, [](auto &a) { return toJson(a); })}};
}

Json toJson(const CTermDefinition &t)
{
    return {{"m_strNotes", t.m_strNotes},
            {"m_arrGroups", list(t.m_arrGroups, [](auto &g) { return toJson(g); })},
            {"m_strName", t.m_strName},
            {"m_nWeight", t.m_nWeight}};
}

Json toJson(const CClass &c)
{
    // The m_fStat values are written as they stand in the record; no statistics are computed on
    // the way.
    return {{"m_strNotes", c.m_strNotes},
            {"m_fStatMin", c.m_fStatMin},
            {"m_fStatMax", c.m_fStatMax},
            {"m_fStatMedian", c.m_fStatMedian},
            {"m_fStatMode", c.m_fStatMode},
            {"m_fStatAverage", c.m_fStatAverage},
            {"m_nCredits", c.m_nCredits},
            {"m_strTeacher", c.m_strTeacher},
            {"m_nCurrentTerm", c.m_nCurrentTerm},
            {"m_arrAttendDates", list(c.m_arrAttendDates, [](auto &d) { return toJson(d); })},
            {"m_arrStudents", list(c.m_arrStudents, [](auto &s) { return toJson(s); })},
            {"m_strClassName", c.m_strClassName},
            {"m_strCourseID", c.m_strCourseID},
            {"m_arrTerms", list(c.m_arrTerms, [](auto &t) { return toJson(t); })}};
}

} // namespace

Json gradebookToJson(const Gradebook &gradebook)
{
    // The password itself is not written, just whether there is one. A key from loadedKey() counts
    // too: an empty password with a key still gives true.
    return {{"version", gradebook.version},
            {"sortMode", gradebook.sortMode},
            {"passwordSet", !gradebook.password.empty() || loadedKey() != nullptr},
            {"class", toJson(gradebook.cls)}};
}
