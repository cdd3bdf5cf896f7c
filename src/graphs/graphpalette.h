#pragma once

#include <QBrush>
#include <QColor>

// The colours that tell a graph's series apart (students, or the items of a stacked graph).
// Forty distinct colours, each dark enough to stand out on white; beyond forty the colours
// come round again with a hatch (bars) or a dash pattern (lines), so up to 200 series differ.
namespace GraphPalette
{
constexpr int size = 40;
QColor colour(int series);
// The fill of a bar or a legend swatch.
QBrush brush(int series);
// The pattern of a line.
Qt::PenStyle lineStyle(int series);
// The contrast of `colour` against white, from 1 (none) to 21 (black).
double contrastOnWhite(const QColor &colour);
} // namespace GraphPalette
