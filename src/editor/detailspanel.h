#pragma once

#include <QWidget>

class CClass;
class GradingScale;
class ElidedLabel;
class QLabel;

// The editor's Details box (the minimum, maximum and average of the grid's current column)
// and the line naming the student being edited.
class DetailsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DetailsPanel(QWidget *parent = nullptr);

    // The statistics of a level of `cls` in term `term`: of the year (level 0), of a term's
    // categories (1), or of one assignment (2, `index` its category), computed again. Marks of
    // an assignment above its maximum are named in the tool tip.
    // `grades`: the scale whose grade shows beside each average (level 0 and 1), or none.
    void showStatistics(const CClass &cls, short level, int index, int assignment, int term,
                        const GradingScale *grades = nullptr);
    void setEditing(const QString &text);

    QString text() const; // "min max avg"
    QString toolTipText() const;
    QString editingLine() const;

private:
    void nameValues();

    QLabel *m_values[3] = {};
    ElidedLabel *m_editing = nullptr;
};
