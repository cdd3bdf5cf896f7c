#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The minimum, maximum and average shown in the property dialogs.
struct StatisticTexts {
    QString average = QStringLiteral("*");
    QString minimum = QStringLiteral("*");
    QString maximum = QStringLiteral("*");
};

// Notes of a class, term, category or assignment.
class CNotesDlg : public QDialog
{
    Q_OBJECT
public:
    CNotesDlg(const QString &title, const QString &notes, QWidget *parent = nullptr);
    QString notes() const;
    QPlainTextEdit *editor() const { return m_edit; }

private:
    QPlainTextEdit *m_edit;
};

// What the three setup dialogs share: statistics, notes, OK with the fields checked.
class CSetupDlgBase : public QDialog
{
    Q_OBJECT
public:
    // The most characters a term's, category's or assignment's name takes when typed. A longer
    // name already in a gradebook is shown and kept whole.
    static constexpr int maxNameLength = 32;

    QString notes() const { return m_notes; }
    void setNotes(const QString &notes) { m_notes = notes; }
    void openNotes();

public slots:
    void accept() override;

protected:
    CSetupDlgBase(const QString &caption, QWidget *parent);
    // Adds the statistics, the Notes, Help, OK and Cancel buttons below `fields`.
    void finishLayout(QWidget *fields, const StatisticTexts &statistics, const QString &tip = {});
    // The title of the notes: the name of what they belong to.
    virtual QString notesTitle() const = 0;
    // True when every field holds a value of its kind; tells the teacher otherwise.
    virtual bool fieldsValid() = 0;

    static bool isInteger(QLineEdit *edit);
    static bool isNumber(QLineEdit *edit);

private:
    QString m_notes;
};

// Name and weight of a term or a category. Its title is "Category Setup"; the one who opens it
// for a term gives it the term's title (TermWords).
class CGroupSetupDlg : public CSetupDlgBase
{
    Q_OBJECT
public:
    CGroupSetupDlg(const QString &name, int weight, const QString &notes,
                   const StatisticTexts &statistics, QWidget *parent = nullptr);
    QString name() const;
    int weight() const;
    QLineEdit *nameEdit;
    QLineEdit *weightEdit;

protected:
    QString notesTitle() const override { return name(); }
    bool fieldsValid() override;
};

// Name, course, teacher and credits of the class.
class CClassPropertiesDlg : public CSetupDlgBase
{
    Q_OBJECT
public:
    struct Values {
        QString name, courseId, teacher, notes;
        int credits = 0;
    };
    CClassPropertiesDlg(const Values &values, const StatisticTexts &statistics,
                        QWidget *parent = nullptr);
    Values values() const;
    QLineEdit *nameEdit;
    QLineEdit *courseEdit;
    QLineEdit *teacherEdit;
    QLineEdit *creditsEdit;

protected:
    QString notesTitle() const override;
    bool fieldsValid() override;
};

// Everything of one assignment.
class CAssignmentPropertiesDlg : public CSetupDlgBase
{
    Q_OBJECT
public:
    struct Values {
        QString name, date, notes;
        int weight = 100;
        float maxPoints = 100, cap = 0, minimum = 0;
    };
    CAssignmentPropertiesDlg(const Values &values, const StatisticTexts &statistics,
                             QWidget *parent = nullptr);
    Values values() const;
    QLineEdit *nameEdit;
    QLineEdit *dateEdit;
    QLineEdit *maxPointsEdit;
    QLineEdit *capEdit;
    QLineEdit *minimumEdit;
    QLineEdit *weightEdit;

protected:
    QString notesTitle() const override;
    bool fieldsValid() override;
};
