/*
 * Turns the options that choose a term, category, students and items into checked values, ending
 * in one PrintoutData. Each choice narrows the next: the term is made current on the class first,
 * because the student order is computed from the class at its current term and takes no term of
 * its own. A value out of range throws UsageError before the data is returned.
 */
#include "leveloptions.h"

#include "arguments.h"
#include "cclass.h"
#include "charactercollator.h"
#include "displayorder.h"

#include <algorithm>

namespace
{
// "has terms 0 to 3", or "has no terms" where the list is empty.
std::string choices(const std::string &what, int first, int last)
{
    // An empty list arrives as a count of 0 less one, so last is -1 and the message says there is
    // nothing to choose.
    if (last < first)
        return "has no " + what;
    return "has " + what + " " + std::to_string(first) + " to " + std::to_string(last);
}
} // namespace

void requireRange(const std::string &name, int value, const std::string &owner,
                  const std::string &what, int first, int last)
{
    if (value < first || value > last)
        throw UsageError("--" + name + " " + std::to_string(value) + ": " + owner + " " +
                         choices(what, first, last));
}

void selectTerm(const CClass &cls, int term)
{
    requireRange("term", term, "the gradebook", "terms", 0, cls.GetTermCount() - 1);
    // Changes the class although the reference is const, so every holder of this class sees the
    // new term afterwards.
    cls.m_nCurrentTerm = term;
}

std::vector<int> chosenStudents(const Arguments &args, const std::string &name, const CClass &cls,
                                int sortMode)
{
    const std::optional<std::string> list = args.text(name);
    std::vector<int> students = parseSelection(list, name, 0, cls.GetStudentCount() - 1);
    // An explicit list keeps its own order and is never sorted, with or without --class-order.
    if ((list && *list != "all") || args.has("class-order"))
        return students;
    // Names compare as the window compares them: in the language of the user's locale.
    const CharacterCollator collator;
    students.clear();
    for (unsigned position : displayOrder(cls, sortMode, collator))
        students.push_back(static_cast<int>(position));
    return students;
}

PrintoutData chosenPrintoutData(const Arguments &args, const CClass &cls, int sortMode,
                                bool studentPrintout)
{
    PrintoutData data;
    data.cls = &cls;
    data.term = args.integer("term", 0);
    selectTerm(cls, data.term);
    data.group = args.integer("category", 0);
    // Term 0 has only category 0; in another term, a group count of 5 allows 0 to 4.
    requireRange("category", data.group, "term " + std::to_string(data.term), "categories", 0,
                 data.term == 0 ? 0 : cls.GetGroupCount() - 1);
    data.students = chosenStudents(args, "students", cls, sortMode);
    const int itemCount =
        static_cast<int>(PrintItemNames(cls, data.term, data.group, studentPrintout).size());
    for (int value : parseSelection(args.text("items"), "items", 1, itemCount))
        data.items.push_back(static_cast<unsigned>(value));
    // unique() drops only neighbours that are equal, so the sort must come first: 3,1,3 becomes
    // 1,3. Items thus come in ascending order, while students keep theirs.
    std::sort(data.items.begin(), data.items.end());
    data.items.erase(std::unique(data.items.begin(), data.items.end()), data.items.end());
    return data;
}
