#pragma once

#include "newgradebook.h"

#include <QWizard>

class QLineEdit;

// The new-gradebook wizard: an introduction, the course information, and a last page.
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
};
