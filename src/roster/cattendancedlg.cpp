#include "cattendancedlg.h"

#include "attendancemodel.h"
#include "cquillanedoc.h"
#include "screenroom.h"
#include "userinteraction.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTextCharFormat>
#include <QVBoxLayout>

CAttendanceDlg::CAttendanceDlg(CQuillaneDoc &doc, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_calendar(new QCalendarWidget(this)),
      m_grid(new QTableView(this)), m_model(new AttendanceModel(doc, this))
{
    setWindowTitle(tr("Attendance"));
    m_calendar->setSelectedDate(QDate::currentDate());
    m_grid->setModel(m_model);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::DoubleClicked);
    // Every column as wide as its caption and texts; the names take what is left.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setResizeContentsPrecision(50); // a sample of the rows
    m_grid->horizontalHeader()->setSectionResizeMode(AttendanceModel::Student,
                                                     QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(AttendanceModel::Reason, QHeaderView::Stretch);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAttendanceDlg::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addWidget(m_grid, 1);
    layout->addWidget(new QLabel(
        tr("Note: Place a A when a student has been absent and a P when they are present."), this));
    layout->addWidget(buttons);
    // Room for the names beside the columns of marks, whose captions are long in some languages.
    resize(withinScreen(*this, QSize(900, 640)));
    nameControls();

    // A row is written when the teacher leaves it.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &, const QModelIndex &previous) {
                if (m_model->hasPendingEdit() && previous.row() == m_model->pendingRow())
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            m_model->commitRow();
                            markTakenDates();
                        },
                        Qt::QueuedConnection);
            });
    connect(m_model, &AttendanceModel::lateMinutesRefused, this, [this](const QString &text) {
        // Told once the cell editor has closed; then the cell that was refused has the focus
        // again, so that the arrow keys move in the grid, not through the calendar.
        QMetaObject::invokeMethod(
            this,
            [this, text, cell = m_grid->currentIndex()] {
                UserInteraction::current().tell(tr("\"%1\" is no number of minutes. Please type "
                                                   "a whole number from 0 to 32767.")
                                                    .arg(text));
                m_grid->setFocus();
                m_grid->setCurrentIndex(cell);
            },
            Qt::QueuedConnection);
    });
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &CAttendanceDlg::dateChanged);
    m_model->setDate(m_calendar->selectedDate());
    markTakenDates();
    // Each row is written as it is left; the rows of this visit are undone together.
    m_doc.beginJoinedSteps();
    m_joining = true;
}

CAttendanceDlg::~CAttendanceDlg()
{
    endVisit(); // when the dialog goes without OK
}

void CAttendanceDlg::endVisit()
{
    if (m_joining)
        m_doc.endJoinedSteps();
    m_joining = false;
}

void CAttendanceDlg::nameControls()
{
    m_calendar->setAccessibleName(tr("Attendance date"));
    // Week numbers would leave an empty corner cell that a screen reader cannot name.
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    const std::pair<const char *, QString> parts[] = {
        {"qt_calendar_prevmonth", tr("Previous month")},
        {"qt_calendar_nextmonth", tr("Next month")},
        {"qt_calendar_calendarview", tr("Days of the month")}};
    for (const auto &[name, text] : parts)
        if (auto *part = m_calendar->findChild<QWidget *>(QLatin1String(name)))
            part->setAccessibleName(text);
    m_grid->setAccessibleName(tr("Attendance of the chosen date"));
    // Tab would go round the cells for ever: it moves on to OK, and the arrows move in the grid.
    m_grid->setTabKeyNavigation(false);
    m_grid->setAccessibleDescription(tr("Type A for absent or P for present in a student's row"));
}

void CAttendanceDlg::commitEdits()
{
    // Leaving the cell makes an open cell editor hand its text over; then the row goes to the
    // records.
    const QModelIndex current = m_grid->currentIndex();
    m_grid->setCurrentIndex(QModelIndex());
    m_model->commitRow();
    if (current.isValid())
        m_grid->setCurrentIndex(current);
    markTakenDates();
}

void CAttendanceDlg::dateChanged()
{
    // An edit in progress belongs to the date that was shown until now.
    commitEdits();
    m_model->setDate(m_calendar->selectedDate());
}

void CAttendanceDlg::markTakenDates()
{
    // The days that hold attendance stand out in bold.
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    if (const CClass *cls = m_doc.classRecord())
        for (const CAttendMod &date : cls->m_arrAttendDates)
            m_calendar->setDateTextFormat(QDate(date.m_nYear, date.m_nMonth, date.m_nDay), bold);
}

void CAttendanceDlg::accept()
{
    commitEdits();
    endVisit();
    QDialog::accept();
}

void CAttendanceDlg::reject()
{
    // The dialog has only OK: Escape or the close box keep what was typed as OK does.
    accept();
}
