/*
 * Finds the letter for a value by walking the thresholds from the lowest letter up; the tables
 * match index for index.
 */
#include "letterscale.h"

const std::array<const char *, LetterScale::size> LetterScale::letters = {
    "F", "D-", "D", "D+", "C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+"};
const std::array<const char *, LetterScale::size> LetterScale::keys = {
    "F", "DM", "D", "DP", "CM", "C", "CP", "BM", "B", "BP", "AM", "A", "AP"};
const std::array<int, LetterScale::size> LetterScale::defaults = {50, 54, 58, 61, 67,  72, 77,
                                                                  81, 85, 90, 95, 100, 999};

std::optional<std::string> LetterScale::LetterFor(float value) const
{
    // The first match wins, so thresholds must ascend; by default 49.9 is an F and 50 a D-.
    for (int i = 0; i < size; ++i)
        if (static_cast<double>(value) < m_thresholds[static_cast<size_t>(i)])
            return letters[static_cast<size_t>(i)];
    return std::nullopt;
}
