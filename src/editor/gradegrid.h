#pragma once

#include <QTableView>

class GradeGridModel;

// The grade grid: a table of students in which Tab runs along a row and wraps to its first
// column, Enter stores the row and moves down, and the headers hold three lines.
class GradeGrid : public QTableView
{
    Q_OBJECT
public:
    explicit GradeGrid(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    GradeGridModel *gridModel() const;
    // Hands the text of a cell being typed into to the model.
    void commitOpenEditor();
    // Selects one column and makes it current in the current row.
    void selectColumn(int column);
    // The widths of the fixed columns (as the teacher last left them) and of the others.
    void applyColumnWidths();

signals:
    void updateNowRequested();
    void gridActivated(); // a click or a key in the grid
    void keyHandled();
    void cellChanged(const QModelIndex &current, const QModelIndex &previous);
    // The Delete key with whole rows selected.
    void deleteRowRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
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
};
