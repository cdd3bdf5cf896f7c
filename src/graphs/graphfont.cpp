/*
 * Steps a font down to a floor, in pixels if it is sized in pixels and otherwise in points, so
 * that a caller can repeat until it gets false.
 */
#include "graphfont.h"

#include <QFont>
#include <QPaintDevice>
#include <QtMath>

#include <algorithm>

namespace GraphFont
{
namespace
{
constexpr double smallestPoints = 7.0;
}

bool shrink(QFont &font, const QPaintDevice *device)
{
    if (font.pixelSize() > 0) {
        const int dpi = device ? device->logicalDpiY() : 96;
        const int smallest = qCeil(smallestPoints * dpi / 72.0);
        if (font.pixelSize() <= smallest)
            return false;
        // At 96 dpi the floor is 10 pixels: 20 becomes 18, and 11 becomes 9, raised to 10.
        font.setPixelSize(std::max(smallest, font.pixelSize() * 9 / 10));
        return true;
    }
    if (font.pointSizeF() <= smallestPoints)
        return false;
    font.setPointSizeF(std::max(smallestPoints, font.pointSizeF() - 0.5));
    return true;
}
} // namespace GraphFont
