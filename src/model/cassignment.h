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
    // Takes a typed text: "*" clears the mark, any other text enters its leading number (a
    // decimal comma reads as a point; 0 when there is none), however long it is: the file
    // holds a float, so "28.125" is as good a mark as "28". Callers refuse texts that are no
    // marks (IsMarkText) before they get here.
    void SetText(const std::string &text);
    // Whether a typed text means something as a mark: "*" (it clears the mark) or a plain
    // decimal number with a point or a comma, of any length. Anything else ("abc", "7x",
    // "absent") is a typo that must not become a mark, nor clear one.
    static bool IsMarkText(const std::string &text);

    float m_fMark = -1.0f;
    int m_bEntered = 0;

private:
    float effectiveMark(const CAssignDefinition &definition) const;
};
