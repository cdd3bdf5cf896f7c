#pragma once

#include <QDialog>

class CHoverBitmapButton;

// Asks how to make a new gradebook: the wizard, a blank gradebook, a template, or opening an
// existing file instead.
class CNewGradebookDlg : public QDialog
{
    Q_OBJECT
public:
    enum Choice { Wizard = 1, BlankGradebook = 2, Template = 3, OpenGradebook = 4 };

    explicit CNewGradebookDlg(QWidget *parent = nullptr);

    Choice choice() const { return m_choice; }
    // The picture button of a choice, for tests and keyboard focus.
    CHoverBitmapButton *button(Choice choice) const;

private:
    void choose(Choice choice);

    Choice m_choice = Wizard;
    CHoverBitmapButton *m_buttons[4];
};
