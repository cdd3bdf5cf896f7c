#pragma once

#include <QTableView>

class GradeGridModel;

// The grade grid: a table of students in which Tab runs along a row over the cells that take
// typing (the computed averages are no stops) and wraps to its first column, Enter stores the
// row and moves down (to the column a run of Tabs began in), and the headers hold three lines.
// Typing into a student's ID or name adds to it: a mark typed into the wrong column never
// replaces who the student is. A key typed on a computed cell is refused aloud, never dropped.
class GradeGrid : public QTableView
{
    Q_OBJECT
public:
    explicit GradeGrid(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    GradeGridModel *gridModel() const;
    // Hands the text of a cell being typed into to the model.
    void commitOpenEditor();
    // The typed row goes down to the document as one step, as leaving the row does.
    void storeTypedRow();
    // Before a change or a command that reads the records: asks the teacher whether to store
    // the typed row, and stores or drops it.
    void settleTypedRow();
    // Enter and Update Now: stores the typed row and moves down (to the column where a run of
    // Tabs began).
    void updateNow();
    // Selects one column and makes it current in the current row.
    void selectColumn(int column);
    // The widths of the fixed columns (as the teacher last left them) and of the others.
    void applyColumnWidths();

signals:
    void gridActivated(); // a click or a key in the grid
    void keyHandled();
    void cellChanged(const QModelIndex &current, const QModelIndex &previous);
    // The Delete key with whole rows selected.
    void deleteRowRequested();
    // A right click on a cell, or the Menu key or Shift+F10 on the current one: the menu goes
    // at `global`.
    void cellMenuRequested(const QModelIndex &index, const QPoint &global);
    // A key typed on a computed cell (an average), which takes no typing.
    void computedCellTyped(const QModelIndex &index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    // A printable key on a student's ID or name that the keyboard moved to (Tab, Enter) opens
    // the cell for adding to its text; one the teacher clicked is typed over, as anywhere
    // else. False when the key is not that.
    bool startsTypingIntoIdentity(QKeyEvent *event);
    // A printable key on a computed cell: refused with a word. False when the key is not that.
    bool refusesTypingIntoComputed(QKeyEvent *event);
    // Shift+F10, which every desktop program takes as the Menu key. False when not that key.
    bool opensMenuByShiftF10(QKeyEvent *event);
    // Whether typing into `index` goes somewhere: a name or a mark, not an average.
    bool takesTyping(const QModelIndex &index) const;
    // The current cell is kept through a rebuild of the model: the same student (or the
    // new-student line) and column, where they still exist.
    void rememberCurrentCell();
    void restoreCurrentCell();

    struct KeptCell {
        int student = -1;
        int row = -1;
        int column = -1;
    } m_kept;
    int m_fixedWidths[4] = {};
    bool m_applyingWidths = false;
    // The column where the current run of Tabs began, or -1 when the last move was no Tab:
    // Enter goes down to it, as in a spreadsheet.
    int m_tabRunStart = -1;
    bool m_tabbing = false;       // the current cell is moving by Tab
    bool m_pressing = false;      // the current cell is moving by a mouse press
    bool m_chosenByMouse = false; // the current cell is the one the teacher clicked
};
