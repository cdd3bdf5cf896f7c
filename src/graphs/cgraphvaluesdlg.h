#pragma once

#include <QDialog>

struct GraphInput;
class QTableWidget;

// The values a graph draws, as a table a screen reader walks cell by cell: one row per
// student, one column per item.
class CGraphValuesDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CGraphValuesDlg(const GraphInput &input, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }

private:
    QTableWidget *m_table;
};
