// The grade grid as a screen reader hears it: every cell says its value, its student and its
// column, and the lines and columns that are not plain marks say what they are.

#include "gradegridmodel.h"

#include <QFont>

namespace
{
// A header of up to three lines read as one.
QString oneLine(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral(", "));
}
} // namespace

QVariant GradeGridModel::accessibleData(const QModelIndex &index, int role) const
{
    const int row = index.row(), column = index.column();
    if (role == Qt::AccessibleTextRole) {
        const QString value = data(index, Qt::DisplayRole).toString();
        return value.isEmpty() ? tr("blank") : value;
    }
    const QString header = oneLine(headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    QStringList parts;
    if (isNewStudentRow(row))
        parts.append(tr("New student line: typing here adds a student"));
    else
        parts.append(accessibleHeaderData(row, Qt::Vertical, Qt::AccessibleTextRole).toString());
    parts.append(header);
    if (column == 3)
        parts.append(tr("computed, cannot be typed into"));
    else if (!(flags(index) & Qt::ItemIsEditable))
        parts.append(tr("computed from the marks below it, cannot be typed into"));
    if (showsPending(row))
        parts.append(tr("typed, not yet stored"));
    const QString above = data(index, Qt::ToolTipRole).toString();
    if (!above.isEmpty())
        parts.append(above);
    return parts.join(QStringLiteral("; "));
}

QVariant GradeGridModel::accessibleHeaderData(int section, Qt::Orientation orientation,
                                              int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::AccessibleTextRole)
            return oneLine(headerData(section, orientation, Qt::DisplayRole).toString());
        if (section == 3)
            return tr("The weighted average of each student's marks at the level shown");
        return {};
    }
    // The row selectors draw a sign only: the line for a new student, the row being typed.
    if (isNewStudentRow(section))
        return role == Qt::AccessibleTextRole ? tr("New student") : QVariant();
    if (section >= studentCount())
        return {};
    if (role == Qt::AccessibleDescriptionRole)
        return showsPending(section) ? tr("typed, not yet stored") : QVariant();
    const QString first = data(index(section, 1), Qt::DisplayRole).toString();
    const QString last = data(index(section, 2), Qt::DisplayRole).toString();
    const QString name = QStringLiteral("%1 %2").arg(first, last).trimmed();
    return name.isEmpty() ? tr("Student %1").arg(section + 1) : name;
}

QVariant GradeGridModel::markFont(const QModelIndex &index) const
{
    // A mark above its maximum is tinted; underlined and bold as well, so that it stands out
    // without telling colours apart.
    if (!aboveMaximum(index.row(), index.column()))
        return {};
    QFont font;
    font.setBold(true);
    font.setUnderline(true);
    return font;
}
