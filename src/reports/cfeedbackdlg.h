#pragma once

#include <QDialog>

class QPlainTextEdit;

// "Feedback": a short message to the makers of Quillane.
class CFeedbackDlg : public QDialog
{
    Q_OBJECT
public:
    CFeedbackDlg(const QString &address, QWidget *parent = nullptr);

    QPlainTextEdit *messageEdit() const { return m_message; }
    QString message() const;

private:
    QPlainTextEdit *m_message;
};
