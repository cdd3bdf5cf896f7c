#pragma once

#include "termwords.h"

#include <QWidget>

class CClass;
class CGroupDefinition;
class CRegionButton;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;

// The band of the three lists that choose the level the grid shows: Terms, Category and
// Assignments, each with its caption, its move buttons and its Add, Delete and Edit buttons.
// It shows and reports; what a choice or a button does is the view's.
class LevelLists : public QWidget
{
    Q_OBJECT
public:
    enum List { Terms = 0, Category = 1, Assignments = 2 };
    enum Button { Add = 0, Delete = 1, Edit = 2 };

    explicit LevelLists(QWidget *parent = nullptr);

    QListWidget *list(int which) const { return m_lists[which]; }
    CRegionButton *button(int which, int button) const { return m_buttons[which][button]; }
    // The row chosen in a list, or -1.
    int selectedRow(int which) const;
    // Chooses a row without reporting it.
    void selectRow(int which, int row);
    // The caption above the assignments: the category's name, or "Assignments".
    void setAssignmentsTitle(const QString &title);

    // The lists filled from the records, `select` chosen without reporting it.
    void fillTerms(const CClass *cls, int select);
    void fillCategories(const CClass *cls, int select);
    // The assignments of `group`; "No Selection" when there are none. A negative `select`
    // chooses nothing.
    void fillAssignments(const CGroupDefinition *group, int select);

signals:
    void rowChosen(int which, int row);
    void addClicked(int which);
    void deleteClicked(int which);
    void editClicked(int which);
    void moveClicked(int which, int step);
    // A list got the keyboard focus.
    void listFocused(int which);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addColumn(QHBoxLayout *band, int which, const QString &title);
    // The names and descriptions a screen reader says for a column's list and buttons.
    void nameControls(int which);
    // The heading, names and tool tips of the terms' column, with the word of `kind`.
    void nameTermControls(TermWords::Kind kind);

    QListWidget *m_lists[3] = {};
    QLabel *m_titles[3] = {};
    QString m_assignmentsTitle; // the caption above the assignments, whole
    // Shortens the caption above the assignments to the list's width.
    void elideAssignmentsTitle();
    CRegionButton *m_buttons[3][3] = {};
    QPushButton *m_moveButtons[3][2] = {};
};
