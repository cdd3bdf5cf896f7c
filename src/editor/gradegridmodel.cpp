#include "gradegridmodel.h"

#include "cassignment.h"
#include "charactercollator.h"
#include "cquillanedoc.h"
#include "displayorder.h"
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

int GradeGridModel::studentCount() const
{
    const CClass *cls = m_doc->classRecord();
    return cls ? static_cast<int>(m_doc->m_arrOrder.size()) : 0;
}

int GradeGridModel::level() const
{
    if (m_doc->currentTerm() == 0)
        return 0;
    return m_doc->currentGroup() == 0 ? 1 : 2;
}

int GradeGridModel::rowCount(const QModelIndex &parent) const
{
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
        return 4 + std::max(0, cls->GetTermCount() - 1);
    case 1:
        return 4 + std::max(0, cls->GetGroupCount() - 1);
    default: {
        const CGroupDefinition *group = cls->GetGroupDefinition(m_doc->currentGroup());
        return 4 + (group ? group->GetAssignmentCount() : 0);
    }
    }
}

QString GradeGridModel::cellText(int row, int column) const
{
    const CClass &cls = *m_doc->classRecord();
    const unsigned student = m_doc->m_arrOrder[static_cast<size_t>(row)];
    const LetterScale scale = m_settings.letterScale();
    return QString::fromStdString(cls.m_arrStudents[student].GetCellText(
        column, cls, static_cast<short>(m_doc->currentGroup()), m_doc->m_bPercent != 0, false,
        scale));
}

QVariant GradeGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_doc->classRecord())
        return {};
    const int row = index.row(), column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (row == m_editRow) {
            auto typed = m_edits.find(column);
            if (typed != m_edits.end())
                return typed->second;
        }
        if (row >= studentCount())
            return QString();
        return cellText(row, column);
    }
    if (role == Qt::TextAlignmentRole)
        return column >= 3 ? int(Qt::AlignCenter) : int(Qt::AlignVCenter | Qt::AlignLeft);
    if (role == Qt::BackgroundRole && column == 3) {
        // The averages stand apart from the marks: the base colour tinted a little towards the
        // highlight, light or dark as the desktop is, so the text keeps reading.
        const QPalette palette = QGuiApplication::palette();
        const QColor base = palette.color(QPalette::Base);
        const QColor tint = palette.color(QPalette::Highlight);
        return QBrush(QColor::fromRgbF(base.redF() * 0.9f + tint.redF() * 0.1f,
                                       base.greenF() * 0.9f + tint.greenF() * 0.1f,
                                       base.blueF() * 0.9f + tint.blueF() * 0.1f));
    }
    return {};
}

QVariant GradeGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const CClass *cls = m_doc->classRecord();
    if (role != Qt::DisplayRole || !cls)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical) {
        // Record selectors: the row being edited, and the line for a new student.
        if (section == m_editRow)
            return QStringLiteral("✎");
        return isNewStudentRow(section) ? QStringLiteral("*") : QString();
    }
    static const char *fixed[] = {"Student ID", "First Name", "Last Name", "Average"};
    if (section < 4)
        return QString::fromLatin1(fixed[section]);
    switch (level()) {
    case 0: {
        const CTermDefinition *term = cls->GetTermDefinition(section - 3);
        // One pass: a "%2" in a name is text, not a place for the weight.
        return term ? QStringLiteral("%1\n%2%").arg(QString::fromStdString(term->m_strName),
                                                    QString::number(term->m_nWeight))
                    : QVariant();
    }
    case 1: {
        const CGroupDefinition *group = cls->GetGroupDefinition(section - 3);
        return group ? QStringLiteral("%1\n%2%").arg(QString::fromStdString(group->m_strName),
                                                     QString::number(group->m_nWeight))
                     : QVariant();
    }
    default: {
        const CGroupDefinition *group = cls->GetGroupDefinition(m_doc->currentGroup());
        const CAssignDefinition *a = group ? group->GetAssignment(section - 4) : nullptr;
        if (!a)
            return {};
        return QStringLiteral("%1(%2%)\n%3\nMax:%4")
            .arg(QString::fromStdString(a->m_strName), QString::number(a->m_nWeight),
                 QString::fromStdString(a->m_strDate),
                 QString::number(static_cast<double>(a->m_fMaxPoints), 'f', 1));
    }
    }
}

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
    if (level() == 2 && index.column() >= 4 && !text.isEmpty() &&
        !CAssignment::IsMarkText(text.toStdString())) {
        emit markRefused(text);
        return false;
    }
    if (m_editRow >= 0 && m_editRow != index.row())
        commitRow();
    const bool started = m_editRow < 0;
    m_editRow = index.row();
    m_edits[index.column()] = text;
    emit dataChanged(index, index);
    emit headerDataChanged(Qt::Vertical, m_editRow, m_editRow);
    if (started)
        emit editStarted(m_editRow);
    return true;
}

void GradeGridModel::storeField(int column, const QString &text, int student)
{
    CStudent &s = m_doc->editRecords().m_arrStudents[static_cast<size_t>(student)];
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
        if (m_doc->currentGroup() >= 1)
            if (CAssignment *mark =
                    s.GetAssignment(column - 4, m_doc->currentGroup(), m_doc->currentTerm()))
                mark->SetText(text.toStdString());
    }
}

QString GradeGridModel::typingName(const std::map<int, QString> &edits, int student) const
{
    // "Typing in Quiz" for one column, "Typing in Ann Ng" for several.
    QString what;
    if (edits.size() == 1) {
        what = headerData(edits.begin()->first, Qt::Horizontal, Qt::DisplayRole)
                   .toString()
                   .section(QLatin1Char('\n'), 0, 0);
        what = what.section(QLatin1Char('('), 0, 0); // an assignment's weight follows its name
    } else {
        const CStudent &s = m_doc->classRecord()->m_arrStudents[static_cast<size_t>(student)];
        what = QString::fromStdString(s.m_strFirstName + " " + s.m_strLastName).trimmed();
    }
    return tr("Typing in %1").arg(what);
}

int GradeGridModel::commitRow()
{
    if (m_editRow < 0 || !m_doc->classRecord())
        return -1;
    const int row = m_editRow;
    std::map<int, QString> edits;
    edits.swap(m_edits);
    m_editRow = -1;
    const CClass &cls = *m_doc->classRecord();

    if (row >= studentCount()) {
        // The new-student line: a student with records for every term, category,
        // assignment and date, and what was typed.
        const CQuillaneDoc::Step change(*m_doc, tr("Add Student"),
                                        m_doc->here(cls.GetStudentCount(), -1));
        m_doc->m_bGraphSetUp = 0;
        const int newRow = studentCount();
        beginInsertRows(QModelIndex(), newRow, newRow);
        m_doc->editRecords().AddStudent({}, {});
        const int student = cls.GetStudentCount() - 1;
        m_doc->m_arrOrder.push_back(static_cast<unsigned>(student));
        for (int column = 0; column < 3; ++column) {
            auto typed = edits.find(column);
            if (typed != edits.end())
                storeField(column, typed->second, student);
        }
        for (const auto &[column, text] : edits)
            if (column >= 3 && !text.isEmpty())
                storeField(column, text, student);
        endInsertRows();
        emit headerDataChanged(Qt::Vertical, newRow, newRow + 1);
        rebuildDisplayOrder();
        reread();
        return rowOfStudent(student);
    }

    const int student = static_cast<int>(m_doc->m_arrOrder[static_cast<size_t>(row)]);
    {
        // All the cells typed in one row are one step.
        const CQuillaneDoc::Step change(
            *m_doc, typingName(edits, student),
            m_doc->here(student, edits.empty() ? -1 : edits.begin()->first));
        for (const auto &[column, text] : edits)
            if (!text.isEmpty()) // an emptied cell leaves its field as it was
                storeField(column, text, student);
    }
    emit headerDataChanged(Qt::Vertical, row, row);
    reread();
    return row;
}

void GradeGridModel::discardPendingEdit()
{
    if (m_editRow < 0)
        return;
    const int row = m_editRow;
    m_editRow = -1;
    m_edits.clear();
    emit headerDataChanged(Qt::Vertical, row, row);
    reread();
}

void GradeGridModel::setAllowAddNew(bool allow)
{
    if (allow == m_allowAddNew)
        return;
    beginResetModel();
    m_allowAddNew = allow;
    endResetModel();
}

int GradeGridModel::studentAt(int row) const
{
    return row >= 0 && row < studentCount() ? static_cast<int>(m_doc->m_arrOrder[size_t(row)]) : -1;
}

int GradeGridModel::rowOfStudent(int student) const
{
    const auto &order = m_doc->m_arrOrder;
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
    std::vector<unsigned> order = displayOrder(*cls, m_doc->m_nSortMode, *m_collator);
    if (order.size() != m_doc->m_arrOrder.size()) {
        // The rows themselves changed: nothing to carry over.
        beginResetModel();
        m_doc->m_arrOrder = std::move(order);
        applyDisplayOrder(*cls, m_doc->m_arrOrder);
        endResetModel();
        return;
    }
    emit layoutAboutToBeChanged();
    std::vector<int> newRow(order.size());
    for (size_t row = 0; row < order.size(); ++row)
        newRow[order[row]] = static_cast<int>(row);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex &index : before) {
        const int student = studentAt(index.row());
        after.append(student < 0 ? index : this->index(newRow[size_t(student)], index.column()));
    }
    m_doc->m_arrOrder = std::move(order);
    applyDisplayOrder(*cls, m_doc->m_arrOrder);
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void GradeGridModel::removeStudentRow(int row)
{
    const CClass *cls = m_doc->classRecord();
    const int student = studentAt(row);
    if (!cls || student < 0)
        return;
    discardPendingEdit();
    beginRemoveRows(QModelIndex(), row, row);
    m_doc->editRecords().RemoveStudent(student); // the caller has opened the step
    // The students after the removed one moved up by one place in the class.
    auto &order = m_doc->m_arrOrder;
    order.erase(order.begin() + row);
    for (unsigned &s : order)
        if (s > static_cast<unsigned>(student))
            --s;
    applyDisplayOrder(*cls, order);
    endRemoveRows();
}

void GradeGridModel::rebuildColumns()
{
    beginResetModel();
    endResetModel();
}

void GradeGridModel::reread()
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
