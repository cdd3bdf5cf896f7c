#include "cfilewizard.h"

#include "contrast.h"

#include "help.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWizardPage>

namespace
{

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

class CWizIntro : public QWizardPage
{
public:
    CWizIntro()
    {
        setTitle(QCoreApplication::translate("CFileWizard", "Introduction"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(wrappedLabel(
            QCoreApplication::translate("CFileWizard", "This wizard will guide you through the "
                                                       "steps to easily create a new gradebook."),
            this));
        layout->addWidget(wrappedLabel(
            QCoreApplication::translate("CFileWizard",
                                        "Please sit back and answer all the questions required."),
            this));
        layout->addStretch();
    }
};

// A whole number is required: anything else keeps the teacher on the page.
class CWizGeneral : public QWizardPage
{
public:
    explicit CWizGeneral(CFileWizard *wizard)
    {
        setTitle(QCoreApplication::translate("CFileWizard", "Course Information"));
        auto *general = new QGroupBox(QCoreApplication::translate("CFileWizard", "General"), this);
        auto *generalForm = new QFormLayout(general);
        wizard->teacherEdit = new QLineEdit(general);
        wizard->courseEdit = new QLineEdit(general);
        wizard->creditsEdit = new QLineEdit(QStringLiteral("5"), general);
        generalForm->addRow(QCoreApplication::translate("CFileWizard", "Please enter your name:"),
                            wizard->teacherEdit);
        generalForm->addRow(
            QCoreApplication::translate("CFileWizard", "Please enter the course name:"),
            wizard->courseEdit);
        generalForm->addRow(
            QCoreApplication::translate("CFileWizard", "Please enter the credit value:"),
            wizard->creditsEdit);

        auto *specifics =
            new QGroupBox(QCoreApplication::translate("CFileWizard", "Specifics"), this);
        auto *specificsForm = new QFormLayout(specifics);
        wizard->termsEdit = new QLineEdit(QStringLiteral("2"), specifics);
        wizard->termWordEdit =
            new QLineEdit(QCoreApplication::translate("CFileWizard", "Term"), specifics);
        specificsForm->addRow(
            QCoreApplication::translate("CFileWizard", "Amount of terms in this course:"),
            wizard->termsEdit);
        specificsForm->addRow(
            QCoreApplication::translate("CFileWizard", "What do you wish to call the terms:"),
            wizard->termWordEdit);

        m_numbers[0] = wizard->creditsEdit;
        m_numbers[1] = wizard->termsEdit;
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(general);
        layout->addWidget(specifics);
        m_error = new QLabel(this);
        QPalette red = m_error->palette();
        red.setColor(QPalette::WindowText,
                     readableColour(QColor(0xb7, 0x1c, 0x1c), red.color(QPalette::Window)));
        m_error->setPalette(red);
        layout->addWidget(m_error);
    }

    bool validatePage() override
    {
        for (QLineEdit *edit : m_numbers) {
            bool ok = false;
            const int value = edit->text().trimmed().toInt(&ok);
            // A gradebook of more than a thousand terms is a typing slip, not a school year.
            if (!ok || (edit == m_numbers[1] && (value < 0 || value > 1000))) {
                m_error->setText(
                    edit == m_numbers[1]
                        ? QCoreApplication::translate(
                              "CFileWizard", "Please enter a number of terms from 0 to 1000.")
                        : QCoreApplication::translate("CFileWizard", "Please enter an integer."));
                edit->setFocus();
                edit->selectAll();
                return false;
            }
        }
        m_error->clear();
        return true;
    }

private:
    QLineEdit *m_numbers[2];
    QLabel *m_error;
};

class CWizFinish : public QWizardPage
{
public:
    CWizFinish()
    {
        setTitle(QCoreApplication::translate("CFileWizard", "Finish"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(wrappedLabel(
            QCoreApplication::translate(
                "CFileWizard", "I have all the information needed to create your new gradebook!"),
            this));
        layout->addWidget(wrappedLabel(
            QCoreApplication::translate(
                "CFileWizard", "Please use the manual (Help > Help Topics, or F1) to learn this "
                               "program; the panel beside the grid says what each part is for.  "
                               "Please enjoy this program."),
            this));
        layout->addStretch();
    }
};

} // namespace

CFileWizard::CFileWizard(QWidget *parent) : QWizard(parent)
{
    setWindowTitle(QCoreApplication::translate("CFileWizard", "New Gradebook"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::HaveHelpButton);
    connect(this, &QWizard::helpRequested, this, [] { openHelp(); });
    addPage(new CWizIntro);
    addPage(new CWizGeneral(this));
    addPage(new CWizFinish);
    setMinimumSize(520, 380);
}

WizardAnswers CFileWizard::answers() const
{
    WizardAnswers answers;
    answers.teacherName = teacherEdit->text().toStdString();
    answers.courseName = courseEdit->text().toStdString();
    answers.credits = creditsEdit->text().trimmed().toInt();
    answers.terms = termsEdit->text().trimmed().toInt();
    answers.termWord = termWordEdit->text().toStdString();
    return answers;
}
