#pragma once

class QFont;
class QPaintDevice;

// The smaller type a crowded graph falls back on: never below 7 points, which still reads on
// paper and on screen.
namespace GraphFont
{
// Makes `font` one step smaller on `device`; false when it is at the smallest already.
bool shrink(QFont &font, const QPaintDevice *device);
} // namespace GraphFont
