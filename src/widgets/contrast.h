#pragma once

#include <QColor>
#include <QPalette>

// How well a text colour reads on a background: the WCAG contrast ratio, 1 to 21.
double contrastRatio(const QColor &text, const QColor &background);
// `wanted`, made lighter or darker as little as needed to read at 7:1 on `background`, the
// enhanced contrast that readers with low vision need.
QColor readableColour(const QColor &wanted, const QColor &background);

// `palette` with its disabled texts (greyed menu items and buttons) that cannot be seen on
// their backgrounds (below 1.5:1; some high-contrast schemes give them the background's own
// colour) made readable at 4.5:1: a mix of the background and the enabled text, so that they
// still look disabled. Disabled texts that can be seen are left as the desktop has them.
QPalette withReadableDisabledText(const QPalette &palette);
// Keeps the application's palette so, now and whenever the desktop changes it.
void keepDisabledTextReadable();
