#pragma once

#include "letterscale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The grading scale of a gradebook: how an average (a percentage) becomes the grade a school
// gives. Three kinds:
// - letters: the thirteen letters of LetterScale, with the thresholds kept in the settings
//   (the default; behaves exactly as LetterScale always has);
// - bands: 2 to 30 named grades, each with its lower bound in percent; an average gets the
//   grade of the highest bound it reaches (a value exactly on a bound gets that grade), above
//   100 % the best, below every bound the worst;
// - points: the average mapped linearly from 0 % (the worst value) to 100 % (the best value),
//   rounded half away from zero to 0 to 3 decimals, optionally followed by "/" and the best
//   value ("14.5/20").
// Texts are written with a point; the window writes them with the language's decimal sign.
class GradingScale
{
public:
    enum class Kind : uint8_t { Letters = 0, Bands = 1, Points = 2 };
    struct Band {
        std::string name; // UTF-8, 1 to maxNameLength characters
        float lower = 0;  // percent, 0 to 100
        bool operator==(const Band &) const = default;
    };
    static constexpr int minBands = 2;
    static constexpr int maxBands = 30;
    static constexpr int maxNameLength = 16;
    static constexpr int maxDecimals = 3;
    static constexpr float maxPoints = 1000;

    GradingScale() = default;
    // The letters with these thresholds: where only letters were known, they still serve.
    GradingScale(const LetterScale &thresholds) : letters(thresholds) {} // NOLINT: implicit

    Kind kind = Kind::Letters;
    // Bands in the order the teacher keeps them: the best first or last, bounds strictly
    // falling or rising.
    std::vector<Band> bands;
    float best = 20;      // points at 100 %
    float worst = 0;      // points at 0 %
    int decimals = 1;     // of points
    bool showTop = false; // points followed by "/" and `best`
    // The letter thresholds (from the settings): used by the letters kind, never in the file.
    LetterScale letters;

    bool operator==(const GradingScale &other) const
    {
        return kind == other.kind && bands == other.bands && best == other.best &&
               worst == other.worst && decimals == other.decimals && showTop == other.showTop;
    }
    bool isLetters() const { return kind == Kind::Letters; }
    // This scale with the letter thresholds `thresholds` (the settings').
    GradingScale withLetters(const LetterScale &thresholds) const
    {
        GradingScale scale = *this;
        scale.letters = thresholds;
        return scale;
    }

    // The grade of `value` (a percentage; -1 is no average and gives none). The letters kind
    // answers as LetterScale::LetterFor: none at or above the A+ threshold.
    std::optional<std::string> gradeFor(float value) const;
    // What shows for `value`: its grade; "*" for -1; a letter scale's value past its last
    // threshold as a number with one decimal, as always.
    std::string text(float value) const;
    // Points rounded half away from zero to `decimals` (the value clamped to 0..100 %).
    double pointsFor(float value) const;

    // The presets: "letters", "de-1-6", "de-15-0", "fr-20", "es-10".
    static const std::vector<std::string_view> &presetIds();
    static std::optional<GradingScale> preset(std::string_view id);
    // The id of the preset this scale equals, if any.
    std::optional<std::string_view> presetId() const;

    // What is wrong with the scale, if anything, and in which row (0-based band; -1 for the
    // scale as a whole).
    enum class Problem {
        None,
        BandCount,        // fewer than 2 or more than 30 bands
        EmptyName,        // a band without a name
        LongName,         // a name of more than maxNameLength characters
        DuplicateName,    // the same name twice
        BoundOutOfRange,  // a bound below 0 or above 100
        BoundsUnordered,  // bounds not strictly rising or falling
        PointsOutOfRange, // best or worst below 0 or above maxPoints
        PointsEqual,      // best and worst the same
        Decimals,         // decimals outside 0..3
    };
    struct Check {
        Problem problem = Problem::None;
        int row = -1;
        explicit operator bool() const { return problem == Problem::None; }
    };
    Check check() const;
    // The check's finding in English, naming the row from 1 ("row 3: the name is empty").
    static std::string describe(const Check &check);

    // "NAME:MIN,NAME:MIN,...": bands in any order, kept best (highest bound) first; nullopt
    // with `error` for a malformed text or a scale that does not pass the check.
    static std::optional<GradingScale> parseBands(std::string_view text, std::string &error);
    // "BEST,WORST[,DECIMALS]" (DECIMALS 0 when left out).
    static std::optional<GradingScale> parsePoints(std::string_view text, std::string &error);

    // The scale one grade a line, in the order kept: "NAME<TAB>MIN" per band, or
    // "points BEST to WORST, N decimals" (and " out of BEST" with showTop); the letters as
    // "F<TAB>below 50" ... .
    std::vector<std::string> lines() const;
};

// Character count of a UTF-8 text (code points).
size_t utf8Length(std::string_view text);
