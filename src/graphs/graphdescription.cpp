#include "graphdescription.h"

#include "graphpainter.h"

#include <QCoreApplication>

namespace
{
QString tr(const char *text)
{
    return QCoreApplication::translate("GraphDescription", text);
}

QString typeName(int type)
{
    const char *names[] = {QT_TRANSLATE_NOOP("GraphDescription", "Line graph"),
                           QT_TRANSLATE_NOOP("GraphDescription", "Vertical bar graph"),
                           QT_TRANSLATE_NOOP("GraphDescription", "Horizontal bar graph"),
                           QT_TRANSLATE_NOOP("GraphDescription", "3D vertical bar graph"),
                           QT_TRANSLATE_NOOP("GraphDescription", "3D horizontal bar graph"),
                           QT_TRANSLATE_NOOP("GraphDescription", "Vertical Gantt graph"),
                           QT_TRANSLATE_NOOP("GraphDescription", "Horizontal Gantt graph")};
    return type >= 0 && type < 7 ? tr(names[type]) : tr("Graph");
}
} // namespace

QString GraphDescription::summary(const GraphInput &input)
{
    const GraphMatrix &m = input.matrix;
    if (m.empty())
        return tr("No graph: no students or items are chosen. Graph Setup chooses them.");
    return tr("%1 of %2 students and %3 items (%4), values from 0 to %5. Press Enter for a "
              "table of the values.")
        .arg(typeName(input.type))
        .arg(m.rows)
        .arg(m.columns)
        .arg(input.itemNames.join(QStringLiteral(", ")))
        .arg(m.largest());
}

QString GraphDescription::valueText(const GraphInput &input, int row, int column)
{
    if (input.matrix.isMissing(row, column))
        return tr("no mark");
    return QString::number(input.matrix.at(row, column));
}
