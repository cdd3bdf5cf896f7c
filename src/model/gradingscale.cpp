/*
 * Turns an average in percent into the grade a scale gives it, and builds, parses and validates
 * such scales. gradeFor picks the rule by kind, and text adds what to show when there is no grade.
 * The presets other than the letters and both parsers build their result through bandsScale or
 * pointsScale, which leave the other kinds' fields at their defaults. The parsers pass that result
 * through check and let describe word the finding, so a scale they return has met the limits.
 */
#include "gradingscale.h"

#include "numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace
{

// The points fields stay at their defaults. They must, because operator== compares them for a
// bands scale too and presetId would otherwise not recognise the presets made of bands.
GradingScale bandsScale(std::vector<GradingScale::Band> bands)
{
    GradingScale scale;
    scale.kind = GradingScale::Kind::Bands;
    scale.bands = std::move(bands);
    return scale;
}

GradingScale pointsScale(float best, float worst, int decimals, bool showTop)
{
    GradingScale scale;
    scale.kind = GradingScale::Kind::Points;
    scale.best = best;
    scale.worst = worst;
    scale.decimals = decimals;
    scale.showTop = showTop;
    return scale;
}

// The lower bounds of the German upper years' points (15 at 95 %, ... 1 at 20 %), the table
// most German schools use; the grades 1+ to 6 follow the same bounds.
constexpr float germanBounds[16] = {95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 33, 27, 20, 0};

GradingScale germanGrades()
{
    static const char *names[16] = {"1+", "1", "1\u2212", "2+", "2", "2\u2212",
                                    "3+", "3", "3\u2212", "4+", "4", "4\u2212",
                                    "5+", "5", "5\u2212", "6"};
    // Names and bounds are paired by position: "1+" goes with 95 and "6" with 0, so both tables
    // must keep 16 entries in the same order. The minus in the names is U+2212, not the ASCII
    // hyphen.
    std::vector<GradingScale::Band> bands;
    for (size_t i = 0; i < 16; ++i)
        bands.push_back({names[i], germanBounds[i]});
    return bandsScale(std::move(bands));
}

GradingScale germanPoints()
{
    std::vector<GradingScale::Band> bands;
    for (size_t i = 0; i < 16; ++i)
        bands.push_back({std::to_string(15 - i), germanBounds[i]});
    return bandsScale(std::move(bands));
}

GradingScale spanishMarks()
{
    return bandsScale({{"Sobresaliente", 90},
                       {"Notable", 70},
                       {"Bien", 60},
                       {"Suficiente", 50},
                       {"Insuficiente", 0}});
}

// A number as short as it reads: "20", "1.5", "33.3".
std::string shortNumber(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::optional<float> parseNumber(std::string_view text)
{
    const std::string clean = trimmed(std::string(text));
    if (clean.empty())
        return std::nullopt;
    float value = 0;
    // from_chars also accepts "inf" and "nan", hence the isfinite test, and stops at the first
    // character it cannot use, hence the test of `end`: "50%" is refused rather than read as 50.
    const auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (ec != std::errc() || end != clean.data() + clean.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string_view> splitOn(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        // Empty parts are kept: "a,,b" gives three parts and an empty text gives one. That is how
        // the parsers notice a stray comma.
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

} // namespace

size_t utf8Length(std::string_view text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

double GradingScale::pointsFor(float value) const
{
    const double percent = std::clamp(static_cast<double>(value), 0.0, 100.0);
    // Also works where the best value is the smaller one: best 1, worst 6 and 50 % give 6 + (1 -
    // 6) * 0.5 = 3.5.
    const double raw = worst + (static_cast<double>(best) - worst) * percent / 100.0;
    const double unit = std::pow(10.0, decimals);
    // The average's own float noise (far below the last decimal) is no half to round.
    const double scaled = std::round(raw * unit * 1e4) / 1e4;
    // With one decimal, 14.25 points may arrive as 142.49999 after scaling; the step above makes
    // that 142.5, which rounds to 143 and gives 14.3 instead of 14.2.
    return std::round(scaled) / unit; // std::round: half away from zero
}

std::optional<std::string> GradingScale::gradeFor(float value) const
{
    if (value == -1.0f)
        return std::nullopt;
    switch (kind) {
    case Kind::Letters:
        return letters.LetterFor(value);
    case Kind::Bands: {
        if (bands.empty())
            return std::nullopt;
        const Band *grade = nullptr;
        // The bands may be kept in rising or falling order, so the loop looks at them all and
        // keeps the highest bound reached. With bounds 90, 70, 60, 50 and 0, a value of 65 reaches
        // the last three and gets the grade at 60; -0.5 reaches none and gets worstBand.
        const Band *worstBand = &bands.front();
        for (const Band &band : bands) {
            if (band.lower < worstBand->lower)
                worstBand = &band;
            if (value >= band.lower && (!grade || band.lower > grade->lower))
                grade = &band;
        }
        return (grade ? grade : worstBand)->name;
    }
    case Kind::Points: {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, pointsFor(value));
        std::string text = buffer;
        if (text.front() == '-' && std::strtod(buffer, nullptr) == 0.0)
            text.erase(0, 1); // no "-0.0"
        if (showTop)
            text += "/" + shortNumber(best);
        return text;
    }
    }
    return std::nullopt;
}

std::string GradingScale::text(float value) const
{
    if (value == -1.0f)
        return "*";
    if (auto grade = gradeFor(value))
        return *grade;
    return formatOneDecimal(value);
}

const std::vector<std::string_view> &GradingScale::presetIds()
{
    // presetId dereferences preset(id) for these ids without a test, so an id may be listed here
    // only if preset() knows it.
    static const std::vector<std::string_view> ids = {"letters", "de-1-6", "de-15-0", "fr-20",
                                                      "es-10"};
    return ids;
}

std::optional<GradingScale> GradingScale::preset(std::string_view id)
{
    if (id == "letters")
        return GradingScale();
    if (id == "de-1-6")
        return germanGrades();
    if (id == "de-15-0")
        return germanPoints();
    if (id == "fr-20")
        return pointsScale(20, 0, 1, true);
    if (id == "es-10")
        return spanishMarks();
    return std::nullopt;
}

std::optional<std::string_view> GradingScale::presetId() const
{
    // Equality ignores the letter thresholds, so a letters scale can count as "letters" whatever
    // they are. It does include showTop: "20,0,1" from parsePoints has it off and is therefore not
    // "fr-20".
    for (std::string_view id : presetIds())
        if (*preset(id) == *this)
            return id;
    return std::nullopt;
}

GradingScale::Check GradingScale::check() const
{
    switch (kind) {
    case Kind::Letters:
        return {};
    case Kind::Points:
        // Written as a negated range so that NaN, which fails each comparison, is caught too. The
        // rows 0, 1 and 2 stand for best, worst and decimals.
        if (!(best >= 0 && best <= maxPoints))
            return {Problem::PointsOutOfRange, 0};
        if (!(worst >= 0 && worst <= maxPoints))
            return {Problem::PointsOutOfRange, 1};
        if (best == worst)
            return {Problem::PointsEqual, 1};
        if (decimals < 0 || decimals > maxDecimals)
            return {Problem::Decimals, 2};
        return {};
    case Kind::Bands:
        break;
    }
    std::set<std::string> names;
    for (size_t i = 0; i < bands.size(); ++i) {
        const Band &band = bands[i];
        const int row = static_cast<int>(i);
        if (trimmed(band.name).empty())
            return {Problem::EmptyName, row};
        if (utf8Length(band.name) > static_cast<size_t>(maxNameLength))
            return {Problem::LongName, row};
        if (!names.insert(band.name).second)
            return {Problem::DuplicateName, row};
        if (!(band.lower >= 0 && band.lower <= 100))
            return {Problem::BoundOutOfRange, row};
        if (i >= 1) {
            // The first two bounds set the direction for the rest: 90, 70, 80 is falling and fails
            // at row 2. If the first two are equal, the direction counts as rising and the test
            // fails at once, at row 1.
            const bool falling = bands[0].lower > bands[1].lower;
            const float previous = bands[i - 1].lower;
            if (falling ? !(band.lower < previous) : !(band.lower > previous))
                return {Problem::BoundsUnordered, row};
        }
    }
    if (bands.size() < size_t(minBands) || bands.size() > size_t(maxBands))
        return {Problem::BandCount, -1};
    return {};
}

std::string GradingScale::describe(const Check &check)
{
    std::string what;
    switch (check.problem) {
    case Problem::None:
        return {};
    case Problem::BandCount:
        // Returns at once because this finding has row -1, which the line at the end would print
        // as "row 0". Apart from the name length, the limits in these messages are literals, so
        // they have to change together with minBands, maxBands, maxPoints and maxDecimals.
        return "a scale of bands has 2 to 30 grades";
    case Problem::EmptyName:
        what = "the name is empty";
        break;
    case Problem::LongName:
        what = "the name is longer than " + std::to_string(maxNameLength) + " characters";
        break;
    case Problem::DuplicateName:
        what = "the name is already used by another grade";
        break;
    case Problem::BoundOutOfRange:
        what = "the lower bound is not between 0 and 100";
        break;
    case Problem::BoundsUnordered:
        what = "the lower bounds are not strictly rising or falling";
        break;
    case Problem::PointsOutOfRange:
        what = "the points are not between 0 and 1000";
        break;
    case Problem::PointsEqual:
        what = "the best and the worst points are the same";
        break;
    case Problem::Decimals:
        what = "the decimals are not between 0 and 3";
        break;
    }
    return "row " + std::to_string(check.row + 1) + ": " + what;
}

std::optional<GradingScale> GradingScale::parseBands(std::string_view text, std::string &error)
{
    std::vector<Band> bands;
    for (std::string_view item : splitOn(text, ',')) {
        // The last colon divides the item, so a name may hold colons itself: "A:B:50" is the name
        // "A:B" with bound 50.
        const size_t colon = item.rfind(':');
        const std::optional<float> lower =
            colon == std::string_view::npos ? std::nullopt : parseNumber(item.substr(colon + 1));
        if (!lower) {
            error = "\"" + std::string(item) + "\" is not NAME:MIN";
            return std::nullopt;
        }
        bands.push_back({trimmed(std::string(item.substr(0, colon))), *lower});
    }
    // After sorting, only equal bounds can fail the order test: "A:50,B:50" is refused at row 2.
    // Row numbers in `error` count the sorted bands, not the order typed.
    std::stable_sort(bands.begin(), bands.end(),
                     [](const Band &a, const Band &b) { return a.lower > b.lower; });
    GradingScale scale = bandsScale(std::move(bands));
    if (const Check found = scale.check(); !found) {
        error = describe(found);
        return std::nullopt;
    }
    return scale;
}

std::optional<GradingScale> GradingScale::parsePoints(std::string_view text, std::string &error)
{
    const std::vector<std::string_view> parts = splitOn(text, ',');
    std::vector<float> numbers;
    for (std::string_view part : parts)
        if (auto number = parseNumber(part))
            numbers.push_back(*number);
    // A part that is no number is missing from `numbers`, so "20,x" shows up as two parts against
    // one number. The sizes are tested first; only then is numbers[2] read.
    if (parts.size() < 2 || parts.size() > 3 || numbers.size() != parts.size() ||
        (numbers.size() == 3 && numbers[2] != std::floor(numbers[2]))) {
        error = "\"" + std::string(text) + "\" is not BEST,WORST[,DECIMALS]";
        return std::nullopt;
    }
    GradingScale scale =
        pointsScale(numbers[0], numbers[1], numbers.size() == 3 ? int(numbers[2]) : 0, false);
    if (const Check found = scale.check(); !found) {
        error = describe(found);
        return std::nullopt;
    }
    return scale;
}

std::vector<std::string> GradingScale::lines() const
{
    std::vector<std::string> result;
    switch (kind) {
    case Kind::Letters:
        for (size_t i = 0; i < LetterScale::size; ++i)
            result.push_back(std::string(LetterScale::letters[i]) + "\tbelow " +
                             std::to_string(letters.thresholds()[i]));
        break;
    case Kind::Bands:
        for (const Band &band : bands)
            result.push_back(band.name + "\t" + shortNumber(band.lower));
        break;
    case Kind::Points:
        // The "fr-20" preset gives "points 20 to 0, 1 decimal, out of 20".
        result.push_back("points " + shortNumber(best) + " to " + shortNumber(worst) + ", " +
                         std::to_string(decimals) + (decimals == 1 ? " decimal" : " decimals") +
                         (showTop ? ", out of " + shortNumber(best) : ""));
        break;
    }
    return result;
}
