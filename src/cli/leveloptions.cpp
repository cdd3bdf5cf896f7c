#include "leveloptions.h"

#include "arguments.h"
#include "cclass.h"

namespace
{
// "has terms 0 to 3", or "has no terms" where the list is empty.
std::string choices(const std::string &what, int first, int last)
{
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
    cls.m_nCurrentTerm = term;
}
