#pragma once

#include <QLabel>

class CClass;

// The panel beside the grid that says what the control in use is for. It changes only while
// the teacher works in the editor ("active"), so that the view's own updates keep it still.
class GuidePanel : public QLabel
{
    Q_OBJECT
public:
    explicit GuidePanel(QWidget *parent = nullptr);

    void setActive(bool active) { m_active = active; }
    // Shows `text` while active.
    void offer(const QString &text);
    // Shows `text` whether active or not.
    void force(const QString &text);
    // Forgets the text shown, so that the next one is shown even when the same.
    void forget() { m_last.clear(); }
    bool welcomes() const;

    // The guide for column `column` of the grid at `level` (0 year, 1 term, 2 category), in term
    // `term` and category `group`.
    void offerColumn(const CClass &cls, int level, int group, int column);

private:
    bool m_active = false;
    QString m_last;
};
