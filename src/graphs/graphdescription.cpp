#include "graphdescription.h"

#include "graphpainter.h"

#include <QCoreApplication>

namespace
{
QString typeName(int type)
{
    const char *names[] = {QT_TRANSLATE_NOOP("GraphDescription", "Line graph"),
                           QT_TRANSLATE_NOOP("GraphDescription", "Vertical bar graph"),
                           QT_TRANSLATE_NOOP("GraphDescription", "Horizontal bar graph"),
                           QT_TRANSLATE_NOOP("GraphDescription", "3D vertical bar graph"),
                           QT_TRANSLATE_NOOP("GraphDescription", "3D horizontal bar graph"),
                           QT_TRANSLATE_NOOP("GraphDescription", "Vertical Gantt graph"),
                           QT_TRANSLATE_NOOP("GraphDescription", "Horizontal Gantt graph")};
    return type >= 0 && type < 7 ? QCoreApplication::translate("GraphDescription", names[type])
                                 : QCoreApplication::translate("GraphDescription", "Graph");
}
} // namespace

QString GraphDescription::summary(const GraphInput &input)
{
    const GraphMatrix &m = input.matrix;
    if (m.empty())
        return QCoreApplication::translate(
            "GraphDescription",
            "No graph: no students or items are chosen. Graph Setup chooses them.");
    return QCoreApplication::translate(
               "GraphDescription",
               "%1 of %2 students and %3 items (%4), values from 0 to %5. Press Enter for a "
               "table of the values.")
        // One pass: a "%5" in an item's name is text, not a place for a number.
        .arg(typeName(input.type), QString::number(m.rows), QString::number(m.columns),
             input.itemNames.join(QStringLiteral(", ")), QString::number(m.largest()));
}

QString GraphDescription::valueText(const GraphInput &input, int row, int column)
{
    if (input.matrix.isMissing(row, column))
        return QCoreApplication::translate("GraphDescription", "no mark");
    return QString::number(input.matrix.at(row, column));
}
