#pragma once

#include <QObject>

#include <vector>

// What only the window shows of a gradebook: the order of the grid's rows, percent or points,
// the graph's type and choice of students and items (which the Print dialog shares). It lives
// beside the records, not in them, and a change of it is no step of the undo history. Of all
// this, the file keeps only the sort mode: the document follows sortModeChanged to know that
// the gradebook is modified. Every setter that changes something says so with its signal, and
// whoever shows a part of this state listens to it here; reset() is silent, as the document's
// contentsReplaced follows it.
class ViewState : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Back to how a gradebook just opened is shown, with the sort mode its file holds.
    void reset(int sortMode);

    // The class positions of the students in the order the grid shows them. This is the one
    // place the display order is kept; the document makes every student's m_nIndex follow it.
    const std::vector<unsigned> &order() const { return m_order; }
    void setOrder(std::vector<unsigned> order);
    // An order that does not name `count` students becomes the class order, so that it names
    // every student once.
    void keepOrderComplete(size_t count);
    // The class position of the student shown at `position`: while the order does not name
    // `count` students (the editor has not put them in order yet), they stand in class order.
    int studentAt(unsigned position, size_t count) const;

    int sortMode() const { return m_sortMode; }
    void setSortMode(int mode);
    bool percent() const { return m_percent; }
    void setPercent(bool percent);

    // The graph's and the printout's choice: class positions of students, and items (terms,
    // categories or assignments of the level, counted from 1).
    const std::vector<unsigned> &graphStudents() const { return m_graphStudents; }
    const std::vector<unsigned> &graphItems() const { return m_graphItems; }
    void setGraphStudents(std::vector<unsigned> students);
    void setGraphItems(std::vector<unsigned> items);
    // Whether the choice was made for the level shown; a new level asks for a new one.
    bool graphSetUp() const { return m_graphSetUp; }
    void setGraphSetUp(bool setUp);
    // Whether the Graph tab is the one shown.
    bool graphActive() const { return m_graphActive; }
    void setGraphActive(bool active);
    int graphType() const { return m_graphType; }
    void setGraphType(int type);

signals:
    void orderChanged();
    void sortModeChanged(int mode);
    void percentChanged(bool percent);
    // The graph's type, set-up or choice of students and items changed.
    void graphChanged();
    void graphActiveChanged(bool active);

private:
    std::vector<unsigned> m_order;
    int m_sortMode = 0;
    bool m_percent = true;
    std::vector<unsigned> m_graphStudents;
    std::vector<unsigned> m_graphItems;
    bool m_graphSetUp = false;
    bool m_graphActive = false;
    int m_graphType = 3;
};
