#pragma once

#include "marknote.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class CQuillaneDoc;
class EditorPane;
class QMenu;
class QModelIndex;
class QWidget;

// What a teacher says about a mark beyond its value, from the mark cell's menu: Excused,
// Missing, Late or no status, and a comment. Each change is one step of the undo history.
class MarkNoteCommands
{
    Q_DECLARE_TR_FUNCTIONS(CQuillaneView) // the editor's words
public:
    explicit MarkNoteCommands(EditorPane &pane);

    // The menu of the mark shown at `index`; none for a cell that shows no stored mark (a
    // name, an average, an overview's column, the new-student line).
    std::unique_ptr<QMenu> menuFor(const QModelIndex &index, QWidget *parent);
    // The mark of `student` (class position) in the current category's `column`.
    void setStatus(int student, int column, MarkStatus status);
    void editComment(int student, int column);

private:
    // The mark of `student` in the current category's `column`, in `cls` (the document's
    // records, or those a change edits).
    template <typename Records> auto markIn(Records &cls, int student, int column) const
    {
        return cls.GetStudent(student).GetAssignment(column - 4, currentGroup(), currentTerm());
    }
    int currentGroup() const;
    int currentTerm() const;
    // Names the mark in the comment dialog: "Quiz 3 for Ann Ng".
    QString markName(int student, int column) const;

    EditorPane &m_pane;
    CQuillaneDoc &m_doc;
};
