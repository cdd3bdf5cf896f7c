#pragma once

#include "graphpainter.h"

#include <QFont>
#include <QRect>

#include <utility>
#include <vector>

class QPaintDevice;
class QPainter;

// A graph on paper: as many pages as it takes for every student to have a legible place on
// the axis and in the legend. Each page shows a run of the students with every item, keeps
// their colours and the whole graph's scale.
class GraphPages
{
public:
    GraphPages(const GraphInput &input, const QFont &font, const QPaintDevice *device,
               const QRect &page);

    int count() const { return static_cast<int>(m_runs.size()); }
    // The part of the graph on page `index` (from 0).
    GraphInput page(int index) const;
    // Draws page `index` into the page rectangle, with nothing outside it.
    void paint(QPainter &painter, int index, std::vector<GraphText> *texts = nullptr) const;

private:
    // Whether `count` students from `first` fit on one page.
    bool fits(int first, int count) const;

    GraphInput m_input;
    QFont m_font;
    const QPaintDevice *m_device;
    QRect m_page;
    std::vector<std::pair<int, int>> m_runs; // first student and count of each page
};
