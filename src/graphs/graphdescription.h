#pragma once

#include <QString>

struct GraphInput;

// A graph in words, for those who cannot see it: what it shows in a sentence, and each of its
// values by student and item.
namespace GraphDescription
{
QString summary(const GraphInput &input);
// The value of one student (row) for one item (column) as the grid shows it, decimals and all,
// or "no mark".
QString valueText(const GraphInput &input, int row, int column);
} // namespace GraphDescription
