/*
 * Turns typed text into a mark and a status, and the mark back into text. SetText tries the status
 * words, then "*", then a number. The note is replaced as a whole on each change, so every setter
 * passes on the parts that are to survive. SetStatus, SetText and ClearMark change the entered
 * flag together with the status, in the pairs AgreesWith describes.
 */
#include "cassignment.h"

#include "cassigndefinition.h"
#include "numbertext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

std::string CAssignment::GetText(const CAssignDefinition &definition) const
{
    // Asks the flag instead of comparing GetMark with -1, which can also be an entered mark when
    // the minimum is lower.
    if (!m_bEntered || !std::isfinite(effectiveMark(definition)))
        return "*";
    return formatOneDecimal(GetMark(definition));
}

namespace
{
// "ex" and "m" in any case, blanks around them allowed.
MarkStatus typedStatus(const std::string &text)
{
    std::string word = trimmed(text);
    for (char &c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "ex")
        return MarkStatus::Excused;
    if (word == "m")
        return MarkStatus::Missing;
    return MarkStatus::None;
}
} // namespace

void CAssignment::SetStatus(MarkStatus status)
{
    // Read before the note is replaced: going from Missing to Late or None must also take back the
    // 0.
    const MarkStatus before = GetStatus();
    if (status == MarkStatus::Excused) {
        m_bEntered = 0;
    } else if (status == MarkStatus::Missing) {
        m_fMark = 0.0f;
        m_bEntered = 1;
    } else if (before == MarkStatus::Missing) {
        m_bEntered = 0; // the 0 was the status's, not a typed mark
    }
    // newerStatus is not carried over here, whereas SetComment and ClearMark pass it on.
    m_note.set({status, GetComment()});
}

void CAssignment::SetComment(std::string comment)
{
    m_note.set({GetStatus(), std::move(comment), m_note.get().newerStatus});
}

void CAssignment::ClearMark()
{
    m_bEntered = 0;
    // Missing needs an entered 0, so it cannot outlast the mark; Excused already fits a mark that
    // is not entered.
    if (GetStatus() == MarkStatus::Missing)
        m_note.set({MarkStatus::None, GetComment(), m_note.get().newerStatus});
}

void CAssignment::SetText(const std::string &text)
{
    if (const MarkStatus status = typedStatus(text); status != MarkStatus::None) {
        SetStatus(status);
        return;
    }
    if (GetStatus() == MarkStatus::Excused || GetStatus() == MarkStatus::Missing)
        m_note.set({MarkStatus::None, GetComment()});
    if (text == "*") {
        m_bEntered = 0;
        return;
    }
    std::string number = text;
    if (const auto comma = number.find(','); comma != std::string::npos)
        number[comma] = '.';
    // A number beyond what a float holds would be undefined as a float; IsMarkText refuses it.
    const double value = leadingNumber(number);
    // NaN is handled before the clamp, which would let it through.
    const double largest = std::numeric_limits<float>::max();
    m_fMark = static_cast<float>(std::isnan(value) ? 0.0 : std::clamp(value, -largest, largest));
    m_bEntered = 1;
}

bool CAssignment::IsMarkText(const std::string &text)
{
    if (text == "*" || typedStatus(text) != MarkStatus::None)
        return true;
    // [+-] digits [(.|,) digits], at least one digit, blanks around it.
    const std::string number = trimmed(text);
    size_t i = 0, digits = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-'))
        ++i;
    bool separator = false;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if ((c == '.' || c == ',') && !separator)
            separator = true;
        else
            return false;
    }
    // Refuses "", "+" and "."; "5." and ".5" have a digit and pass.
    if (digits == 0)
        return false;
    std::string point = number;
    if (const auto comma = point.find(','); comma != std::string::npos)
        point[comma] = '.';
    return std::fabs(leadingNumber(point)) <= std::numeric_limits<float>::max();
}
