#pragma once

#include <string>

class CAssignDefinition;

// A student's mark for one assignment, in points as entered (before minimum and cap).
class CAssignment
{
public:
    CAssignment() = default;
    CAssignment(short mark, bool entered) : m_fMark(static_cast<float>(mark)), m_bEntered(entered)
    {
    }

    // The effective mark in points after minimum and cap, or -1 for no mark.
    float GetMark(const CAssignDefinition &definition) const;
    // "*" when there is no mark, otherwise the effective mark as "%.1f".
    std::string GetText(const CAssignDefinition &definition) const;
    // Takes a typed text: "*" clears the mark, up to five characters enter the leading
    // number (a decimal comma reads as a point), six or more clear it (a slip of the keyboard
    // must not become a huge mark).
    void SetText(const std::string &text);
    // Whether a typed text means something as a mark: "*", six or more characters (both
    // clear it), or a plain decimal number with a point or a comma. Anything else ("abc",
    // "7x") is a typo that must not become a mark.
    static bool IsMarkText(const std::string &text);

    float m_fMark = -1.0f;
    int m_bEntered = 0;

private:
    float effectiveMark(const CAssignDefinition &definition) const;
};
