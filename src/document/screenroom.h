#pragma once

#include <QSize>

class QWidget;

// `wanted`, the first size of a window, made no larger than the screen it opens on leaves for
// it (its available area less the window manager's title bar and borders), so that a small
// screen (1024 x 600) shows all of it.
QSize withinScreen(const QWidget &window, QSize wanted);
