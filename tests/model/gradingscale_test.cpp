// Grading scales: the grade of an average under each kind and preset, the checks, the text
// forms of the command line, and the record in the gradebook file.

#include "annotationblock.h"
#include "gradebookformat.h"
#include "gradingscale.h"
#include "samplegradebook.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

GradingScale presetScale(std::string_view id)
{
    const std::optional<GradingScale> scale = GradingScale::preset(id);
    EXPECT_TRUE(scale) << id;
    return scale.value_or(GradingScale());
}

GradingScale bands(std::string_view text)
{
    std::string error;
    const std::optional<GradingScale> scale = GradingScale::parseBands(text, error);
    EXPECT_TRUE(scale) << error;
    return scale.value_or(GradingScale());
}

GradingScale points(std::string_view text)
{
    std::string error;
    const std::optional<GradingScale> scale = GradingScale::parsePoints(text, error);
    EXPECT_TRUE(scale) << error;
    return scale.value_or(GradingScale());
}

} // namespace

// Each preset and a custom scale at its bounds, just below them, at 0, at 100 and above.
TEST(GradingScale, GradesAtTheBoundsAndAround)
{
    struct Case {
        GradingScale scale;
        float value;
        const char *shown;
    };
    const float below = std::nextafter(85.0f, 0.0f);
    const GradingScale custom = bands("Pass:50,Merit:70,Distinction:85,Fail:0");
    const GradingScale worstFirst = bands("low:10, high:60");
    const Case cases[] = {
        // The letters as always: the bound is the exclusive top of its letter.
        {presetScale("letters"), 0, "F"},
        {presetScale("letters"), 49.9f, "F"},
        {presetScale("letters"), 50, "D-"},
        {presetScale("letters"), 85, "B+"},
        {presetScale("letters"), below, "B"},
        {presetScale("letters"), 100, "A+"},
        {presetScale("letters"), 999, "999.0"}, // past the A+ threshold: the number, as always
        {presetScale("letters"), -1, "*"},
        // German grades with tendencies.
        {presetScale("de-1-6"), 100, "1+"},
        {presetScale("de-1-6"), 130, "1+"},
        {presetScale("de-1-6"), 95, "1+"},
        {presetScale("de-1-6"), std::nextafter(95.0f, 0.0f), "1"},
        {presetScale("de-1-6"), 85, "1\u2212"},
        {presetScale("de-1-6"), 72.5f, "2\u2212"},
        {presetScale("de-1-6"), 33, "5+"},
        {presetScale("de-1-6"), 19.9f, "6"},
        {presetScale("de-1-6"), 0, "6"},
        {presetScale("de-1-6"), -1, "*"},
        // German points.
        {presetScale("de-15-0"), 100, "15"},
        {presetScale("de-15-0"), 85, "13"},
        {presetScale("de-15-0"), below, "12"},
        {presetScale("de-15-0"), 20, "1"},
        {presetScale("de-15-0"), 0, "0"},
        // Marks out of 20, one decimal.
        {presetScale("fr-20"), 72.5f, "14.5/20"},
        {presetScale("fr-20"), 100, "20.0/20"},
        {presetScale("fr-20"), 120, "20.0/20"},
        {presetScale("fr-20"), 0, "0.0/20"},
        {presetScale("fr-20"), -1, "*"},
        // Spanish named grades.
        {presetScale("es-10"), 90, "Sobresaliente"},
        {presetScale("es-10"), std::nextafter(90.0f, 0.0f), "Notable"},
        {presetScale("es-10"), 65, "Bien"},
        {presetScale("es-10"), 50, "Suficiente"},
        {presetScale("es-10"), 49.9f, "Insuficiente"},
        {presetScale("es-10"), 150, "Sobresaliente"},
        // Custom bands, given in any order; the worst first works as well.
        {custom, 85, "Distinction"},
        {custom, below, "Merit"},
        {custom, 0, "Fail"},
        {worstFirst, 60, "high"},
        {worstFirst, 59, "low"},
        {worstFirst, 5, "low"}, // below every bound: the worst grade
        {worstFirst, 101, "high"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.scale.text(c.value), c.shown) << c.value;
}

// Points are rounded half away from zero to their decimals, also on a falling range.
TEST(GradingScale, PointsRoundHalfAwayFromZero)
{
    struct Case {
        const char *range;
        float value;
        const char *shown;
    };
    const Case cases[] = {
        {"10,0", 65, "7"},    // 6.5 points: half rounds up
        {"10,0", 64.9f, "6"}, // 6.49
        {"10,0,1", 65, "6.5"},
        {"20,0,1", 72.25f, "14.5"}, // 14.45
        {"20,0,1", 72.24f, "14.4"},
        {"15,0", 50, "8"},     // 7.5
        {"1,6,1", 100, "1.0"}, // German decimal grade: 1.0 best
        {"1,6,1", 0, "6.0"},
        {"1,6,1", 49, "3.6"}, // 6 - 5 * 0.49 = 3.55
        {"1,6,2", 49, "3.55"},
        {"1,6,0", 50, "4"}, // 3.5: half away from zero
        {"10,0,3", 33.3335f, "3.333"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(points(c.range).text(c.value), c.shown) << c.range << " at " << c.value;
}

// The checks refuse an unsound scale and say which row.
TEST(GradingScale, ChecksNameTheRow)
{
    auto bandsOf = [](std::vector<GradingScale::Band> list) {
        GradingScale scale;
        scale.kind = GradingScale::Kind::Bands;
        scale.bands = std::move(list);
        return scale;
    };
    struct Case {
        GradingScale scale;
        GradingScale::Problem problem;
        int row;
    };
    const Case cases[] = {
        {bandsOf({{"A", 50}, {"B", 50}}), GradingScale::Problem::BoundsUnordered, 1},
        {bandsOf({{"A", 90}, {"B", 50}, {"C", 60}}), GradingScale::Problem::BoundsUnordered, 2},
        {bandsOf({{"A", 90}, {"", 50}}), GradingScale::Problem::EmptyName, 1},
        {bandsOf({{"A", 90}, {"  ", 50}}), GradingScale::Problem::EmptyName, 1},
        {bandsOf({{"A", 90}, {"A", 50}}), GradingScale::Problem::DuplicateName, 1},
        {bandsOf({{"A", 101}, {"B", 50}}), GradingScale::Problem::BoundOutOfRange, 0},
        {bandsOf({{"A", 90}, {"B", -1}}), GradingScale::Problem::BoundOutOfRange, 1},
        {bandsOf({{"A", 90}, {"Sehr gut plus plus", 50}}), GradingScale::Problem::LongName, 1},
        {bandsOf({{"A", 90}}), GradingScale::Problem::BandCount, -1},
    };
    for (const Case &c : cases) {
        const GradingScale::Check found = c.scale.check();
        EXPECT_EQ(found.problem, c.problem) << GradingScale::describe(found);
        EXPECT_EQ(found.row, c.row);
    }
    // Sixteen characters are allowed, counted as characters rather than bytes.
    EXPECT_TRUE(bandsOf({{"Ausgezeichnet ÄÖ", 90}, {"B", 50}}).check());
    std::string error;
    EXPECT_FALSE(GradingScale::parseBands("A:90,B:90", error));
    EXPECT_EQ(error, "row 2: the lower bounds are not strictly rising or falling");
    EXPECT_FALSE(GradingScale::parseBands("A:90,B", error));
    EXPECT_FALSE(GradingScale::parsePoints("20", error));
    EXPECT_FALSE(GradingScale::parsePoints("20,20", error));
    EXPECT_FALSE(GradingScale::parsePoints("20,0,4", error));
    EXPECT_FALSE(GradingScale::parsePoints("20,0,1.5", error));
    for (std::string_view id : GradingScale::presetIds()) {
        EXPECT_TRUE(presetScale(id).check()) << id;
        EXPECT_EQ(presetScale(id).presetId(), id);
    }
}

// A gradebook without a scale of its own is written as before (no block, or a version-1 notes
// block); each kind of scale survives a save and a read byte for byte.
TEST(GradingScale, FileRoundTrip)
{
    const Gradebook plain = makeSampleGradebook(SampleShape{});
    const std::string plainBytes = writeGradebook(plain);
    Gradebook back;
    std::string error;
    ASSERT_TRUE(readGradebook(plainBytes, FileFormat::Current, back, error)) << error;
    EXPECT_TRUE(back.cls.m_scale.isLetters());
    EXPECT_EQ(writeGradebook(back), plainBytes);
    EXPECT_EQ(plainBytes.find("QLAN"), std::string::npos);

    Gradebook noted = plain;
    noted.cls.m_arrStudents[0].m_arrAttendance[0].SetReason("bus");
    const std::string notedBytes = writeGradebook(noted);
    const size_t block = notedBytes.find("QLAN");
    ASSERT_NE(block, std::string::npos);
    EXPECT_EQ(notedBytes.substr(block + 4, 2), std::string("\1\0", 2)); // still version 1

    GradingScale withTop = points("1,6,2");
    withTop.showTop = true;
    for (const GradingScale &scale :
         {presetScale("de-1-6"), presetScale("de-15-0"), presetScale("fr-20"), presetScale("es-10"),
          bands("Très bien:80,Bien:60,Passable:40,Insuffisant:0"), withTop}) {
        for (const Gradebook *base : std::initializer_list<const Gradebook *>{&plain, &noted}) {
            Gradebook book = *base;
            book.cls.m_scale = scale;
            const std::string bytes = writeGradebook(book);
            EXPECT_NE(bytes.find("QLGS"), std::string::npos);
            Gradebook read;
            ASSERT_TRUE(readGradebook(bytes, FileFormat::Current, read, error)) << error;
            EXPECT_EQ(read.cls.m_scale, scale);
            EXPECT_EQ(read.cls.m_arrStudents[0].m_arrAttendance[0].GetReason(),
                      base == &noted ? "bus" : "");
            EXPECT_EQ(writeGradebook(read), bytes);
        }
    }
}

// A damaged scale refuses the file; an older reading keeps the scale as a newer version's
// records (tested with the notes block: what follows the lists is kept as it is).
TEST(GradingScale, DamagedRecordsAreRefused)
{
    Gradebook book = makeSampleGradebook(SampleShape{});
    book.cls.m_scale = presetScale("es-10");
    const std::string good = writeGradebook(book);
    const size_t record = good.find("QLGS");
    ASSERT_NE(record, std::string::npos);
    struct Case {
        const char *what;
        std::string bytes;
    };
    std::string unknownKind = good;
    unknownKind[record + 8] = 7;
    std::string sameBounds = good;
    // The second grade's bound (Notable, 70) becomes the first's (90).
    const size_t notable = sameBounds.find("Notable") + 7;
    const size_t sobre = sameBounds.find("Sobresaliente") + 13;
    sameBounds.replace(notable, 4, sameBounds.substr(sobre, 4));
    std::string cut = good;
    cut.resize(cut.size() - 2);
    const Case cases[] = {
        {"an unknown kind", unknownKind},
        {"bounds not ordered", sameBounds},
        {"cut short", cut},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Gradebook read;
        std::string error;
        EXPECT_FALSE(readGradebook(c.bytes, FileFormat::Current, read, error));
        EXPECT_FALSE(error.empty());
    }
}
