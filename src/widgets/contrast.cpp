#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace
{
double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}
} // namespace

double contrastRatio(const QColor &text, const QColor &background)
{
    const double a = luminance(text);
    const double b = luminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableColour(const QColor &wanted, const QColor &background)
{
    constexpr double enough = 7.0;
    if (contrastRatio(wanted, background) >= enough)
        return wanted;
    // Towards white on a dark background, towards black on a light one, keeping the hue.
    const bool lighten = luminance(background) < 0.18;
    const QColor target = lighten ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed = QColor::fromRgbF(
            static_cast<float>(wanted.redF() + (target.redF() - wanted.redF()) * t),
            static_cast<float>(wanted.greenF() + (target.greenF() - wanted.greenF()) * t),
            static_cast<float>(wanted.blueF() + (target.blueF() - wanted.blueF()) * t));
        if (contrastRatio(mixed, background) >= enough)
            return mixed;
    }
    return target;
}
