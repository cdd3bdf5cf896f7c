/*
 * Splits the students of a graph into runs that each fit one page, and paints one run at a time.
 * The constructor finds the runs by laying out trial parts with the same frameGraph that
 * paintGraph uses, so what was measured is what gets drawn.
 */
#include "graphpages.h"

#include <QPainter>

GraphPages::GraphPages(const GraphInput &input, const QFont &font, const QPaintDevice *device,
                       const QRect &page)
    : m_input(input), m_font(font), m_device(device), m_page(page)
{
    const int rows = input.matrix.rows;
    if (!graphDrawable(input) || fits(0, rows)) {
        m_runs.emplace_back(0, rows);
        return;
    }
    for (int first = 0; first < rows;) {
        // The most students that fit from `first` on: fewer always fit when more do. Found
        // from below, doubling, so that a page of a large class costs what its students do.
        int low = 1, high = rows - first;
        // If 11 of 50 students fit, steps 2, 4 and 8 pass and 16 fails, leaving 8 to 15 to halve
        // down to 11. One student is taken untested, so each page moves on even when a single
        // student is too large.
        for (int step = 2; step < high; step *= 2) {
            if (!fits(first, step)) {
                high = step - 1;
                break;
            }
            low = step;
        }
        while (low < high) {
            // Rounding up keeps the middle above `low`; rounding down would loop forever at
            // neighbouring values.
            const int middle = (low + high + 1) / 2;
            if (fits(first, middle))
                low = middle;
            else
                high = middle - 1;
        }
        m_runs.emplace_back(first, low);
        first += low;
    }
}

bool GraphPages::fits(int first, int count) const
{
    const GraphFrame frame = frameGraph(m_font, m_device, m_page, m_input.rows(first, count), true);
    const QSize plot = frame.plotBox.size();
    return frame.legend.width() <= m_page.width() / 2 &&
           frame.geometry.size.width() <= plot.width() &&
           frame.geometry.size.height() <= plot.height();
}

GraphInput GraphPages::page(int index) const
{
    if (count() == 1)
        return m_input;
    const auto &[first, rows] = m_runs.at(static_cast<size_t>(index));
    return m_input.rows(first, rows);
}

void GraphPages::paint(QPainter &painter, int index, std::vector<GraphText> *texts) const
{
    painter.save();
    painter.setFont(m_font);
    // paintGraph intersects its own clip with this one.
    painter.setClipRect(m_page);
    GraphOptions options;
    options.wholeLegend = true;
    options.texts = texts;
    paintGraph(painter, m_page, page(index), options);
    painter.restore();
}
