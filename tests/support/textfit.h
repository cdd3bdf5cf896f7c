#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

// Whether a window and its texts fit a small screen (a netbook's 1024 x 600): the window's
// least size fits it, and laid out at its own size no text shows cut off.
namespace TextFit
{
inline constexpr QSize smallScreen(1024, 600);

// How `window`'s least size exceeds the small screen ("1100 x 580"); empty when it fits.
QString tooLarge(const QWidget &window);

// Shows `window` at the size it takes by itself, no larger than the small screen, laid out.
void showOnSmallScreen(QWidget &window);

// Every text of the shown `window` that shows cut off, as "what "text": needs N px, has M":
// labels, buttons, check boxes, radio buttons, group box titles, tabs and column headers that
// are visible. A wizard is read on each of its pages.
QStringList cutTexts(QWidget &window);
} // namespace TextFit
