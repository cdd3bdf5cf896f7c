/*
 * Computes the order of a class's students as a list of positions and leaves the student array
 * itself unmoved. Grade modes reduce each student to one whole-number key, while name and ID modes
 * decode the texts and turn each character into an integer rank. In both cases the keys are built
 * before sorting, and the comparisons look them up by class position. The result takes effect only
 * when applyDisplayOrder writes it into the students, so it must be passed the same class with its
 * students still in the same positions.
 */
#include "displayorder.h"

#include "cclass.h"
#include "charactercollator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

namespace
{

const std::string &sortText(const CStudent &student, int mode)
{
    if (mode <= 2)
        return student.m_strFirstName;
    if (mode <= 4)
        return student.m_strLastName;
    return student.m_strID;
}

// Ranks every character that occurs in the texts by the collator once, so that sorting
// compares integers instead of asking the locale for every pair.
std::vector<std::vector<int>> rankedTexts(const std::vector<std::u32string> &texts,
                                          const CharacterCollator &collator)
{
    std::vector<char32_t> alphabet;
    for (const std::u32string &text : texts)
        alphabet.insert(alphabet.end(), text.begin(), text.end());
    std::sort(alphabet.begin(), alphabet.end());
    // Removes neighbours only, hence the sort by code point before it.
    alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());
    std::stable_sort(alphabet.begin(), alphabet.end(),
                     [&](char32_t a, char32_t b) { return collator.compare(a, b) < 0; });
    std::map<char32_t, int> rank;
    int next = 0;
    for (size_t i = 0; i < alphabet.size(); ++i) {
        // Characters the collator finds equal share a rank, so they count as no difference in
        // textBefore. If it orders x before y and y equal to z, the ranks are 0, 1, 1.
        if (i > 0 && collator.compare(alphabet[i - 1], alphabet[i]) != 0)
            ++next;
        rank[alphabet[i]] = next;
    }
    std::vector<std::vector<int>> ranked;
    ranked.reserve(texts.size());
    for (const std::u32string &text : texts) {
        std::vector<int> &out = ranked.emplace_back();
        out.reserve(text.size());
        for (char32_t c : text)
            out.push_back(rank[c]);
    }
    return ranked;
}

// True when `a` sorts before `b`: the first differing character decides (its order reversed
// when descending); otherwise the shorter text comes first.
bool textBefore(const std::vector<int> &a, const std::vector<int> &b, bool descending)
{
    const size_t shorter = std::min(a.size(), b.size());
    for (size_t i = 0; i < shorter; ++i)
        if (a[i] != b[i])
            return descending ? a[i] > b[i] : a[i] < b[i];
    return a.size() < b.size();
}

int gradeKey(const CStudent &student, const CClass &cls)
{
    const float average =
        cls.m_nCurrentTerm == 0 ? student.GetYearAverage(cls) : student.GetTermAverage(cls);
    const double truncated = std::trunc(static_cast<double>(average));
    // NaN has to be caught before the clamp, which would let it through to a cast with no defined
    // result.
    if (std::isnan(truncated))
        return -1;
    return static_cast<int>(std::clamp<double>(truncated, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

} // namespace

std::vector<unsigned> displayOrder(const CClass &cls, int sortMode,
                                   const CharacterCollator &collator)
{
    const size_t count = cls.m_arrStudents.size();
    std::vector<unsigned> order(count);
    std::iota(order.begin(), order.end(), 0u);
    if (sortMode < 1 || sortMode > 8)
        return order;

    if (sortMode >= 7) {
        std::vector<int> keys(count);
        for (size_t i = 0; i < count; ++i)
            keys[i] = gradeKey(cls.m_arrStudents[i], cls);
        const bool descending = sortMode == 8;
        std::stable_sort(order.begin(), order.end(), [&](unsigned a, unsigned b) {
            // Descending swaps the comparison instead of reversing the result, so ties stay in
            // class order both ways.
            return descending ? keys[a] > keys[b] : keys[a] < keys[b];
        });
        return order;
    }

    std::vector<std::u32string> texts;
    texts.reserve(count);
    for (const CStudent &student : cls.m_arrStudents)
        texts.push_back(CharacterCollator::decode(sortText(student, sortMode)));
    const std::vector<std::vector<int>> ranked = rankedTexts(texts, collator);
    const bool descending = sortMode % 2 == 0;
    std::sort(order.begin(), order.end(), [&](unsigned a, unsigned b) {
        if (textBefore(ranked[a], ranked[b], descending))
            return true;
        if (textBefore(ranked[b], ranked[a], descending))
            return false;
        // Comparing positions leaves no two students tied, so the result is fixed although
        // std::sort is not stable.
        return a > b; // equal texts: the later student first
    });
    return order;
}

void applyDisplayOrder(const CClass &cls, const std::vector<unsigned> &order)
{
    // Inverts the list: with order {2, 0, 1}, student 2 gets index 0, student 0 gets 1 and student
    // 1 gets 2.
    for (size_t row = 0; row < order.size(); ++row)
        cls.m_arrStudents[order[row]].m_nIndex = static_cast<int>(row);
}
