#pragma once

class QPainter;
class QRect;
class QWidget;

// Draws the frame that shows that `widget` has the keyboard focus, just inside `rect` of what
// `painter` paints on: two pixels in the palette's highlight colour, or in its text colour
// where the highlight does not stand out from the background (a high-contrast scheme may make
// them alike). The one place that draws a focus frame, so that every frame looks the same.
void paintFocusFrame(QPainter &painter, const QWidget *widget, const QRect &rect);

// Draws that frame over `widget` and its children for as long as `widget` has the focus: for
// the lists, the tab bar and panels, whose own look shows no focus (or hides it under their
// children). The frame lets the mouse through and takes no focus.
void showFocusFrame(QWidget *widget);
