#include "cattendancedlg.h"

#include "attendancemodel.h"
#include "calendardays.h"
#include "contrast.h"
#include "cquillanedoc.h"
#include "screenroom.h"
#include "userinteraction.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace
{

// Names the editor of a cell after it: "Late Minutes of Anna Müller on Wednesday, December 16,
// 2026", so that a screen reader says what is being typed into.
class AttendanceCellDelegate : public QStyledItemDelegate
{
public:
    AttendanceCellDelegate(QCalendarWidget *calendar, QObject *parent)
        : QStyledItemDelegate(parent), m_calendar(calendar)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (!editor)
            return editor;
        const QAbstractItemModel *model = index.model();
        editor->setAccessibleName(
            CAttendanceDlg::tr("%1 of %2 on %3", "a column, a student, a date")
                .arg(model->headerData(index.column(), Qt::Horizontal).toString(),
                     model->index(index.row(), AttendanceModel::Student).data().toString(),
                     QLocale().toString(m_calendar->selectedDate(), QLocale::LongFormat)));
        return editor;
    }

    // The absences' boxes get an outline in the text colour: some schemes (white on black)
    // draw the style's outline in the background's own colour, and an empty box vanishes.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        if (!(item.features & QStyleOptionViewItem::HasCheckIndicator))
            return;
        const QWidget *widget = item.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        const QRect box =
            style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, widget);
        const bool selected = item.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(
            QPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->restore();
    }

private:
    QCalendarWidget *m_calendar;
};

} // namespace

CAttendanceDlg::CAttendanceDlg(CQuillaneDoc &doc, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_calendar(new QCalendarWidget(this)),
      m_grid(new QTableView(this)), m_model(new AttendanceModel(doc, this))
{
    setWindowTitle(tr("Attendance"));
    nameCalendarDays();
    m_calendar->setSelectedDate(QDate::currentDate());
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new AttendanceCellDelegate(m_calendar, m_grid));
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
    // Weekend days and their captions keep the style's red, made readable on the scheme.
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat format = m_calendar->weekdayTextFormat(day);
        QColor colour = format.foreground().color();
        for (QPalette::ColorRole background : {QPalette::Base, QPalette::AlternateBase})
            colour = readableColour(colour, m_calendar->palette().color(background));
        format.setForeground(colour);
        m_calendar->setWeekdayTextFormat(day, format);
    }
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
    describeDate();
}

void CAttendanceDlg::markTakenDates()
{
    // The days that hold attendance stand out in bold, and say so in their tool tips.
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setToolTip(tr("Attendance taken"));
    if (const CClass *cls = m_doc.classRecord())
        for (const CAttendMod &date : cls->m_arrAttendDates)
            m_calendar->setDateTextFormat(QDate(date.m_nYear, date.m_nMonth, date.m_nDay), bold);
    describeDate();
}

bool CAttendanceDlg::hasAttendance(const QDate &day) const
{
    if (const CClass *cls = m_doc.classRecord())
        for (const CAttendMod &date : cls->m_arrAttendDates)
            if (QDate(date.m_nYear, date.m_nMonth, date.m_nDay) == day)
                return true;
    return false;
}

void CAttendanceDlg::describeDate()
{
    // A day's cell reads only its number: the table of days says the whole date, and whether
    // it holds attendance, as the chosen day changes.
    const QDate day = m_calendar->selectedDate();
    const QString date = QLocale().toString(day, QLocale::LongFormat);
    const QString text = hasAttendance(day) ? tr("%1, attendance taken").arg(date)
                                            : tr("%1, no attendance taken yet").arg(date);
    m_calendar->setAccessibleDescription(text);
    if (auto *days = m_calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview")))
        days->setAccessibleDescription(text);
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
