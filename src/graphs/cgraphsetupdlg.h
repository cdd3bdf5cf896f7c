#pragma once

#include <QDialog>

class CQuillaneDoc;
class QGroupBox;
class QListWidget;

// "Graph Setup": the students and the items of the current level that the graph shows. The
// choice is the document's, shared with the Print dialog (items counted from 1 there and here).
class CGraphSetupDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CGraphSetupDlg(CQuillaneDoc &doc, QWidget *parent = nullptr);

    QListWidget *studentList() const { return m_students; }
    QListWidget *itemList() const { return m_items; }
    QGroupBox *itemBox() const { return m_itemBox; }

    void accept() override;
    void reject() override;

private:
    CQuillaneDoc &m_doc;
    QListWidget *m_students;
    QListWidget *m_items;
    QGroupBox *m_itemBox;
};
