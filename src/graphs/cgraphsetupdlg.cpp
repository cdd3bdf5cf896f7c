/*
 * Lets the teacher pick the students and items to graph, and stores the choice in the document's
 * view state. The constructor fills both lists for the current level and marks the lines chosen
 * before; accept writes the marked lines back, and reject writes only to drop a choice that has
 * outgrown its list. The chart reads the view state after the dialog has closed.
 */
#include "cgraphsetupdlg.h"

#include "cquillanedoc.h"
#include "dialogbuttons.h"
#include "printoutdata.h"
#include "selectionlist.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

CGraphSetupDlg::CGraphSetupDlg(CQuillaneDoc &doc, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_itemBox(new QGroupBox(this))
{
    setWindowTitle(tr("Graph Setup"));
    auto *studentBox = new QGroupBox(tr("Please select students"), this);
    m_students = selectionListIn(studentBox);
    m_items = selectionListIn(m_itemBox);
    auto *note = new QLabel(tr("Note: The gradebook graphs the year overview, current term or "
                               "current category. Please select the year overview, term, or "
                               "category before starting graphing."),
                            this);
    note->setWordWrap(true);
    auto *layout = new QGridLayout(this);
    layout->addWidget(studentBox, 0, 0);
    layout->addWidget(m_itemBox, 0, 1);
    layout->addWidget(note, 1, 0, 1, 2);
    QDialogButtonBox *buttons = okCancelHelpButtons(this);
    layout->addWidget(buttons, 2, 0, 1, 2);
    // Enter means OK wherever the focus is, never the Select All or Clear All just pressed.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);

    const CClass *cls = doc.classRecord();
    // With no records the dialog still opens, with both lists empty.
    if (!cls)
        return;
    addStudentLines(m_students, doc);
    // The last argument is the number of the first line: students are stored from 0, items from 1.
    // The same numbers must be used in accept, or each choice would shift by a line.
    chooseLines(m_students, doc.viewState().graphStudents(), 0);

    const int term = doc.currentTerm();
    const int group = doc.currentGroup();
    m_itemBox->setTitle(term == 0    ? tr("Please select terms.")
                        : group == 0 ? tr("Please select groups.")
                                     : tr("Please select assignments."));
    m_items->setAccessibleName(m_itemBox->title()); // the list is read by what it chooses
    for (const std::string &name : PrintItemNames(*cls, term, group, false))
        m_items->addItem(QString::fromStdString(name));
    chooseLines(m_items, doc.viewState().graphItems(), 1);
}

void CGraphSetupDlg::accept()
{
    m_doc.viewState().setGraphStudents(chosenLines(m_students, 0));
    m_doc.viewState().setGraphItems(chosenLines(m_items, 1));
    QDialog::accept();
}

void CGraphSetupDlg::reject()
{
    // A choice the lists cannot show any more is dropped; any other stays as it was.
    if (static_cast<size_t>(m_students->count()) < m_doc.viewState().graphStudents().size())
        m_doc.viewState().setGraphStudents({});
    // Only the sizes are compared: 8 stored items against 5 lines are dropped, while 3 stored
    // items stay, even if one of them lies beyond the list.
    if (static_cast<size_t>(m_items->count()) < m_doc.viewState().graphItems().size())
        m_doc.viewState().setGraphItems({});
    QDialog::reject();
}
