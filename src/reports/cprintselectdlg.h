#pragma once

#include <QDialog>

class CQuillaneDoc;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

// "Print": which printout, which students and which items. What is chosen is kept by the
// document (students as display positions, items as list entry + 1) for the next time and
// for the graph. In its e-mail mode the dialog chooses students and categories for reports.
class CPrintSelectDlg : public QDialog
{
    Q_OBJECT
public:
    enum Mode { EmailReport = 0, Print = 1 };
    enum Printout { ClassSummary = 0, StudentSummary = 1 };

    CPrintSelectDlg(CQuillaneDoc &doc, Mode mode, QWidget *parent = nullptr);

    Printout printout() const { return m_printout; }
    QRadioButton *classSummaryButton() const { return m_classSummary; }
    QRadioButton *studentSummaryButton() const { return m_studentSummary; }
    QListWidget *studentList() const { return m_students; }
    QListWidget *itemList() const { return m_items; }
    QGroupBox *itemBox() const { return m_itemBox; }
    // The note that the printout or report is not protected; only for a gradebook with a
    // password.
    QLabel *unprotectedNote() const { return m_unprotected; }

    void accept() override;

private:
    void choosePrintout(Printout printout);
    void fillItems();
    void storeItems();

    CQuillaneDoc &m_doc;
    Mode m_mode;
    Printout m_printout = ClassSummary;
    QRadioButton *m_classSummary;
    QRadioButton *m_studentSummary;
    QListWidget *m_students;
    QListWidget *m_items;
    QGroupBox *m_itemBox;
    QLabel *m_unprotected = nullptr;
};
