/*
 * Puts a graph into words: summary builds the sentence that describes the whole, and valueText
 * gives the text of a single cell. Both read the GraphInput they are given and keep no state, so
 * they describe just what that input holds.
 */
#include "graphdescription.h"

#include "graphpainter.h"
#include "localnumbers.h"

#include <QCoreApplication>
#include <QLocale>

namespace
{
QString typeName(int type)
{
    // The type is the index, so the order here is part of the meaning: 3 gives "3D vertical bar
    // graph". The macro only marks the texts for translation; the lookup happens below, and a type
    // outside 0 to 6 becomes plain "Graph".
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
    // Counted in the language's plural forms: "1 student", "2 students".
    const QString students =
        m.rows == 1
            ? QCoreApplication::translate("GraphDescription", "1 student")
            : QCoreApplication::translate("GraphDescription", "%n students", nullptr, m.rows);
    // One has its own text because, without a translation loaded, %n only puts in the number and
    // would give "1 items".
    const QString items =
        m.columns == 1
            ? QCoreApplication::translate("GraphDescription", "1 item")
            : QCoreApplication::translate("GraphDescription", "%n items", nullptr, m.columns);
    // Two students, one item named Quiz and a largest value of 90 give "Line graph of 2 students
    // and 1 item (Quiz), values from 0 to 90."
    return QCoreApplication::translate(
               "GraphDescription",
               "%1 of %2 and %3 (%4), values from 0 to %5. Press Enter for a table of the "
               "values.")
        // One pass: a "%5" in an item's name is text, not a place for a number.
        .arg(typeName(input.type), students, items, input.itemNames.join(QStringLiteral(", ")),
             QLocale().toString(m.largest()));
}

QString GraphDescription::valueText(const GraphInput &input, int row, int column)
{
    if (input.matrix.isMissing(row, column))
        return QCoreApplication::translate("GraphDescription", "no mark");
    // As the grid shows it ("17,5" in German): the bars stand for whole numbers only.
    return LocalNumbers::shown(QString::fromStdString(input.matrix.text(row, column)));
}
