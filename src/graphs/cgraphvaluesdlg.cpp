/*
 * Shows the numbers behind a graph as a read-only table under the graph's summary. Everything is
 * copied into the widgets during construction, so the dialog does not follow later changes of the
 * input.
 */
#include "cgraphvaluesdlg.h"

#include "graphdescription.h"
#include "graphpainter.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

CGraphValuesDlg::CGraphValuesDlg(const GraphInput &input, QWidget *parent)
    : QDialog(parent), m_table(new QTableWidget(this))
{
    setWindowTitle(tr("Values of the Graph"));
    const GraphMatrix &m = input.matrix;
    auto *summary = new QLabel(GraphDescription::summary(input), this);
    summary->setWordWrap(true);
    summary->setBuddy(m_table);
    m_table->setRowCount(m.rows);
    m_table->setColumnCount(m.columns);
    // The names are cut to the size of the matrix, so that headers and cells cover the same rows
    // and columns.
    m_table->setHorizontalHeaderLabels(input.itemNames.mid(0, m.columns));
    m_table->setVerticalHeaderLabels(input.studentNames.mid(0, m.rows));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAccessibleName(tr("Values of the graph"));
    for (int r = 0; r < m.rows; ++r)
        for (int c = 0; c < m.columns; ++c)
            m_table->setItem(r, c, new QTableWidgetItem(GraphDescription::valueText(input, r, c)));
    m_table->resizeColumnsToContents();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in Qt, so its click arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    resize(520, 360);
}
