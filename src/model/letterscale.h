#pragma once

#include <array>
#include <optional>
#include <string>

// The thirteen-step letter scale. Each threshold is the exclusive upper bound of its letter:
// a value below the F threshold is an F, below the D- threshold a D-, and so on.
class LetterScale
{
public:
    static constexpr int size = 13;
    // Letters from lowest to highest, and the keys the thresholds are stored under.
    static const std::array<const char *, size> letters;
    static const std::array<const char *, size> keys;
    static const std::array<int, size> defaults;

    LetterScale() : m_thresholds(defaults) {}
    explicit LetterScale(const std::array<int, size> &thresholds) : m_thresholds(thresholds) {}

    // The first letter whose threshold is above `value`; none when the value reaches the A+
    // threshold.
    std::optional<std::string> LetterFor(float value) const;

    const std::array<int, size> &thresholds() const { return m_thresholds; }
    int &operator[](int index) { return m_thresholds[static_cast<size_t>(index)]; }

private:
    std::array<int, size> m_thresholds;
};
