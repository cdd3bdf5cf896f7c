#pragma once

#include <QDialog>

class AttendanceModel;
class CQuillaneDoc;
class QCalendarWidget;
class QDate;
class QTableView;

// "Attendance": a calendar and, for the date chosen, each student's absences and minutes late
// with their totals. Rows are written as they are left; OK writes the last one. One visit, from
// opening to OK or closing, is one step of the undo history.
class CAttendanceDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CAttendanceDlg(CQuillaneDoc &doc, QWidget *parent = nullptr);
    ~CAttendanceDlg() override;

    QCalendarWidget *calendar() const { return m_calendar; }
    QTableView *grid() const { return m_grid; }
    AttendanceModel *model() const { return m_model; }

    void accept() override; // OK
    void reject() override; // Escape and the close box: as OK

private:
    // The calendar's own month buttons and day table carry pictures and numbers only.
    void nameControls();
    void commitEdits();
    void dateChanged();
    void markTakenDates();
    bool hasAttendance(const QDate &day) const;
    // The chosen date in full, and whether it holds attendance, for a screen reader.
    void describeDate();
    // The rows written since the dialog opened become one undo step (once).
    void endVisit();

    CQuillaneDoc &m_doc;
    QCalendarWidget *m_calendar;
    QTableView *m_grid;
    AttendanceModel *m_model;
    bool m_joining = false;
};
