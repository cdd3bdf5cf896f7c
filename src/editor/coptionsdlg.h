#pragma once

#include <QDialog>

class QLineEdit;

// The auto-save interval, 0 to 120 minutes; 0 turns auto-save off.
class COptionsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit COptionsDlg(int minutes, QWidget *parent = nullptr);
    int minutes() const;
    QLineEdit *minutesEdit() const { return m_edit; }

public slots:
    void accept() override;

private:
    QLineEdit *m_edit;
};
