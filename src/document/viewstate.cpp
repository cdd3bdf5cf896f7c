#include "viewstate.h"

#include <numeric>

void ViewState::reset(int sortMode)
{
    m_order.clear();
    m_graphStudents.clear();
    m_graphItems.clear();
    m_graphSetUp = false;
    m_sortMode = sortMode;
}

void ViewState::keepOrderComplete(size_t count)
{
    if (m_order.size() == count)
        return;
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), 0u);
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
    m_graphStudents = std::move(students);
    emit graphChanged();
}

void ViewState::setGraphItems(std::vector<unsigned> items)
{
    m_graphItems = std::move(items);
    emit graphChanged();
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
