#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QPushButton;
class QVBoxLayout;

// What the main window shows while no gradebook is open: the ways to a new gradebook (a
// template, the wizard, a blank one), Open, and the recent gradebooks, each a button with a
// letter of its own, and a line on how often the work is saved with the Options to change it.
class CStartPage : public QFrame
{
    Q_OBJECT
public:
    enum Choice { Template, Wizard, Blank, Open, Options };

    explicit CStartPage(QWidget *parent = nullptr);

    // The recent gradebooks, newest first (at most four are shown).
    void setRecentFiles(const QStringList &files);
    // The auto-save interval the line names; 0: never.
    void setAutoSaveMinutes(int minutes);

    QPushButton *button(Choice choice) const { return m_buttons[choice]; }
    // The recent gradebooks' buttons, newest first.
    QList<QPushButton *> recentButtons() const { return m_recent; }
    QLabel *autoSaveLabel() const { return m_autoSave; }
    // Moves the keyboard to the first button.
    void focusFirst();

signals:
    void chosen(CStartPage::Choice choice);
    void recentChosen(const QString &path);

private:
    void orderTabs();

    QPushButton *m_buttons[5];
    QList<QPushButton *> m_recent;
    QLabel *m_recentHeading;
    QLabel *m_noRecent;
    QVBoxLayout *m_recentLayout;
    QLabel *m_autoSave;
};
