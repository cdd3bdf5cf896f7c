#pragma once

#include "cstudent.h"

#include <QAbstractTableModel>
#include <QDate>

#include <map>

class CQuillaneDoc;

// The attendance grid of one date: a row per student in the editor's display order; the
// student, the three totals, and the date's unexcused and excused absences, minutes late and the
// reason for them (the totals' tool tip lists the student's reasons of every date).
// Typed values wait for their row, which is written (one undo step) when it is left or
// committed; the first write on a date without a record creates it for every student.
class AttendanceModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        Student,
        TotalUnexcused,
        TotalExcused,
        TotalLate,
        Unexcused,
        Excused,
        Late,
        Reason,
        ColumnCount
    };

    explicit AttendanceModel(CQuillaneDoc &doc, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The date shown; its record's position, or -1 while it has none.
    void setDate(const QDate &date);
    QDate date() const { return m_date; }

    bool hasPendingEdit() const { return m_editRow >= 0; }
    int pendingRow() const { return m_editRow; }
    // Writes the typed row to the records for the current date.
    void commitRow();

signals:
    // Late minutes that are no whole number from 0 to 32767 were refused.
    void lateMinutesRefused(const QString &text);

private:
    int studentAt(int row) const;
    QString cell(int row, int column) const;
    // Every reason the student has, one line a date: "9/2/26: dentist".
    QString reasonsOf(int row) const;

    CQuillaneDoc &m_doc;
    QDate m_date;
    int m_position = -1;
    int m_editRow = -1;
    CStudent::Key m_editStudent = 0; // whose row m_editRow shows
    std::map<int, QString> m_edits;
};
