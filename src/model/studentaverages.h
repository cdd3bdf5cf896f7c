#pragma once

#include <cstddef>
#include <vector>

class CClass;
class CStudent;

// Every average of one student at once: each category's of every term, each term's and the
// year's. Each is computed once and the levels above reuse it, where GetYearAverage computes
// every term's again and GetTermAverage every category's. The figures are the same, bit for
// bit, as CGroup::GetAverage, CStudent::GetTermAverage and CStudent::GetYearAverage give.
// Made once for a class's shape and filled for one student after another.
class StudentAverages
{
public:
    explicit StudentAverages(const CClass &cls);

    void compute(const CStudent &student);

    // Percent, -1 for none. Terms and categories counted as in the class (1 is the first).
    float year() const { return m_year; }
    float term(int term) const { return m_terms[static_cast<size_t>(term)]; }
    float category(int term, int category) const
    {
        return m_categories[m_firstCategory[static_cast<size_t>(term)] +
                            static_cast<size_t>(category)];
    }

private:
    const CClass &m_class;
    float m_year = -1.0f;
    std::vector<float> m_terms;
    // Every term's categories one after another; a term's begin at m_firstCategory[term].
    std::vector<float> m_categories;
    std::vector<size_t> m_firstCategory;
};
