#include "cprintselectdlg.h"

#include "cquillanedoc.h"
#include "dialogbuttons.h"
#include "printoutdata.h"
#include "reporttexts.h"
#include "selectionlist.h"
#include "userinteraction.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

CPrintSelectDlg::CPrintSelectDlg(CQuillaneDoc &doc, Mode mode, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_mode(mode),
      m_classSummary(new QRadioButton(tr("C&lass Summary"), this)),
      m_studentSummary(new QRadioButton(tr("&Student Summary"), this)), m_students(nullptr),
      m_items(nullptr), m_itemBox(new QGroupBox(tr("Print range"), this))
{
    setWindowTitle(ReportTexts::printCaption());
    auto *printBox = new QGroupBox(tr("Print"), this);
    auto *printLayout = new QVBoxLayout(printBox);
    printLayout->addWidget(m_classSummary);
    printLayout->addWidget(m_studentSummary);
    auto *studentBox = new QGroupBox(tr("Please select students"), this);
    m_students = selectionListIn(studentBox);
    m_items = selectionListIn(m_itemBox);
    auto *note = new QLabel(ReportTexts::levelNote(), this);
    note->setWordWrap(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(printBox, 0, 0, 1, 2);
    layout->addWidget(studentBox, 1, 0);
    layout->addWidget(m_itemBox, 1, 1);
    layout->addWidget(note, 2, 0, 1, 2);
    if (doc.hasPassword()) {
        m_unprotected = new QLabel(ReportTexts::unprotectedOutput(), this);
        m_unprotected->setWordWrap(true);
        layout->addWidget(m_unprotected, 3, 0, 1, 2);
    }
    layout->addWidget(okCancelHelpButtons(this), 4, 0, 1, 2);

    addStudentLines(m_students, doc);
    chooseLines(m_students, doc.viewState().graphStudents(), 0);

    connect(m_classSummary, &QRadioButton::clicked, this, [this] { choosePrintout(ClassSummary); });
    connect(m_studentSummary, &QRadioButton::clicked, this,
            [this] { choosePrintout(StudentSummary); });

    if (mode == EmailReport) {
        // Filled without storing first: the list is still empty, and storing it would lose the
        // items remembered for the next printout or graph.
        m_printout = StudentSummary;
        fillItems();
        m_studentSummary->setChecked(true);
        m_classSummary->setEnabled(false);
        setWindowTitle(ReportTexts::emailReportCaption());
        // The reports are sent, not printed.
        printBox->setTitle(tr("Report"));
        note->setText(ReportTexts::emailLevelNote());
        // A report shows the categories chosen: every one, unless the teacher says otherwise.
        m_items->selectAll();
        return;
    }
    m_classSummary->setChecked(true);
    fillItems();
}

void CPrintSelectDlg::fillItems()
{
    const CClass *cls = m_doc.classRecord();
    const int term = m_doc.currentTerm();
    const int group = m_doc.currentGroup();
    const bool student = m_printout == StudentSummary;
    if (student || (term != 0 && group == 0))
        m_itemBox->setTitle(ReportTexts::selectGroups());
    else if (term == 0)
        m_itemBox->setTitle(ReportTexts::selectTerms());
    else
        m_itemBox->setTitle(ReportTexts::selectAssignments());
    m_items->setAccessibleName(m_itemBox->title()); // the list is read by what it chooses
    m_items->clear();
    if (cls)
        for (const std::string &name : PrintItemNames(*cls, term, group, student))
            m_items->addItem(QString::fromStdString(name));
    // The same positions stay chosen, whatever the list now shows.
    chooseLines(m_items, m_doc.viewState().graphItems(), 1);
}

void CPrintSelectDlg::storeItems()
{
    m_doc.viewState().setGraphItems(chosenLines(m_items, 1));
}

void CPrintSelectDlg::choosePrintout(Printout printout)
{
    storeItems();
    m_printout = printout;
    fillItems();
}

void CPrintSelectDlg::accept()
{
    // No student: nothing would be printed, or "0 reports were sent" would follow the settings.
    if (m_students->count() > 0 && m_students->selectedItems().isEmpty()) {
        UserInteraction::current().tell(tr("Please select students."));
        m_students->setFocus();
        return;
    }
    // A printout of no terms, categories or assignments would be an empty table: the item
    // box's own caption says what to choose.
    if (m_mode == Print && m_items->count() > 0 && m_items->selectedItems().isEmpty()) {
        UserInteraction::current().tell(m_itemBox->title());
        m_items->setFocus();
        return;
    }
    if (m_mode == EmailReport && m_items->count() > 0 && m_items->selectedItems().isEmpty() &&
        !UserInteraction::current().ask(ReportTexts::sendReportsWithoutCategories())) {
        m_items->setFocus();
        return;
    }
    m_doc.viewState().setGraphStudents(chosenLines(m_students, 0));
    storeItems();
    QDialog::accept();
}
