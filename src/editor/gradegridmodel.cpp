/*
 * Serves the class record as a flat table and collects typed text until a row is stored. A row
 * number is a place in the view state's order, and the entry there is the student's place in the
 * class record, so row counts, lookups and sorting go through that order. Reading goes through
 * data(), which prefers typed text to stored text and hands mark cells to markCellData(). Writing
 * goes from setData() into m_pending and from there, in commitRow(), through storeField() inside
 * one document change. Code that alters the order has to do so between the matching begin and end
 * signals, or attached views keep stale rows.
 */
#include "gradegridmodel.h"

#include "cassignment.h"
#include "charactercollator.h"
#include "cquillanedoc.h"
#include "displayorder.h"
#include "localnumbers.h"
#include "quillanesettings.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

GradeGridModel::GradeGridModel(CQuillaneDoc *doc, QuillaneSettings &settings, QObject *parent)
    : QAbstractTableModel(parent), m_doc(doc), m_settings(settings),
      m_collator(std::make_unique<CharacterCollator>())
{
}

GradeGridModel::~GradeGridModel() = default;

// Counts the entries of the display order, not the students in the class, so the two may differ
// for a moment while a student is being added or removed.
int GradeGridModel::studentCount() const
{
    const CClass *cls = m_doc->classRecord();
    return cls ? static_cast<int>(m_doc->viewState().order().size()) : 0;
}

// The term decides first: with term 0 the result is 0 whatever the group is.
int GradeGridModel::level() const
{
    if (m_doc->currentTerm() == 0)
        return 0;
    return m_doc->currentGroup() == 0 ? 1 : 2;
}

int GradeGridModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gives 0. Without a class even the new-student
    // line is absent; with 30 students and the line allowed the result is 31.
    if (parent.isValid() || !m_doc->classRecord())
        return 0;
    return studentCount() + (m_allowAddNew ? 1 : 0);
}

int GradeGridModel::columnCount(const QModelIndex &parent) const
{
    const CClass *cls = m_doc->classRecord();
    if (parent.isValid() || !cls)
        return 0;
    switch (level()) {
    case 0:
        // Entry 0 of the terms gets no column, hence the minus one: a count of 4 gives 7 columns,
        // with terms 1 to 3 in columns 4 to 6. The max() keeps a count of 0 from taking a fixed
        // column away.
        return 4 + std::max(0, cls->GetTermCount() - 1);
    case 1:
        return 4 + std::max(0, cls->GetGroupCount() - 1);
    default: {
        const CGroupDefinition *group = cls->GetGroupDefinition(m_doc->currentGroup());
        // Assignments are counted from 0, unlike terms and categories, so column 4 is assignment 0
        // and the full count is added.
        return 4 + (group ? group->GetAssignmentCount() : 0);
    }
    }
}

// Needs a class record and a row below studentCount(); data() checks both before it calls this.
QString GradeGridModel::cellText(int row, int column) const
{
    const CClass &cls = *m_doc->classRecord();
    const unsigned student = m_doc->viewState().order()[static_cast<size_t>(row)];
    const GradingScale scale = cls.m_scale.withLetters(m_settings.letterScale());
    const QString text = QString::fromStdString(cls.m_arrStudents[student].GetShownCellText(
        column, cls, static_cast<short>(m_doc->currentGroup()), m_doc->viewState().percent(), false,
        scale));
    return column >= 3 ? LocalNumbers::shown(text) : text; // names are no numbers
}

QVariant GradeGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_doc->classRecord())
        return {};
    const int row = index.row(), column = index.column();
    // accessibleData() calls data() again for the display and tool tip roles. Those roles pass
    // this test, so the calls do not go round in a circle.
    if (role == Qt::AccessibleTextRole || role == Qt::AccessibleDescriptionRole)
        return accessibleData(index, role);
    if (role == Qt::FontRole)
        return markFont(index);
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // Typed text hides the stored text just in the columns typed into; the row's other cells
        // fall through to what is stored.
        if (showsPending(row)) {
            auto typed = m_pending->values.find(column);
            if (typed != m_pending->values.end())
                return typed->second;
        }
        // The new-student line has no entry in the order, so its untyped cells must stop here
        // before cellText() indexes with the row.
        if (row >= studentCount())
            return QString();
        return cellText(row, column);
    }
    if (role == Qt::TextAlignmentRole)
        return column >= 3 ? int(Qt::AlignCenter) : int(Qt::AlignVCenter | Qt::AlignLeft);
    // This test is what lets markCellData() dereference markAt() unchecked. A mark cell gets its
    // answer there for the roles that are left.
    if (markAt(row, column))
        return markCellData(row, column, role);
    if (role == Qt::BackgroundRole && column == 3) {
        // The averages stand apart from the marks: the base colour tinted a little towards the
        // highlight, light or dark as the desktop is, so the text keeps reading.
        const QPalette palette = QGuiApplication::palette();
        const QColor base = palette.color(QPalette::Base);
        const QColor tint = palette.color(QPalette::Highlight);
        // Each channel is nine parts base and one part highlight: a base of 1.0 and a highlight of
        // 0.2 give 0.92.
        return QBrush(QColor::fromRgbF(base.redF() * 0.9f + tint.redF() * 0.1f,
                                       base.greenF() * 0.9f + tint.greenF() * 0.1f,
                                       base.blueF() * 0.9f + tint.blueF() * 0.1f));
    }
    return {};
}

const CAssignment *GradeGridModel::markAt(int row, int column) const
{
    // A row with typed values gives no mark even in cells not typed into, so the tint, status and
    // comment of stored marks are hidden until the row is stored or discarded.
    if (column < 4 || level() != 2 || row < 0 || row >= studentCount() || showsPending(row))
        return nullptr;
    return m_doc->classRecord()
        ->GetStudent(studentAt(row))
        .GetAssignment(column - 4, m_doc->currentGroup(), m_doc->currentTerm());
}

namespace
{
// The base colour tinted a quarter of the way towards `tint`, light or dark as the desktop is.
QBrush tinted(const QColor &tint)
{
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    // With a white base, a tint channel of 0x40 (about 0.25) comes out at about 0.81.
    return QBrush(QColor::fromRgbF(base.redF() * 0.75f + tint.redF() * 0.25f,
                                   base.greenF() * 0.75f + tint.greenF() * 0.25f,
                                   base.blueF() * 0.75f + tint.blueF() * 0.25f));
}
} // namespace

bool GradeGridModel::aboveMaximum(int row, int column) const
{
    const CAssignment *mark = markAt(row, column);
    if (!mark)
        return false;
    const CGroupDefinition *group = m_doc->classRecord()->GetGroupDefinition(m_doc->currentGroup());
    const CAssignDefinition *definition = group ? group->GetAssignment(column - 4) : nullptr;
    // The comparison is strict: 10 of 10 is not above the maximum, 10.5 is. markCellData() makes
    // the same test for the tint and tool tip, so a change here belongs there too, or font and
    // tint will disagree.
    return definition && definition->HasMaximum() &&
           mark->GetMark(*definition) > definition->m_fMaxPoints;
}

QVariant GradeGridModel::markCellData(int row, int column, int role) const
{
    const CAssignment &mark = *markAt(row, column);
    if (role == MarkStatusRole)
        return int(mark.GetStatus());
    if (role == HasCommentRole)
        return !mark.GetComment().empty();
    if (role != Qt::BackgroundRole && role != Qt::ToolTipRole)
        return {};
    // A mark above the maximum (extra credit) is kept, and stands out: tinted, and said in
    // words in its tool tip. A missing mark is tinted too; its "M" says it without colour.
    const CClass &cls = *m_doc->classRecord();
    const CGroupDefinition *group = cls.GetGroupDefinition(m_doc->currentGroup());
    const CAssignDefinition *definition = group ? group->GetAssignment(column - 4) : nullptr;
    // The -1 is a filler for a column without a definition; extraCredit is then false, so it is
    // not shown.
    const float points = definition ? mark.GetMark(*definition) : -1.0f;
    const bool extraCredit =
        definition && definition->HasMaximum() && points > definition->m_fMaxPoints;
    // A cell has one background, so a missing mark's tint goes before the extra-credit tint. The
    // tool tip below can state several things at once.
    if (role == Qt::BackgroundRole) {
        if (mark.GetStatus() == MarkStatus::Missing)
            return tinted(QColor(0xe0, 0x40, 0x40));
        return extraCredit ? tinted(QColor(0xf0, 0xa0, 0x30)) : QVariant();
    }
    QStringList lines;
    if (extraCredit)
        lines.append(tr("%1 is above the maximum of %2 points (extra credit).")
                         .arg(LocalNumbers::shown(QString::number(double(points), 'f', 1)),
                              LocalNumbers::shown(
                                  QString::number(double(definition->m_fMaxPoints), 'f', 1))));
    switch (mark.GetStatus()) {
    case MarkStatus::Excused:
        lines.append(tr("Excused: this mark counts nowhere."));
        break;
    case MarkStatus::Missing:
        lines.append(tr("Missing: counts as 0 until a mark is typed."));
        break;
    case MarkStatus::Late:
        lines.append(tr("Handed in late."));
        break;
    default:
        break;
    }
    if (!mark.GetComment().empty())
        lines.append(tr("Comment: %1").arg(QString::fromStdString(mark.GetComment())));
    // An empty QVariant rather than an empty text means there is no tip to show, and
    // accessibleData() then adds nothing to what it says.
    return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
}

QVariant GradeGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const CClass *cls = m_doc->classRecord();
    if (cls && (role == Qt::AccessibleTextRole || role == Qt::AccessibleDescriptionRole))
        return accessibleHeaderData(section, orientation, role);
    if (role != Qt::DisplayRole || !cls)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The typing sign is tested first, so a new-student line being typed into shows it instead of
    // the star.
    if (orientation == Qt::Vertical) {
        // Record selectors: the row being edited, and the line for a new student.
        if (showsPending(section))
            return QStringLiteral("✎");
        return isNewStudentRow(section) ? QStringLiteral("*") : QString();
    }
    static const char *fixed[] = {QT_TR_NOOP("Student ID"), QT_TR_NOOP("First Name"),
                                  QT_TR_NOOP("Last Name"), QT_TR_NOOP("Average")};
    // The array just marks its texts for translation; tr() looks them up at each call, in the
    // language then in use.
    if (section < 4)
        return tr(fixed[section]);
    // One pass of arg(): a "%2" in a name is text, not a place for the weight. The spaces
    // around the weight and after "Max:" are the language's (a space before "%" in German).
    switch (level()) {
    case 0: {
        // Column 4 is term 1, matching the count in columnCount(); categories below use the same
        // offset.
        const CTermDefinition *term = cls->GetTermDefinition(section - 3);
        return term ? tr("%1\n%2%", "a term's column heading: its name and weight")
                          .arg(QString::fromStdString(term->m_strName),
                               QString::number(term->m_nWeight))
                    : QVariant();
    }
    case 1: {
        const CGroupDefinition *group = cls->GetGroupDefinition(section - 3);
        return group ? tr("%1\n%2%", "a category's column heading: its name and weight")
                           .arg(QString::fromStdString(group->m_strName),
                                QString::number(group->m_nWeight))
                     : QVariant();
    }
    default: {
        const CGroupDefinition *group = cls->GetGroupDefinition(m_doc->currentGroup());
        const CAssignDefinition *a = group ? group->GetAssignment(section - 4) : nullptr;
        if (!a)
            return {};
        return tr("%1 (%2%)\n%3\nMax: %4",
                  "an assignment's column heading: name (weight), date, maximum points")
            .arg(
                QString::fromStdString(a->m_strName), QString::number(a->m_nWeight),
                QString::fromStdString(a->m_strDate),
                LocalNumbers::shown(QString::number(static_cast<double>(a->m_fMaxPoints), 'f', 1)));
    }
    }
}

// setData() and accessibleData() both rely on this answer, so a column locked here also refuses
// typed text and is read out as computed. ID and names stay editable at all three levels.
Qt::ItemFlags GradeGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The averages are computed, and term and category columns of the overviews are locked.
    const bool locked = index.column() == 3 || (index.column() >= 4 && level() < 2);
    if (!locked)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool GradeGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    // The check comes before anything is changed, so a refused text neither stores the row in
    // progress nor touches its buffer. Empty text passes, as an emptied cell is a valid edit.
    if (level() == 2 && index.column() >= 4 && !text.isEmpty() &&
        !CAssignment::IsMarkText(text.toStdString())) {
        emit markRefused(text);
        return false;
    }
    // This also stores values typed at another term or category, because showsPending() is false
    // for them at the level now shown.
    if (m_pending && !showsPending(index.row()))
        commitRow(); // typing moved on to another row
    // After a commit the buffer is empty again, so this is true both for the first typing and for
    // a move to another row.
    const bool started = !m_pending;
    if (started)
        m_pending =
            PendingRow{keyOfRow(index.row()), m_doc->currentTerm(), m_doc->currentGroup(), {}};
    // Typing twice in one cell replaces the earlier text, so the last one is stored.
    m_pending->values[index.column()] = text;
    emit dataChanged(index, index);
    emit headerDataChanged(Qt::Vertical, index.row(), index.row());
    // Sent once per row, and after the value is in the buffer, so a listener that asks
    // hasPendingEdit() or reads the cell gets the new state.
    if (started) {
        emit editStarted(index.row());
        emit pendingChanged();
    }
    return true;
}

bool GradeGridModel::showsPending(int row) const
{
    // The row bounds matter because keyOfRow() gives 0 for a row without a student, which is also
    // the new-student key. With 30 students and 0 pending, row 30 matches while the line is
    // allowed, but row 31 must not.
    return m_pending && m_pending->term == m_doc->currentTerm() &&
           m_pending->group == m_doc->currentGroup() && row >= 0 && row < rowCount() &&
           keyOfRow(row) == m_pending->student;
}

CStudent::Key GradeGridModel::keyOfRow(int row) const
{
    const int student = studentAt(row);
    return student < 0 ? 0 : m_doc->classRecord()->m_arrStudents[size_t(student)].key();
}

// Searches by key each time because a place in the class shifts when an earlier student is
// removed, while the key stays with the student.
int GradeGridModel::classPositionOf(CStudent::Key key) const
{
    const CClass *cls = m_doc->classRecord();
    if (!cls || key == 0)
        return -1;
    const auto &students = cls->m_arrStudents;
    const auto found = std::find_if(students.begin(), students.end(),
                                    [key](const CStudent &s) { return s.key() == key; });
    return found == students.end() ? -1 : static_cast<int>(found - students.begin());
}

int GradeGridModel::pendingRow() const
{
    if (!m_pending)
        return -1;
    // The new-student line has no entry in the order; its row is the one just past the last
    // student.
    if (m_pending->student == 0)
        return m_allowAddNew ? studentCount() : -1;
    // A deleted student gives -1 here, which rowOfStudent() turns into the largest unsigned value;
    // no place in the class equals it, so the result is -1 again. The level is not compared,
    // unlike in showsPending().
    return rowOfStudent(classPositionOf(m_pending->student));
}

// Takes term and group from the typed row, not from the document, so values still reach the right
// mark after the user has moved to another level. Column 5 is assignment 1 of the category typed
// in.
void GradeGridModel::storeField(CStudent &s, const PendingRow &row, int column, const QString &text)
{
    switch (column) {
    case 0:
        s.m_strID = text.toStdString();
        break;
    case 1:
        s.m_strFirstName = text.toStdString();
        break;
    case 2:
        s.m_strLastName = text.toStdString();
        break;
    case 3:
        break; // the average is computed
    default:
        // Marks are typed only where the row shows a category's assignments.
        if (row.term >= 1 && row.group >= 1)
            if (CAssignment *mark = s.GetAssignment(column - 4, row.group, row.term))
                mark->SetText(text.toStdString());
    }
}

QString GradeGridModel::typingName(const PendingRow &row, const CStudent &student) const
{
    // "Typing in Quiz" for one mark, "Typing in Ann Ng" for anything else.
    QString what;
    // A single typed value names its column; with two or more, -1 leads to the student's name
    // below.
    const int column = row.values.size() == 1 ? row.values.begin()->first : -1;
    const CTermDefinition *term = m_doc->classRecord()->GetTermDefinition(row.term);
    // The assignment is looked up in the term the values were typed at, which need not be the
    // current one.
    const CAssignDefinition *assignment =
        column >= 4 && term && row.group >= 1 && size_t(row.group) < term->m_arrGroups.size()
            ? term->m_arrGroups[size_t(row.group)].GetAssignment(column - 4)
            : nullptr;
    if (assignment)
        what = QString::fromStdString(assignment->m_strName);
    else if (column >= 0 && column < 3)
        what = headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    else
        what =
            QString::fromStdString(student.m_strFirstName + " " + student.m_strLastName).trimmed();
    return tr("Typing in %1").arg(what);
}

int GradeGridModel::commitRow()
{
    if (!m_pending || !m_doc->classRecord())
        return -1;
    // Has to be read before the reset, since pendingRow() looks into the buffer.
    const int shownAt = pendingRow();
    // The buffer is emptied before any signal or change goes out, so a slot that calls commitRow()
    // again finds nothing to store twice. Moving from the value leaves the optional filled, hence
    // the explicit reset.
    const PendingRow pending = std::move(*m_pending);
    m_pending.reset();
    emit pendingChanged();
    if (shownAt >= 0)
        emit headerDataChanged(Qt::Vertical, shownAt, shownAt);
    const CClass &cls = *m_doc->classRecord();

    if (pending.student == 0) {
        // The new-student line: a student with records for every term, category,
        // assignment and date, and what was typed.
        int student = -1;
        m_doc->change(tr("Add Student"), m_doc->here(cls.GetStudentCount(), -1),
                      [&](CClass &records) {
                          // Taken before the order grows: with 30 students the new row is 30,
                          // where the new-student line stood.
                          const int newRow = studentCount();
                          beginInsertRows(QModelIndex(), newRow, newRow);
                          CStudent &added = records.AddStudent({}, {});
                          // The added student is last in the class, so its place is the new count
                          // less one.
                          student = records.GetStudentCount() - 1;
                          std::vector<unsigned> order = m_doc->viewState().order();
                          order.push_back(static_cast<unsigned>(student));
                          // The order grows between the begin and end calls, so studentCount()
                          // rises by one exactly where views are told of it.
                          m_doc->viewState().setOrder(std::move(order));
                          for (const auto &[column, text] : pending.values)
                              if (column < 3 || !text.isEmpty())
                                  storeField(added, pending, column, text);
                          endInsertRows();
                          // Two headers change: the student took over the line's row, and the line
                          // moved down by one.
                          emit headerDataChanged(Qt::Vertical, newRow, newRow + 1);
                      });
        m_doc->viewState().setGraphSetUp(false);
        // The student was appended at the bottom and is sorted into place here. When the number of
        // rows is unchanged this is a layout change, so cells held by views follow their students.
        rebuildDisplayOrder();
        reread();
        // Looked up after sorting, as the student may no longer be in the last row.
        return rowOfStudent(student);
    }

    const int student = classPositionOf(pending.student);
    if (student < 0) {
        // Deleted since: the values have no one to go to.
        reread();
        emit typedRowDropped();
        return -1;
    }
    // All the cells typed in one row are one step.
    const int firstColumn = pending.values.empty() ? -1 : pending.values.begin()->first;
    // The position recorded with the change is that of the typing: its term, its group, the
    // student and the leftmost typed column, which comes first because the map is sorted by
    // column.
    m_doc->change(typingName(pending, cls.m_arrStudents[size_t(student)]),
                  {pending.term, pending.group, student, firstColumn}, [&](CClass &records) {
                      CStudent &s = records.m_arrStudents[size_t(student)];
                      for (const auto &[column, text] : pending.values)
                          if (!text.isEmpty()) // an emptied cell leaves its field as it was
                              storeField(s, pending, column, text);
                  });
    // The rows are not sorted here, so a student whose name was edited keeps the row.
    reread();
    return rowOfStudent(student);
}

void GradeGridModel::discardPendingEdit()
{
    if (!m_pending)
        return;
    // As in commitRow(), the row is found while the buffer still exists, so that its typing sign
    // can be cleared afterwards.
    const int row = pendingRow();
    m_pending.reset();
    emit pendingChanged();
    if (row >= 0)
        emit headerDataChanged(Qt::Vertical, row, row);
    reread();
}

void GradeGridModel::setAllowAddNew(bool allow)
{
    if (allow == m_allowAddNew)
        return;
    // The early return above spares views a reset, which would lose their selection and current
    // cell, when nothing changes.
    beginResetModel();
    m_allowAddNew = allow;
    endResetModel();
}

// Turns a row into a place in the class, and rowOfStudent() does the reverse: with order {2, 0,
// 1}, row 0 is student 2 and student 2 is in row 0.
int GradeGridModel::studentAt(int row) const
{
    return row >= 0 && row < studentCount()
               ? static_cast<int>(m_doc->viewState().order()[size_t(row)])
               : -1;
}

int GradeGridModel::rowOfStudent(int student) const
{
    const auto &order = m_doc->viewState().order();
    const auto found = std::find(order.begin(), order.end(), static_cast<unsigned>(student));
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

void GradeGridModel::rebuildDisplayOrder()
{
    const CClass *cls = m_doc->classRecord();
    if (!cls)
        return;
    // A term's first category asked for before the term has any: nothing to order by.
    if (m_doc->currentTerm() > 0 && m_doc->currentGroup() == 1 && cls->GetGroupCount() <= 1)
        return;
    std::vector<unsigned> order = displayOrder(*cls, m_doc->viewState().sortMode(), *m_collator);
    if (order.size() != m_doc->viewState().order().size()) {
        // The rows themselves changed: nothing to carry over.
        beginResetModel();
        m_doc->viewState().setOrder(std::move(order));
        endResetModel();
        return;
    }
    // Must come before the persistent indexes are read, since views may save theirs in answer to
    // this signal.
    emit layoutAboutToBeChanged();
    // The inverse of the order, indexed by student: {2, 0, 1} becomes {1, 2, 0}. This needs an
    // order that holds each place from 0 to its size less one exactly once.
    std::vector<int> newRow(order.size());
    for (size_t row = 0; row < order.size(); ++row)
        newRow[order[row]] = static_cast<int>(row);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex &index : before) {
        // studentAt() still reads the old order here, so this loop has to finish before
        // setOrder(). An index on the new-student line has no student and keeps its row.
        const int student = studentAt(index.row());
        after.append(student < 0 ? index : this->index(newRow[size_t(student)], index.column()));
    }
    m_doc->viewState().setOrder(std::move(order));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void GradeGridModel::removeStudentRow(CClass &records, int row)
{
    const int student = studentAt(row);
    if (student < 0)
        return;
    // The student was looked up first, because the row means something else once the order
    // changes. Views must hear of the removal before the records do change.
    beginRemoveRows(QModelIndex(), row, row);
    records.RemoveStudent(student);
    // The students after the removed one moved up by one place in the class.
    std::vector<unsigned> order = m_doc->viewState().order();
    // Removing row 1 from {2, 0, 1} takes out student 0 and leaves {2, 1}; the loop then lowers
    // both to {1, 0}. Without it, entries would point one student too far.
    order.erase(order.begin() + row);
    for (unsigned &s : order)
        if (s > static_cast<unsigned>(student))
            --s;
    m_doc->viewState().setOrder(std::move(order));
    endRemoveRows();
}

void GradeGridModel::rebuildColumns()
{
    // Nothing is altered between the two calls because columnCount() works from the document each
    // time. Call this after the term or category has changed.
    beginResetModel();
    endResetModel();
}

void GradeGridModel::reread()
{
    // The guard avoids building an index from row or column -1. This announces changed contents,
    // not a changed number of rows or columns, and leaves the headers out.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
