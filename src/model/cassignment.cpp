#include "cassignment.h"

#include "cassigndefinition.h"
#include "numbertext.h"

#include <cstdlib>

float CAssignment::GetMark(const CAssignDefinition &definition) const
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

std::string CAssignment::GetText(const CAssignDefinition &definition) const
{
    if (!m_bEntered)
        return "*";
    return formatOneDecimal(GetMark(definition));
}

void CAssignment::SetText(const std::string &text)
{
    if (text == "*") {
        m_bEntered = 0;
    } else if (text.size() <= 5) {
        m_fMark = static_cast<float>(leadingNumber(text));
        m_bEntered = 1;
    } else {
        m_bEntered = 0;
    }
}
