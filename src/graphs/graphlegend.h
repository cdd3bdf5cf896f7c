#pragma once

#include "graphtext.h"

#include <QFont>
#include <QStringList>

#include <vector>

class QPainter;
class QPaintDevice;

// The names and colours of a graph's series, in as many columns as they need at the right of
// the graph. Where they do not fit, the font shrinks down to a minimum; on screen what still
// does not fit ends with "and N more" (its tool tip lists every name), while on paper and in
// files the legend grows wider so that every name is there.
class GraphLegend
{
public:
    GraphLegend() = default;
    // `firstSeries` is the colour of the first name; `whole`: never leave a name out.
    GraphLegend(const QFont &font, const QPaintDevice *device, const QStringList &names,
                int firstSeries, int maxWidth, int height, bool whole);

    int width() const { return m_names.isEmpty() ? 0 : m_columns * m_columnWidth; }
    int shown() const { return m_shown; }
    int hidden() const { return static_cast<int>(m_names.size()) - m_shown; }
    const QFont &font() const { return m_font; }

    void paint(QPainter &painter, QPoint topLeft, std::vector<GraphText> *texts) const;

private:
    // Rows, columns and column width at the font; true when they fit in maxWidth.
    bool arrange(const QPaintDevice *device, int maxWidth, int height);

    QFont m_font;
    QStringList m_names;
    QString m_widestName;
    int m_firstSeries = 0;
    int m_rows = 1;
    int m_columns = 1;
    int m_columnWidth = 0;
    int m_textWidth = 0;
    int m_lineHeight = 0;
    int m_shown = 0;
};
