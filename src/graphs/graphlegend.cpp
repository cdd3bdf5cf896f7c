#include "graphlegend.h"

#include "graphfont.h"
#include "graphpalette.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace
{
// A name wider than this many average characters is shortened; its tool tip has it whole.
constexpr int longestName = 24;

// The names as a table of columns, for a tool tip that a tall list would overflow.
QString nameTable(const QStringList &names)
{
    constexpr int perColumn = 20;
    QString html = QStringLiteral("<table><tr>");
    for (qsizetype first = 0; first < names.size(); first += perColumn) {
        QStringList column;
        for (qsizetype k = first; k < std::min(names.size(), first + perColumn); ++k)
            column.append(names[k].toHtmlEscaped());
        html += QStringLiteral("<td style=\"padding-right:12px\">") +
                column.join(QStringLiteral("<br>")) + QStringLiteral("</td>");
    }
    return html + QStringLiteral("</tr></table>");
}
} // namespace

GraphLegend::GraphLegend(const QFont &font, const QPaintDevice *device, const QStringList &names,
                         int firstSeries, int maxWidth, int height, bool whole)
    : m_font(font), m_names(names), m_firstSeries(firstSeries)
{
    while (!arrange(device, maxWidth, height) && GraphFont::shrink(m_font, device)) {
    }
    m_shown = static_cast<int>(names.size());
    if (whole || width() <= maxWidth)
        return;
    // On screen: as many columns as the room takes, the last line saying how many are left.
    m_columns = std::max(1, maxWidth / std::max(m_columnWidth, 1));
    if (m_columns == 1)
        m_columnWidth = std::min(m_columnWidth, std::max(maxWidth, 0));
    m_shown = std::max(0, m_columns * m_rows - 1);
}

bool GraphLegend::arrange(const QPaintDevice *device, int maxWidth, int height)
{
    const QFontMetrics metrics(m_font, device);
    const int h = metrics.height();
    m_lineHeight = h + h / 4;
    m_rows = std::max(1, (height - h) / m_lineHeight);
    const int longest = metrics.averageCharWidth() * longestName;
    // The widest name is found once: a smaller font keeps the names in nearly the same order of
    // width, and measuring every name again at each size is what a class of 200 would wait for.
    if (m_widestName.isNull()) {
        int widest = -1;
        for (const QString &name : m_names)
            if (const int width = metrics.horizontalAdvance(name); width > widest) {
                widest = width;
                m_widestName = name;
            }
    }
    const int widest = std::min(metrics.horizontalAdvance(m_widestName), longest);
    // A little slack: a name measured at its exact width may still be shortened on paper.
    m_textWidth = widest + metrics.averageCharWidth();
    m_columnWidth = m_textWidth + 2 * h;
    m_columns = static_cast<int>((m_names.size() + m_rows - 1) / m_rows);
    return width() <= maxWidth;
}

void GraphLegend::paint(QPainter &painter, QPoint topLeft, std::vector<GraphText> *texts) const
{
    if (m_names.isEmpty())
        return;
    painter.save();
    painter.setFont(m_font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int h = metrics.height();
    const int textWidth = std::min(m_textWidth, m_columnWidth - 3 * h / 2);
    const auto record = [&](const QRect &box, const QString &shown, const QString &full) {
        if (texts)
            texts->push_back({painter.worldTransform().mapRect(box), shown, full});
    };
    for (int k = 0; k <= m_shown && k < m_names.size(); ++k) {
        const int x = topLeft.x() + (k / m_rows) * m_columnWidth;
        const int y = topLeft.y() + h / 2 + (k % m_rows) * m_lineHeight;
        const QRect textBox(x + 3 * h / 2, y, textWidth, h);
        if (k == m_shown) {
            const QString more =
                QCoreApplication::translate("GraphLegend", "and %n more", nullptr, hidden());
            painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, more);
            record(textBox, more, nameTable(m_names));
            break;
        }
        painter.setBrush(Qt::white);
        const QRect swatch(x + h / 2, y + h / 6, h * 2 / 3, h * 2 / 3);
        painter.drawRect(swatch);
        painter.setBrush(GraphPalette::brush(m_firstSeries + k));
        painter.drawRect(swatch);
        const QString name = metrics.elidedText(m_names[k], Qt::ElideRight, textWidth);
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, name);
        record(textBox, name, m_names[k]);
    }
    painter.restore();
}
