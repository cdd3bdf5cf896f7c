#pragma once

#include <QRect>
#include <QString>

class QPainter;

// What the page engine hands its painter for one text, line or box, and what the painter
// reports back. Positions are device units of the page.
struct ReportTextRecord {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int pointSize = 10;
    QString text;
    unsigned style = 0x420;
    unsigned fill = 0; // 0x01 grey, 0x02 light grey, 0x04 dark grey, 0x08 black; else hollow
    unsigned pen = 0;  // 0x02 dashed, 0x01 dotted, 0x10 dash-dot, 0x20 dash-dot-dot; else solid
    QString fontName = QStringLiteral("Times New Roman");

    // After drawing a text: the rectangle it occupies, its right edge and its height.
    QRect occupied;
    int resultRight = 0;
    int resultHeight = 0;
};

// Draws the page engine's texts, lines and boxes with a QPainter, in black, with fonts sized
// for the device's vertical resolution.
class CReportPainter
{
public:
    CReportPainter(QPainter &painter, int verticalDpi);

    // Draws the record's text in its box by its style; an empty text draws nothing and
    // leaves the results as they were.
    void DrawText(ReportTextRecord &record);
    // Where the record's text would lie, without drawing it: the results only.
    void MeasureText(ReportTextRecord &record);
    // How wide the record's text is in its font, in device units.
    int TextWidth(const ReportTextRecord &record);
    // The record's text shortened with "…" to at most `width` device units.
    QString Elided(const ReportTextRecord &record, int width);
    // A straight line from (left, top) to (right, bottom).
    void DrawLine(const ReportTextRecord &record, int width);
    // The rectangle's outline, filled by the record's fill.
    void DrawBox(const ReportTextRecord &record, int width);

private:
    void selectFont(const ReportTextRecord &record);
    int flags(unsigned style) const;
    QRect layoutBox(const ReportTextRecord &record, int flags) const;
    void storeResults(ReportTextRecord &record, const QRect &box, int flags) const;

    QPainter &m_painter;
    int m_verticalDpi;
    int m_lineWidth = 1;
};
