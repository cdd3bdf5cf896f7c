/*
 * Offers a mark's status and comment in a menu and carries the choice into the document. The
 * menu's actions hold the student's class position and the column, not a pointer to the mark, and
 * the commands look the mark up again when they run. A choice that changes nothing is dropped;
 * otherwise the edit goes through the document's change(), and the grid model rereads. The
 * category and term are not passed along: they are the document's current ones at the moment of
 * the call.
 */
#include "marknotecommands.h"

#include "cmarkcommentdlg.h"
#include "cquillanedoc.h"
#include "editorpane.h"
#include "gradegrid.h"
#include "gradegridmodel.h"
#include "userinteraction.h"

#include <QActionGroup>
#include <QMenu>

MarkNoteCommands::MarkNoteCommands(EditorPane &pane) : m_pane(pane), m_doc(pane.document()) {}

std::unique_ptr<QMenu> MarkNoteCommands::menuFor(const QModelIndex &index, QWidget *parent)
{
    // Comes before the lookup, so that the pointer and the ticks in the menu are taken after the
    // row is stored.
    m_pane.grid().storeTypedRow(); // as leaving the row would
    const GradeGridModel &model = m_pane.gridModel();
    const CAssignment *mark = model.markAt(index.row(), index.column());
    if (!mark)
        return nullptr;
    // A grid row is turned into a class position here, because the commands address students that
    // way.
    const int student = model.studentAt(index.row()), column = index.column();
    auto menu = std::make_unique<QMenu>(parent);
    // The group lets only one status be ticked at a time. The menu owns it.
    auto *statuses = new QActionGroup(menu.get());
    const struct {
        QString text;
        MarkStatus status;
    } choices[] = {
        {tr("&Excused"), MarkStatus::Excused},
        {tr("&Missing"), MarkStatus::Missing},
        {tr("&Late"), MarkStatus::Late},
        {tr("&No Status"), MarkStatus::None},
    };
    for (const auto &choice : choices) {
        QAction *action = menu->addAction(choice.text);
        action->setCheckable(true);
        action->setChecked(mark->GetStatus() == choice.status);
        statuses->addAction(action);
        // Copied, because `choice` refers to a local array that is gone by the time an action is
        // triggered. The actions also use this object, which must outlive the menu.
        const MarkStatus status = choice.status;
        QObject::connect(action, &QAction::triggered, menu.get(),
                         [this, student, column, status] { setStatus(student, column, status); });
    }
    menu->addSeparator();
    QObject::connect(menu->addAction(mark->GetComment().empty() ? tr("&Add Comment...")
                                                                : tr("Edit &Comment...")),
                     &QAction::triggered, menu.get(),
                     [this, student, column] { editComment(student, column); });
    return menu;
}

void MarkNoteCommands::setStatus(int student, int column, MarkStatus status)
{
    const CAssignment *mark = markIn(*m_doc.classRecord(), student, column);
    // Choosing the status the mark already has adds no step to the undo history.
    if (!mark || mark->GetStatus() == status)
        return;
    // The mark is looked up anew in the records handed to the change, since `mark` gives read
    // access only.
    m_doc.change(tr("Mark Status"), m_doc.here(student, column),
                 [&](CClass &records) { markIn(records, student, column)->SetStatus(status); });
    m_pane.gridModel().reread();
    m_pane.showCurrentCell();
}

void MarkNoteCommands::editComment(int student, int column)
{
    const CAssignment *mark = markIn(*m_doc.classRecord(), student, column);
    if (!mark)
        return;
    CMarkCommentDlg dialog(tr("Comment"), tr("Comment on %1:").arg(markName(student, column)),
                           QString::fromStdString(mark->GetComment()), m_pane.dialogParent());
    if (UserInteraction::current().runDialog(dialog) != QDialog::Accepted)
        return;
    const std::string comment = dialog.comment().toStdString();
    if (comment == mark->GetComment())
        return;
    m_doc.change(tr("Comment"), m_doc.here(student, column),
                 [&](CClass &records) { markIn(records, student, column)->SetComment(comment); });
    m_pane.gridModel().reread();
}

int MarkNoteCommands::currentGroup() const
{
    return m_doc.currentGroup();
}

int MarkNoteCommands::currentTerm() const
{
    return m_doc.currentTerm();
}

QString MarkNoteCommands::markName(int student, int column) const
{
    const CClass &cls = *m_doc.classRecord();
    const CGroupDefinition *group = cls.GetGroupDefinition(m_doc.currentGroup());
    // Assignments start at column 4, so column 6 is assignment 2, counted from 0. If the category
    // or the assignment is not found, its name is left empty.
    const CAssignDefinition *assignment = group ? group->GetAssignment(column - 4) : nullptr;
    const CStudent &who = cls.GetStudent(student);
    // Trimming removes the blank left over when the first or last name is empty.
    return tr("%1 for %2")
        .arg(QString::fromStdString(assignment ? assignment->m_strName : std::string()),
             QString::fromStdString(who.m_strFirstName + " " + who.m_strLastName).trimmed());
}
