#pragma once

#include "newgradebook.h"

#include <QWizard>

class QLineEdit;
class QPushButton;
class QTableWidget;

// The new-gradebook wizard: an introduction, the course information, the categories every
// term gets, and a last page.
class CFileWizard : public QWizard
{
    Q_OBJECT
public:
    explicit CFileWizard(QWidget *parent = nullptr);

    WizardAnswers answers() const;

    // The course-information fields, for tests.
    QLineEdit *teacherEdit;
    QLineEdit *courseEdit;
    QLineEdit *creditsEdit;
    QLineEdit *termsEdit;
    QLineEdit *termWordEdit;
    // The categories page: one row per category, its name in column 0 and its weight in
    // column 1; Add appends a row and Remove takes the chosen one (else the last).
    QTableWidget *categoryTable;
    QPushButton *addCategoryButton;
    QPushButton *removeCategoryButton;
};
