/*
 * Builds a graph's input from a printout's choice: names and matrix when there is a class,
 * otherwise just the type and the legend flag.
 */
#include "graphsource.h"

#include "cclass.h"
#include "printoutdata.h"

GraphInput graphInputOf(const PrintoutData &data, int type, bool legend)
{
    GraphInput input;
    input.type = type;
    input.legend = legend;
    if (!data.cls)
        return input;
    for (int student : data.students) {
        const CStudent &s = data.cls->GetStudent(student);
        input.studentNames.append(QString::fromStdString(s.m_strFirstName + " " + s.m_strLastName));
    }
    const auto names = PrintItemNames(*data.cls, data.term, data.group, false);
    // Item 1 takes the first name, at index 1 - 1 = 0.
    for (unsigned value : data.items)
        input.itemNames.append(QString::fromStdString(names.at(value - 1)));
    input.matrix = BuildGraphMatrix(data);
    return input;
}
