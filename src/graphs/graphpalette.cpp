#include "graphpalette.h"

#include <cmath>

namespace GraphPalette
{
namespace
{
// The eleven classic series colours first, with green, yellow and cyan darkened to 3:1 against
// the white plot; then colours picked for being far apart from all before them (CIELAB
// distance at least 25) at the same contrast.
constexpr int palette[size][3] = {
    {255, 0, 0},    {0, 165, 0},    {0, 0, 255},     {195, 135, 0},  {255, 0, 255},
    {0, 165, 120},  {0, 0, 0},      {128, 128, 128}, {128, 128, 0},  {128, 0, 128},
    {0, 128, 128},  {0, 150, 255},  {120, 0, 15},    {255, 0, 120},  {30, 75, 225},
    {0, 45, 105},   {0, 60, 0},     {210, 120, 165}, {240, 105, 75}, {75, 0, 45},
    {90, 60, 15},   {255, 60, 195}, {165, 120, 225}, {0, 0, 105},    {135, 0, 210},
    {195, 135, 90}, {165, 15, 90},  {0, 105, 150},   {120, 150, 90}, {0, 120, 30},
    {120, 90, 135}, {210, 90, 240}, {240, 0, 60},    {150, 75, 0},   {0, 60, 60},
    {135, 75, 75},  {240, 105, 0},  {0, 75, 180},    {210, 90, 105}, {180, 15, 0}};

int round(int series)
{
    return series < 0 ? 0 : series / size;
}
} // namespace

QColor colour(int series)
{
    const int k = series < 0 ? 0 : series % size;
    return QColor(palette[k][0], palette[k][1], palette[k][2]);
}

QBrush brush(int series)
{
    static const Qt::BrushStyle hatches[] = {Qt::SolidPattern, Qt::BDiagPattern, Qt::FDiagPattern,
                                             Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(colour(series), hatches[round(series) % 5]);
}

Qt::PenStyle lineStyle(int series)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    return styles[round(series) % 5];
}

double contrastOnWhite(const QColor &c)
{
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    return 1.05 / (luminance + 0.05);
}
} // namespace GraphPalette
