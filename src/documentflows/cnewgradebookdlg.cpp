/*
 * Offers one picture button per Choice and remembers which was picked. A click only marks its
 * button through choose(); the dialog is closed by the standard buttons below, after which the
 * caller reads choice(). Choice counts from 1 and m_buttons from 0, hence the "- 1" wherever one
 * is turned into the other.
 */
#include "cnewgradebookdlg.h"

#include "choverbitmapbutton.h"
#include "dialogbuttons.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

CNewGradebookDlg::CNewGradebookDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Quillane v" QUILLANE_SHORT_VERSION));
    struct Entry {
        Choice choice;
        const char *icon;
        const char *text;
    };
    // QT_TR_NOOP only marks the texts for the translation tools; the tr() in the loop translates
    // them.
    const Entry entries[] = {
        {Wizard, ":/icons/actions/wizard.svg", QT_TR_NOOP("Wizard")},
        {BlankGradebook, ":/icons/actions/blank.svg", QT_TR_NOOP("Blank Gradebook")},
        {Template, ":/icons/actions/template.svg", QT_TR_NOOP("Template")},
        {OpenGradebook, ":/icons/actions/open.svg", QT_TR_NOOP("Open a Gradebook")}};
    for (const Entry &entry : entries) {
        // The spaces keep the text clear of the icon.
        auto *button = new CHoverBitmapButton(QIcon(QString::fromLatin1(entry.icon)),
                                              QStringLiteral("   ") + tr(entry.text), this);
        // `entry` is captured by value, because the loop's reference is gone by the time of a
        // click.
        connect(button, &QPushButton::clicked, this, [this, entry] { choose(entry.choice); });
        m_buttons[entry.choice - 1] = button;
    }

    auto *group = new QGroupBox(tr("Create a new gradebook using:"), this);
    auto *groupLayout = new QVBoxLayout(group);
    // OpenGradebook, at index 3, creates nothing and so goes below the group.
    for (int i = 0; i < 3; ++i)
        groupLayout->addWidget(m_buttons[i]);

    QDialogButtonBox *buttons = okCancelHelpButtons(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_buttons[3]);
    layout->addWidget(buttons);
    setMinimumWidth(360);
    // Comes after the loop, since choose() touches all four buttons.
    choose(Wizard);
}

CHoverBitmapButton *CNewGradebookDlg::button(Choice choice) const
{
    return m_buttons[choice - 1];
}

void CNewGradebookDlg::choose(Choice choice)
{
    m_choice = choice;
    // The fourth button stands outside the group box, so exclusivity is kept here.
    for (int i = 0; i < 4; ++i)
        m_buttons[i]->setChecked(i == choice - 1);
}
