#pragma once

#include <cmath>
#include <string>

// One assignment of a category.
class CAssignDefinition
{
public:
    CAssignDefinition() = default;
    CAssignDefinition(std::string aux, std::string name)
        : m_strAux(std::move(aux)), m_strName(std::move(name))
    {
    }

    // Whether marks can be taken as a share of the maximum: 0, or a value of a damaged file
    // that is no number, makes them count as missing.
    bool HasMaximum() const { return std::isfinite(m_fMaxPoints) && m_fMaxPoints != 0.0f; }

    std::string m_strNotes;
    float m_fMaxPoints = 100.0f;
    int m_nWeight = 100;
    float m_fCapGrade = 0.0f; // 0 or less: no cap
    float m_fMinGrade = 0.0f;
    std::string m_strDate;
    std::string m_strAux; // stored and loaded, shown nowhere
    std::string m_strName;
};
