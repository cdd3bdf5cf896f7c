#pragma once

#include "cassigndefinition.h"
#include "marknote.h"
#include "sparse.h"

#include <cmath>
#include <string>

// A student's mark for one assignment, in points as entered (before minimum and cap), with
// the teacher's status and comment for it.
class CAssignment
{
public:
    CAssignment() = default;
    CAssignment(short mark, bool entered) : m_fMark(static_cast<float>(mark)), m_bEntered(entered)
    {
    }

    // The effective mark in points after minimum and cap, or -1 for no mark. Here, so that
    // the averages' loops over every mark of a class inline it.
    float GetMark(const CAssignDefinition &definition) const
    {
        // A damaged file may hold values that are no numbers: such a mark counts as missing.
        const float mark = effectiveMark(definition);
        return std::isfinite(mark) ? mark : -1.0f;
    }
    // "*" when there is no mark, otherwise the effective mark as "%.1f".
    std::string GetText(const CAssignDefinition &definition) const;
    // Takes a typed text: "*" clears the mark, "ex" or "m" (any case) make it excused or
    // missing, any other text enters its leading number (a decimal comma reads as a point; 0
    // when there is none), however long it is: the file holds a float, so "28.125" is as good
    // a mark as "28". Whatever is typed ends Excused and Missing; Late stays. Callers refuse
    // texts that are no marks (IsMarkText) before they get here.
    void SetText(const std::string &text);
    // Whether a typed text means something as a mark: "*" (it clears the mark), "ex" or "m",
    // or a plain decimal number with a point or a comma, of any length. Anything else ("abc",
    // "7x", "absent") is a typo that must not become a mark, nor clear one.
    static bool IsMarkText(const std::string &text);

    MarkStatus GetStatus() const { return m_note.get().status; }
    const std::string &GetComment() const { return m_note.get().comment; }
    bool HasNote() const { return !m_note.isDefault(); }
    // Excused clears the mark, Missing enters 0; taking either away leaves no mark. Late and
    // None leave the mark as it is (None after Excused or Missing: no mark).
    void SetStatus(MarkStatus status);
    void SetComment(std::string comment);
    // Whether `status` fits this mark's value: an excused mark is not entered, a missing one is
    // an entered 0. What a file or the clipboard says is refused where it does not.
    bool AgreesWith(MarkStatus status) const
    {
        if (status == MarkStatus::Excused)
            return !m_bEntered;
        if (status == MarkStatus::Missing)
            return m_bEntered && m_fMark == 0.0f;
        return true;
    }
    // Clear Fields and the drops: the mark goes, and with it Missing (an entered 0); the
    // comment, Excused and Late stay.
    void ClearMark();

    float m_fMark = -1.0f;
    int m_bEntered = 0; // non-zero: entered; the file's int32, any value kept as it was read
    Sparse<MarkNote> m_note;

private:
    float effectiveMark(const CAssignDefinition &definition) const
    {
        if (m_bEntered && m_fMark < definition.m_fMinGrade)
            return definition.m_fMinGrade;
        if (m_fMark > definition.m_fCapGrade) {
            if (!m_bEntered)
                return -1.0f;
            if (definition.m_fCapGrade > 0)
                return definition.m_fCapGrade;
        }
        return m_bEntered ? m_fMark : -1.0f;
    }
};
