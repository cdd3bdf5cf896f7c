/*
 * Shows one day's attendance as a table, a row per student, and gathers what is typed until a
 * whole row can be stored. The selected date is held as a position in the class's list of dates,
 * and every cell is read straight from the class record. Typed values wait in a map for a single
 * row and are shown in place of the stored ones. They reach the document in one change when typing
 * starts in another row, when the document asks for it, or when commitRow is called directly.
 */
#include "attendancemodel.h"

#include "cquillanedoc.h"
#include "marknote.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

AttendanceModel::AttendanceModel(CQuillaneDoc &doc, QObject *parent)
    : QAbstractTableModel(parent), m_doc(doc)
{
    // Another change of the gradebook stores the row being typed first.
    connect(&doc, &CQuillaneDoc::settleRequested, this, &AttendanceModel::commitRow);
}

int AttendanceModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    if (parent.isValid() || !m_doc.classRecord())
        return 0;
    return m_doc.classRecord()->GetStudentCount();
}

int AttendanceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

int AttendanceModel::studentAt(int row) const
{
    // The editor's display order, where it names every student; class order otherwise.
    const auto &order = m_doc.viewState().order();
    // The sizes must match before the order is used, or a row could index past its end. With 24
    // students and an order of 23, all rows fall back to class order.
    if (order.size() == static_cast<size_t>(rowCount()))
        return static_cast<int>(order[static_cast<size_t>(row)]);
    return row;
}

QString AttendanceModel::cell(int row, int column) const
{
    const CStudent &s = m_doc.classRecord()->m_arrStudents[size_t(studentAt(row))];
    // Null when the date isn't in the class yet (negative position) or this student's list is too
    // short to reach it. The cells then read as present, 0 minutes late and no reason, and nothing
    // is created just by looking.
    const CAttendance *entry = m_position >= 0 && size_t(m_position) < s.m_arrAttendance.size()
                                   ? &s.m_arrAttendance[size_t(m_position)]
                                   : nullptr;
    switch (column) {
    case Student:
        return QString::fromStdString(s.m_strFirstName + " " + s.m_strLastName + "(" + s.m_strID +
                                      ")");
    case TotalUnexcused:
        return QString::number(s.UnexcusedCount());
    case TotalExcused:
        return QString::number(s.ExcusedCount());
    case TotalLate:
        return QString::number(s.LateMinutes());
    case Unexcused:
        return entry && entry->m_bUnexcused ? QStringLiteral("A") : QStringLiteral("P");
    case Excused:
        return entry && entry->m_bExcused ? QStringLiteral("A") : QStringLiteral("P");
    case Late:
        return QString::number(entry ? entry->m_nLateMinutes : 0);
    default:
        return entry ? QString::fromStdString(entry->GetReason()) : QString();
    }
}

QString AttendanceModel::reasonsOf(int row) const
{
    const CClass &cls = *m_doc.classRecord();
    const CStudent &s = cls.m_arrStudents[size_t(studentAt(row))];
    QStringList lines;
    // Entry d of a student belongs to date d of the class. The loop stops at the shorter list, so
    // neither is read past its end.
    for (size_t d = 0; d < s.m_arrAttendance.size() && d < cls.m_arrAttendDates.size(); ++d) {
        if (s.m_arrAttendance[d].GetReason().empty())
            continue;
        const CAttendMod &date = cls.m_arrAttendDates[d];
        // Both values go into a single arg() call, which fills them in one pass: a reason that
        // itself contains "%1" stays as typed.
        lines.append(
            tr("%1: %2").arg(QLocale().toString(QDate(date.m_nYear, date.m_nMonth, date.m_nDay),
                                                QLocale::ShortFormat),
                             QString::fromStdString(s.m_arrAttendance[d].GetReason())));
    }
    return lines.join(QLatin1Char('\n'));
}

QVariant AttendanceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_doc.classRecord())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // Only columns typed since the last commit are in the map; the row's other columns fall
        // through to the stored values. The totals therefore don't move until the row is
        // committed.
        if (index.row() == m_editRow) {
            const auto typed = m_edits.find(index.column());
            if (typed != m_edits.end())
                return typed->second;
        }
        return cell(index.row(), index.column());
    }
    // The absences are check boxes too: a click on the box or the space bar says absent or
    // present the other way round, and nothing else on the way into a cell changes them.
    if (role == Qt::CheckStateRole && (index.column() == Unexcused || index.column() == Excused))
        return data(index, Qt::DisplayRole).toString() == QStringLiteral("A") ? Qt::Checked
                                                                              : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole)
        return index.column() == Student || index.column() == Reason
                   ? int(Qt::AlignVCenter | Qt::AlignLeft)
                   : int(Qt::AlignCenter);
    // An empty reason still says what it is to a screen reader.
    if (role == Qt::AccessibleTextRole && index.column() == Reason) {
        const QString reason = data(index, Qt::DisplayRole).toString();
        return reason.isEmpty() ? tr("no reason") : reason;
    }
    if (role == Qt::ToolTipRole && index.column() >= TotalUnexcused &&
        index.column() <= TotalLate) {
        const QString reasons = reasonsOf(index.row());
        return reasons.isEmpty() ? QVariant() : QVariant(reasons);
    }
    return {};
}

QVariant AttendanceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The totals' headings are short ("TU"); their whole words are the tool tip, and what a
    // screen reader says for the heading.
    if (orientation == Qt::Horizontal && section >= TotalUnexcused && section <= TotalLate &&
        (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)) {
        // Indexed from TotalUnexcused, so the words must stay in the order of the total columns.
        // They are only marked here and translated at each call.
        static const char *words[] = {QT_TR_NOOP("Total unexcused absences"),
                                      QT_TR_NOOP("Total excused absences"),
                                      QT_TR_NOOP("Total late minutes")};
        return tr(words[section - TotalUnexcused]);
    }
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *captions[] = {QT_TR_NOOP("Student"),
                                     QT_TR_NOOP("TU"),
                                     QT_TR_NOOP("TE"),
                                     QT_TR_NOOP("TL"),
                                     QT_TR_NOOP("Unexcused Absent"),
                                     QT_TR_NOOP("Excused Absent"),
                                     QT_TR_NOOP("Late Minutes"),
                                     QT_TR_NOOP("Reason")};
    return section >= 0 && section < ColumnCount ? tr(captions[section]) : QVariant();
}

Qt::ItemFlags AttendanceModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // The name and the totals stay read-only, the totals being computed from the entries.
    // setData() applies the same column limit itself.
    if (index.column() >= Unexcused)
        f |= Qt::ItemIsEditable;
    if (index.column() == Unexcused || index.column() == Excused)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool AttendanceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // A click becomes the letter that typing would give, so both take the same path through the
    // pending row.
    if (role == Qt::CheckStateRole && (index.column() == Unexcused || index.column() == Excused))
        return setData(index,
                       value.toInt() == Qt::Checked ? QStringLiteral("A") : QStringLiteral("P"),
                       Qt::EditRole);
    if (role != Qt::EditRole || !index.isValid() || index.column() < Unexcused)
        return false;
    const QString text = value.toString();
    // The second call gets a text of exactly the permitted length, so it passes this test and goes
    // on.
    if (index.column() == Reason && text.size() > maxNoteCharacters)
        return setData(index, text.left(maxNoteCharacters), role);
    // Checked before any state changes, so a refused value leaves the pending row as it was: " 15
    // " passes, while "-1", "ten" and 32768 are refused. commitRow() relies on this range when it
    // narrows the number to a short. An empty text is let through, because commitRow() skips it.
    if (index.column() == Late && !text.isEmpty()) {
        // Minutes are kept in 16 bits: only what they hold, and never a negative lateness.
        bool ok = false;
        const int minutes = text.trimmed().toInt(&ok);
        if (!ok || minutes < 0 || minutes > 32767) {
            emit lateMinutesRefused(text);
            return false;
        }
    }
    // Only one row can be pending. The old one must be stored before m_editRow and m_editStudent
    // are overwritten, or its edits would go to the new student.
    if (m_editRow >= 0 && m_editRow != index.row())
        commitRow();
    m_editRow = index.row();
    // Kept by key because a row number can come to mean another student when the order changes
    // before the commit.
    m_editStudent = m_doc.classRecord()->m_arrStudents[size_t(studentAt(m_editRow))].key();
    m_edits[index.column()] = text;
    emit dataChanged(index, index);
    return true;
}

void AttendanceModel::setDate(const QDate &date)
{
    m_date = date;
    // A negative position means that the class has no such date yet; commitRow() adds it with the
    // first stored row.
    m_position = m_doc.classRecord()
                     ? m_doc.classRecord()->FindAttendDate(static_cast<short>(date.day()),
                                                           static_cast<short>(date.month()),
                                                           static_cast<short>(date.year()))
                     : -1;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void AttendanceModel::commitRow()
{
    if (m_editRow < 0 || !m_doc.classRecord())
        return;
    // The pending state is emptied before the document is changed. If the change asks for typed
    // rows to be settled, the nested call finds no row and returns, so the edits are applied once.
    const int row = m_editRow;
    std::map<int, QString> edits;
    edits.swap(m_edits);
    m_editRow = -1;
    // The student the row was typed for, wherever the class has put them meanwhile.
    const auto &students = m_doc.classRecord()->m_arrStudents;
    const auto found = std::find_if(students.begin(), students.end(),
                                    [this](const CStudent &s) { return s.key() == m_editStudent; });
    // The student is no longer in the class: the typed values are dropped.
    if (found == students.end())
        return;
    const int student = static_cast<int>(found - students.begin());
    m_doc.change(tr("Attendance"), m_doc.here(student, -1), [&](CClass &cls) {
        if (m_position < 0) {
            // The first write on this date: the date and an entry for every student.
            cls.AddAttendDate(CAttendMod(static_cast<short>(m_date.day()),
                                         static_cast<short>(m_date.month()),
                                         static_cast<short>(m_date.year())));
            // The new date is taken to be the last one: with 5 dates before, the position becomes
            // 5. It is kept, so the next row stored on this date doesn't add it again.
            m_position = static_cast<int>(cls.m_arrAttendDates.size()) - 1;
        }
        CAttendance &entry = cls.m_arrStudents[size_t(student)].m_arrAttendance[size_t(m_position)];
        for (const auto &[column, text] : edits) {
            if (column == Reason) {
                entry.SetReason(text.trimmed().toStdString()); // emptied: no reason
                continue;
            }
            if (text.isEmpty())
                continue; // an empty cell leaves the entry as it was
            // Either case of the letter means absent; any other text, such as "P", means present.
            const bool absent = text == QStringLiteral("A") || text == QStringLiteral("a");
            if (column == Unexcused)
                entry.m_bUnexcused = absent ? 1 : 0;
            else if (column == Excused)
                entry.m_bExcused = absent ? 1 : 0;
            else if (column == Late)
                entry.m_nLateMinutes = static_cast<short>(text.trimmed().toInt());
        }
    });
    // The whole row, because the totals follow from the entry just written.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}
