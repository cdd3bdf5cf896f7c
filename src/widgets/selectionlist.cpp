/*
 * Builds and reads lists in which several lines can be chosen. Rows are turned into numbers by
 * adding an offset and back by subtracting it, so reading and restoring a choice must use the same
 * offset.
 */
#include "selectionlist.h"

#include "cquillanedoc.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QListWidget *selectionListIn(QGroupBox *box)
{
    auto *list = new QListWidget(box);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    // The box's title says what the list chooses; the list is named by it.
    list->setAccessibleName(box->title().remove(QLatin1Char('&')));
    auto *selectAll = new QPushButton(QObject::tr("Select All"), box);
    auto *clearAll = new QPushButton(QObject::tr("Clear All"), box);
    QObject::connect(selectAll, &QPushButton::clicked, list, &QListWidget::selectAll);
    QObject::connect(clearAll, &QPushButton::clicked, list, &QListWidget::clearSelection);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(selectAll);
    buttons->addWidget(clearAll);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(list);
    layout->addLayout(buttons);
    return list;
}

std::vector<unsigned> chosenLines(const QListWidget *list, unsigned offset)
{
    std::vector<unsigned> positions;
    // With offset 1, chosen rows 0 and 2 give 1 and 3.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            positions.push_back(static_cast<unsigned>(row) + offset);
    return positions;
}

void chooseLines(QListWidget *list, const std::vector<unsigned> &values, unsigned offset)
{
    // A value below the offset would wrap round in the unsigned subtraction, so it is skipped
    // first; past the last row item() gives null. Lines chosen before stay chosen.
    for (unsigned value : values)
        if (value >= offset)
            if (QListWidgetItem *item = list->item(static_cast<int>(value - offset)))
                item->setSelected(true);
}

void addStudentLines(QListWidget *list, const CQuillaneDoc &doc)
{
    const CClass *cls = doc.classRecord();
    // Without a class record no line is added.
    for (int p = 0; cls && p < cls->GetStudentCount(); ++p) {
        // The row is a display position, not the student's index in the class; a caller must
        // translate it before indexing students.
        const CStudent &student = cls->GetStudent(doc.studentAtDisplay(static_cast<unsigned>(p)));
        list->addItem(QString::fromStdString(student.m_strFirstName + " " + student.m_strLastName));
    }
}
