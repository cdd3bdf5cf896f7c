/*
 * Turns text records into QPainter calls and writes the space each text takes back into the
 * record. Drawing and measuring share the same steps (choose the font, translate the style bits to
 * Qt flags, settle the box, store the results), so a measured text and a drawn one report the same
 * extent. The width of the latest line or box is kept and reused for the frame of a boxed text.
 */
#include "creportpainter.h"

#include <QFontMetrics>

#include "printoutstyle.h"

#include <QFont>
#include <QPainter>

#include <cmath>

using namespace PrintoutStyle;

CReportPainter::CReportPainter(QPainter &painter, int verticalDpi)
    : m_painter(painter), m_verticalDpi(verticalDpi)
{
}

void CReportPainter::selectFont(const ReportTextRecord &record)
{
    QFont font(record.fontName);
    font.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
    // A point is 1/72 inch: 10 points at 600 dpi give 83 pixels. The minimum of 1 is needed
    // because Qt rejects a pixel size of zero.
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(record.pointSize * m_verticalDpi / 72.0))));
    font.setWeight(record.style & Bold ? QFont::Bold : QFont::Normal);
    font.setItalic(record.style & Italic);
    font.setUnderline(record.style & Underline);
    font.setStrikeOut(record.style & StrikeOut);
    m_painter.setFont(font);
}

int CReportPainter::flags(unsigned style) const
{
    // Trailing spaces count, so that right-aligned texts can keep a gap to the edge.
    int result = Qt::TextIncludeTrailingSpaces;
    // Centred wins when Right is set too.
    if (style & Centred)
        result |= Qt::AlignHCenter;
    else if (style & Right)
        result |= Qt::AlignRight;
    else
        result |= Qt::AlignLeft;
    result |= style & VCentred ? Qt::AlignVCenter : Qt::AlignTop;
    if (style & ExpandTabs)
        result |= Qt::TextExpandTabs;
    if (style & NoClip)
        result |= Qt::TextDontClip;
    result |= style & SingleLine ? Qt::TextSingleLine : Qt::TextWordWrap;
    return result;
}

// A record with both right and bottom 0 has no box. Its text is then measured from a zero-sized
// rectangle, with wrapping off because there is no width to wrap to.
QRect CReportPainter::layoutBox(const ReportTextRecord &record, int textFlags) const
{
    // QRect's corner constructor includes both corners, so left 100 and right 300 must become 100
    // to 299 to be 200 wide.
    const QRect box(QPoint(record.left, record.top), QPoint(record.right - 1, record.bottom - 1));
    if (record.right != 0 || record.bottom != 0)
        return box;
    // No box given: the text's own extent is the box.
    return m_painter.boundingRect(QRect(record.left, record.top, 0, 0),
                                  textFlags & ~Qt::TextWordWrap, record.text);
}

void CReportPainter::storeResults(ReportTextRecord &record, const QRect &box, int textFlags) const
{
    const QRect occupied = m_painter.boundingRect(box, textFlags, record.text);
    record.occupied = occupied;
    // One past the last unit, unlike QRect::right(): left 100 and width 50 give 150, not 149.
    record.resultRight = occupied.left() + occupied.width();
    record.resultHeight = occupied.height();
}

void CReportPainter::MeasureText(ReportTextRecord &record)
{
    if (record.text.isEmpty())
        return;
    selectFont(record);
    const int textFlags = flags(record.style);
    storeResults(record, layoutBox(record, textFlags), textFlags);
}

int CReportPainter::TextWidth(const ReportTextRecord &record)
{
    selectFont(record);
    return m_painter.fontMetrics().horizontalAdvance(record.text);
}

QString CReportPainter::Elided(const ReportTextRecord &record, int width)
{
    selectFont(record);
    return m_painter.fontMetrics().elidedText(record.text, Qt::ElideRight, std::max(0, width));
}

void CReportPainter::DrawText(ReportTextRecord &record)
{
    if (record.text.isEmpty())
        return;
    selectFont(record);
    const int textFlags = flags(record.style);
    const QRect box = layoutBox(record, textFlags);
    // The box first, so that a shaded box does not hide its text.
    if (record.style & Boxed) {
        // A copy, so that the caller's record keeps its own edges. Right and bottom are exclusive
        // again here, undoing layoutBox's minus 1.
        ReportTextRecord frame = record;
        frame.left = box.left();
        frame.top = box.top();
        frame.right = box.left() + box.width();
        frame.bottom = box.top() + box.height();
        DrawBox(frame, m_lineWidth);
        selectFont(record);
    }
    // DrawBox leaves its own pen set, which may be dashed or wide.
    m_painter.setPen(QPen(Qt::black));
    m_painter.drawText(box, textFlags, record.text);
    storeResults(record, box, textFlags);
}

namespace
{
// Dashed wins over dotted, and both over the dash-dot styles, which only lines have; a box with
// just 0x10 is solid.
Qt::PenStyle penStyle(unsigned pen, bool line)
{
    if (pen & 0x02)
        return Qt::DashLine;
    if (pen & 0x01)
        return Qt::DotLine;
    if (line && (pen & 0x10))
        return Qt::DashDotLine;
    if (line && (pen & 0x20))
        return Qt::DashDotDotLine;
    return Qt::SolidLine;
}

// The lowest bit set decides: 0x05 gives the grey of 0x01.
QBrush fillBrush(unsigned fill)
{
    if (fill & 0x01)
        return QColor(128, 128, 128);
    if (fill & 0x02)
        return QColor(192, 192, 192);
    if (fill & 0x04)
        return QColor(64, 64, 64);
    if (fill & 0x08)
        return QColor(Qt::black);
    return Qt::NoBrush;
}
} // namespace

void CReportPainter::DrawLine(const ReportTextRecord &record, int width)
{
    m_lineWidth = std::max(1, width);
    m_painter.setPen(QPen(Qt::black, m_lineWidth, penStyle(record.pen, true)));
    m_painter.drawLine(record.left, record.top, record.right, record.bottom);
}

void CReportPainter::DrawBox(const ReportTextRecord &record, int width)
{
    m_lineWidth = std::max(1, width);
    QPen pen(Qt::black, m_lineWidth, penStyle(record.pen, false));
    // Mitred joins keep the corners square with wide pens.
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(fillBrush(record.fill));
    m_painter.drawRect(
        QRectF(record.left, record.top, record.right - record.left, record.bottom - record.top));
    // Reset, or later shapes from this painter would be filled too.
    m_painter.setBrush(Qt::NoBrush);
}
