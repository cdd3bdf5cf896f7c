#pragma once

#include <QColor>

// How well a text colour reads on a background: the WCAG contrast ratio, 1 to 21.
double contrastRatio(const QColor &text, const QColor &background);
// `wanted`, made lighter or darker as little as needed to read at 7:1 on `background`, the
// enhanced contrast that readers with low vision need.
QColor readableColour(const QColor &wanted, const QColor &background);
