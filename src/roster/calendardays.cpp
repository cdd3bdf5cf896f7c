/*
 * Gives assistive technology its own picture of the day table inside a QCalendarWidget. The
 * factory installed at the end builds a CalendarDays for such a view, and CalendarDays makes a
 * DayCell for a position when it is first asked for. A cell keeps its view, row and column but no
 * date, and works out its text, state and place from the live view on each query, so showing
 * another month needs no new cells. The cells are registered with Qt and remembered by id until
 * the model reports a change or the table's interface goes.
 */
#include "calendardays.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QTableView>
#include <QTextCharFormat>
#include <QWindow>

namespace
{

// The table of days keeps Qt's numbering of its children, which counts a row and a column of
// (hidden) headers, so that the view's focus events name the right day.
int childNumber(const QAbstractItemModel *model, int row, int column)
{
    // With 7 columns a numbered row is 8 wide: the cell at row 0, column 0 gets 1 * 8 + 0 + 1 = 9.
    // child() reverses this formula, so the two must change together.
    return (row + 1) * (model->columnCount() + 1) + column + 1;
}

// The view sits somewhere below the calendar, not necessarily directly, so the whole chain of
// parents is searched. The result is null for a view outside any calendar.
QCalendarWidget *calendarOf(const QWidget *view)
{
    for (QWidget *up = view->parentWidget(); up; up = up->parentWidget())
        if (auto *calendar = qobject_cast<QCalendarWidget *>(up))
            return calendar;
    return nullptr;
}

// The date a cell shows: the first rows may show the end of the month before, the last ones
// the start of the month after.
QDate dateOf(const QCalendarWidget &calendar, int row, int day)
{
    // Row 0 holds the captions, so days start at row 1. A 29 in row 1 belongs to the month before,
    // a 3 in row 6 to the month after. When the 1st opens row 2, row 4 opens with the 15th, which
    // the bound of 15 keeps in the month shown. addMonths() also carries the year, from January
    // back to December.
    const QDate first(calendar.yearShown(), calendar.monthShown(), 1);
    QDate month = first;
    if (row <= 2 && day > 20)
        month = first.addMonths(-1);
    else if (row >= 4 && day < 15)
        month = first.addMonths(1);
    return QDate(month.year(), month.month(), day);
}

// One position in the table, a caption or a day. It can outlive a change of the model or the view
// itself, so its queries test isValid() before they use index().
class DayCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    DayCell(QTableView *view, int row, int column) : m_view(view), m_row(row), m_column(column) {}

    bool isValid() const override
    {
        return m_view && m_view->model() && m_row < m_view->model()->rowCount() &&
               m_column < m_view->model()->columnCount();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        // Qt hands back the interface it holds for the view, or asks the factories for one, so the
        // cell needs no pointer of its own to its table.
        return QAccessible::queryAccessibleInterface(m_view);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        const QString shown = index().data().toString();
        QCalendarWidget *calendar = calendarOf(m_view);
        bool isNumber = false;
        const int day = shown.toInt(&isNumber);
        if (!calendar || !isNumber) {
            // A weekday's caption: its whole name.
            const int first = calendar ? int(calendar->firstDayOfWeek()) : 1;
            // Qt counts weekdays from Monday = 1 to Sunday = 7. With Sunday first, column 0 gives
            // (7 - 1 + 0) % 7 + 1 = 7, Sunday, and column 1 gives 7 % 7 + 1 = 1, Monday.
            return calendar && m_row == 0
                       ? QLocale().dayName((first - 1 + m_column) % 7 + 1, QLocale::LongFormat)
                       : shown;
        }
        const QDate date = dateOf(*calendar, m_row, day);
        QString name = QLocale().toString(date, QLocale::LongFormat);
        // The attendance dialog sets this tool tip on the dates that have a record. A date without
        // one yields an empty note, and its name stays the bare date.
        const QString note = calendar->dateTextFormat(date).toolTip();
        if (!note.isEmpty())
            name += QStringLiteral(", ") + note;
        return name;
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect cell = m_view->visualRect(index());
        // visualRect() counts from the viewport's corner, while accessibility wants screen
        // coordinates.
        return cell.translated(m_view->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid() || !m_view->isVisible()) {
            s.invisible = true;
            return s;
        }
        const Qt::ItemFlags flags = index().flags();
        s.disabled = !(flags & Qt::ItemIsEnabled);
        s.selectable = flags & Qt::ItemIsSelectable;
        s.focusable = s.selectable;
        s.selected = isSelected();
        // The current cell counts as focused only while the view itself has the keyboard focus;
        // otherwise two places would claim it.
        s.focused = m_view->hasFocus() && m_view->currentIndex() == index();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters because the result is a void pointer: the table cell base lies at
        // another address than the object's first base.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface *>(this)
                   : nullptr;
    }

    bool isSelected() const override
    {
        return isValid() && m_view->selectionModel() &&
               m_view->selectionModel()->isSelected(index());
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Needs a live view with a model, so callers check isValid() first.
    QModelIndex index() const { return m_view->model()->index(m_row, m_column); }

    // Turns null when the view is destroyed, which makes isValid() false.
    QPointer<QTableView> m_view;
    int m_row, m_column;
};

// The table itself. QAccessibleWidget supplies the widget's general answers, and the cells come
// from cellAt(), whichever way they are asked for.
class CalendarDays : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit CalendarDays(QTableView *view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~CalendarDays() override { forget(); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override
    {
        const QAbstractItemModel *m = model();
        // One more than the last cell's number, as the numbers start at 0 and include the header
        // places: 7 rows of 7 columns give 63 + 1 = 64.
        return m ? childNumber(m, m->rowCount() - 1, m->columnCount() - 1) + 1 : 0;
    }
    QAccessibleInterface *child(int number) const override
    {
        const QAbstractItemModel *m = model();
        if (!m)
            return nullptr;
        // For 7 columns, 9 gives row 9 / 8 - 1 = 0 and column 9 % 8 - 1 = 0. Numbers 0 to 7 give
        // row -1 and multiples of 8 give column -1, which cellAt() turns down.
        const int row = number / (m->columnCount() + 1) - 1;
        const int column = number % (m->columnCount() + 1) - 1;
        return cellAt(row, column); // none in the header places
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QAbstractItemModel *m = model();
        auto *cell =
            child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
        // Goes by the cell's own row and column, so it agrees with child(). A child that is no
        // table cell gets -1.
        return m && cell ? childNumber(m, cell->rowIndex(), cell->columnIndex()) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = view()->indexAt(point);
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? cellAt(current.row(), current.column())
                                                       : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return model() ? model()->columnCount() : 0; }
    int rowCount() const override { return model() ? model()->rowCount() : 0; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        // Unique only for a fixed column count: with 7 columns, row 2, column 3 is 17. A model
        // change therefore has to empty the cache.
        const int key = row * columnCount() + column;
        auto known = m_cells.constFind(key);
        if (known != m_cells.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto *cell = new DayCell(view(), row, column);
        // Registering passes ownership of the cell to Qt, and the id kept here is what finds and
        // deletes it later. Asking again for the same position returns the same object.
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        if (view()->selectionModel())
            for (const QModelIndex &index : view()->selectionModel()->selectedIndexes())
                if (QAccessibleInterface *cell = cellAt(index.row(), index.column()))
                    cells.append(cell);
        return cells;
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells made for the old shape would sit under wrong keys, so they are dropped and made anew
    // on demand.
    void modelChange(QAccessibleTableModelChangeEvent *) override { forget(); }

private:
    // The cast holds because the constructor accepts nothing but a QTableView.
    QTableView *view() const { return static_cast<QTableView *>(widget()); }
    const QAbstractItemModel *model() const { return view()->model(); }
    // Deletes the cells through Qt, which owns them; pointers handed out earlier are invalid
    // afterwards.
    void forget()
    {
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    // Mutable because the const query cellAt() fills it.
    mutable QHash<int, QAccessible::Id> m_cells;
};

// The class is matched by name because QCalendarView is private to Qt. Null for anything else
// leaves the object to the other factories, so ordinary tables such as the attendance grid keep
// Qt's own interface.
QAccessibleInterface *calendarDays(const QString &className, QObject *object)
{
    auto *view = qobject_cast<QTableView *>(object);
    if (className == QLatin1String("QCalendarView") && view && calendarOf(view))
        return new CalendarDays(view);
    return nullptr;
}

} // namespace

void nameCalendarDays()
{
    // The static's initialiser runs once, so opening the dialog repeatedly does not install the
    // factory again. Qt keeps an interface it has already made for an object, hence the need to
    // call this before the calendar is first queried.
    static const bool installed = (QAccessible::installFactory(calendarDays), true);
    Q_UNUSED(installed);
}
