#include "screenroom.h"

#include <QScreen>
#include <QWidget>

QSize withinScreen(const QWidget &window, QSize wanted)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return wanted;
    // The frame is not known before the window is shown: room for a usual title bar and borders.
    const QSize frame(12, 40);
    return wanted.boundedTo(screen->availableSize() - frame);
}
