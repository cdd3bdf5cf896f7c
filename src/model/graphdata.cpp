/*
 * Turns grid cells into whole numbers for a graph and works out the scale and geometry to draw
 * them with. BuildGraphMatrix reads each cell's text, GraphValue reduces it to a number, and the
 * matrix keeps both in parallel lists. The axis and layout functions work on plain integers, apart
 * from the matrix; ScaleValue turns a value into a length from a cell length and an axis step.
 */
#include "graphdata.h"

#include "cclass.h"
#include "termlevel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

int GraphMatrix::largest() const
{
    return values.empty() ? 0 : std::max(0, *std::max_element(values.begin(), values.end()));
}

bool GraphMatrix::anyMissing() const
{
    return std::find(values.begin(), values.end(), missing) != values.end();
}

int GraphMatrix::largestRowSum() const
{
    // Without rows this stays the result; StackedAxis treats it as 0.
    int largest = -32768;
    for (int r = 0; r < rows; ++r) {
        // Wide enough that adding up a row does not overflow before the cap at INT_MAX.
        long long sum = 0;
        for (int c = 0; c < columns; ++c)
            sum += std::max(at(r, c), 0);
        largest = std::max(largest, static_cast<int>(std::min<long long>(sum, INT_MAX)));
    }
    return largest;
}

std::string GraphMatrix::text(int row, int column) const
{
    const size_t at =
        static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
    return at < texts.size() ? texts[at] : std::to_string(this->at(row, column));
}

int GraphValue(const std::string &text)
{
    // strtol stops at the first character that is no digit: "17.5" gives 17, and "B+" gives 0.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return value < 0 ? 0 : static_cast<int>(std::min<long>(value, INT_MAX));
}

GraphMatrix BuildGraphMatrix(const PrintoutData &data)
{
    GraphMatrix matrix;
    if (!data.cls || data.students.empty() || data.items.empty())
        return matrix;
    matrix.rows = static_cast<int>(data.students.size());
    matrix.columns = static_cast<int>(data.items.size());
    matrix.values.reserve(data.students.size() * data.items.size());
    matrix.texts.reserve(data.students.size() * data.items.size());
    for (int position : data.students) {
        const CStudent &student = data.cls->GetStudent(position);
        for (unsigned item : data.items) {
            const std::string text =
                TermLevel::cellText(student, static_cast<int>(item) + 3, *data.cls, data.term,
                                    static_cast<short>(data.group), true, false, data.scale);
            // Tested before GraphValue, which would turn "*" into 0.
            matrix.values.push_back(text == "*" ? GraphMatrix::missing : GraphValue(text));
            matrix.texts.push_back(text);
        }
    }
    return matrix;
}

int NiceStep(int maximum, int divisions)
{
    static const int steps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
    // Division rounded up: 255 over 5 divisions needs 51, so the step becomes 100.
    const int needed = (maximum - 1 + divisions) / divisions;
    for (int step : steps)
        if (needed <= step)
            return step;
    return 5000;
}

ValueAxis StackedAxis(int maximum)
{
    static const int steps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
    constexpr int mostDivisions = 8;
    ValueAxis axis;
    for (int step : steps) {
        axis.step = step;
        // Rounded up and at least 1: for 255 a step of 20 needs 13 divisions, too many, while 50
        // needs 6.
        axis.divisions = std::max(1, (std::max(maximum, 0) + step - 1) / step);
        if (axis.divisions <= mostDivisions)
            return axis;
    }
    return axis; // beyond 8 × 5000 the axis grows divisions
}

PlotLayout LayoutPlot(int nx, int ny, int textWidth, int textHeight, int areaWidth, int areaHeight)
{
    const int w = textWidth;
    const int h = textHeight;
    // The least width leaves 5 * w per cell after the margin of 10 * w: nx 4 and w 8 give 240,
    // less 80, so 40 each.
    const int width = std::max((nx + 2) * w * 5, areaWidth);
    const int height = std::max((ny + 3) * h, areaHeight);
    PlotLayout layout;
    layout.cellWidth = nx > 0 ? (width - 10 * w) / nx : 0;
    layout.cellHeight = ny > 0 ? (height - 3 * h) / ny : 0;
    layout.x0 = 15 * w / 2;
    layout.y0 = layout.cellHeight * ny + 3 * h / 2;
    layout.textHeight = h;
    return layout;
}

int ScaleValue(int value, int cellLength, int step)
{
    // The product is taken in double, so it cannot overflow an int; 130 with cells of 40 and a
    // step of 50 gives 104.
    return static_cast<int>(
        std::lround(static_cast<double>(value) * cellLength / std::max(step, 1)));
}
