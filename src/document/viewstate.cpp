/*
 * Keeps the display state in plain members whose setters return early on an unchanged value, store
 * a changed one first and emit last. A listener therefore reads the new value, and one that writes
 * the same value back starts no second round of signals.
 */
#include "viewstate.h"

#include <numeric>

// Percent, the graph's type and whether the graph is active keep their values.
void ViewState::reset(int sortMode)
{
    m_order.clear();
    m_graphStudents.clear();
    m_graphItems.clear();
    m_graphSetUp = false;
    m_sortMode = sortMode;
}

void ViewState::setOrder(std::vector<unsigned> order)
{
    if (order == m_order)
        return;
    m_order = std::move(order);
    emit orderChanged();
}

// Only the length is compared: two entries with a `count` of 3 become 0, 1, 2, announced through
// setOrder().
void ViewState::keepOrderComplete(size_t count)
{
    if (m_order.size() == count)
        return;
    std::vector<unsigned> order(count);
    std::iota(order.begin(), order.end(), 0u);
    setOrder(std::move(order));
}

// With the order 2, 0, 1, position 0 gives 2 for a `count` of 3, but 0 for a `count` of 4.
int ViewState::studentAt(unsigned position, size_t count) const
{
    return m_order.size() == count && position < count ? static_cast<int>(m_order[position])
                                                       : static_cast<int>(position);
}

void ViewState::setSortMode(int mode)
{
    if (mode == m_sortMode)
        return;
    m_sortMode = mode;
    emit sortModeChanged(mode);
}

void ViewState::setPercent(bool percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    emit percentChanged(percent);
}

void ViewState::setGraphStudents(std::vector<unsigned> students)
{
    if (students == m_graphStudents)
        return;
    m_graphStudents = std::move(students);
    emit graphChanged();
}

void ViewState::setGraphItems(std::vector<unsigned> items)
{
    if (items == m_graphItems)
        return;
    m_graphItems = std::move(items);
    emit graphChanged();
}

void ViewState::setGraphActive(bool active)
{
    if (active == m_graphActive)
        return;
    m_graphActive = active;
    emit graphActiveChanged(active);
}

void ViewState::setGraphSetUp(bool setUp)
{
    if (setUp == m_graphSetUp)
        return;
    m_graphSetUp = setUp;
    emit graphChanged();
}

void ViewState::setGraphType(int type)
{
    if (type == m_graphType)
        return;
    m_graphType = type;
    emit graphChanged();
}
