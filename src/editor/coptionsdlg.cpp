/*
 * Edits the auto-save interval and the language in one dialog. The static edit() carries the whole
 * round: it fills the widgets from the settings, runs the dialog and writes both values back only
 * when it was accepted. In between, the widgets hold the state, and accept() keeps the dialog open
 * until the minutes are valid, so minutes() converts without checking again.
 */
#include "coptionsdlg.h"

#include "clinelabel.h"

#include "editortexts.h"
#include "fieldcheck.h"
#include "quillanesettings.h"
#include "translations.h"
#include "userinteraction.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

COptionsDlg::COptionsDlg(int minutes, QWidget *parent)
    : QDialog(parent), m_edit(new QLineEdit(QString::number(minutes), this)),
      m_language(new QComboBox(this))
{
    setWindowTitle(tr("Options"));
    auto *row = new QHBoxLayout;
    auto *minutesLabel = new QLabel(tr("&Auto-Save Document"), this);
    minutesLabel->setBuddy(m_edit);
    row->addWidget(minutesLabel);
    row->addWidget(m_edit);
    row->addWidget(new QLabel(tr("mins"), this));
    auto *note = new QLabel(tr("Note:  Setting auto-save to 0 will disable it."), this);
    m_language->setObjectName(QStringLiteral("languageBox"));
    // An entry without a name is listed as "System". The code goes in as item data, which
    // language() returns and setLanguage() searches for, so neither depends on the translated
    // text.
    for (const Translations::Language &language : Translations::languages)
        m_language->addItem(*language.name ? QString::fromUtf8(language.name) : tr("System"),
                            QString::fromLatin1(language.code));
    auto *languageRow = new QHBoxLayout;
    auto *languageLabel = new QLabel(tr("&Language:"), this);
    languageLabel->setBuddy(m_language);
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(m_language, 1);
    auto *languageNote = new QLabel(tr("The language changes when Quillane starts again."), this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new CLineLabel(tr("Saving"), this));
    layout->addLayout(row);
    layout->addWidget(note);
    layout->addWidget(new CLineLabel(tr("Language"), this));
    layout->addLayout(languageRow);
    layout->addWidget(languageNote);
    layout->addWidget(buttons);
    m_edit->setFocus();
    m_edit->selectAll();
    // Its caption stands beside it in a row, not bound to it by a form.
    m_edit->setAccessibleName(tr("Auto-save every (minutes)"));
    m_edit->setAccessibleDescription(tr("0 turns auto-save off"));
}

int COptionsDlg::minutes() const
{
    // toInt() gives 0 for text that is no number, the same value that turns auto-save off, so the
    // result can be relied on only after accept() has let the text through.
    return m_edit->text().trimmed().toInt();
}

QString COptionsDlg::language() const
{
    return m_language->currentData().toString();
}

void COptionsDlg::setLanguage(const QString &code)
{
    // findData() returns -1 for a code that is not listed; the first entry is chosen then, not an
    // empty selection.
    const int index = m_language->findData(code);
    m_language->setCurrentIndex(index >= 0 ? index : 0);
}

// OK closes the dialog only when both checks pass. "abc" stops at the first check, while "150"
// passes it and stops at the second; the && keeps a second message from following the first.
void COptionsDlg::accept()
{
    // Not a whole number, then out of range: each has its own message.
    if (requireInteger(m_edit, EditorTexts::enterInteger()) &&
        requireInteger(m_edit, EditorTexts::enterMinutes(), 0, 120))
        QDialog::accept();
}

bool COptionsDlg::edit(QuillaneSettings &settings, QWidget *parent)
{
    COptionsDlg dialog(settings.autoSaveMinutes(), parent);
    dialog.setLanguage(settings.language());
    if (UserInteraction::current().runDialog(dialog) != QDialog::Accepted)
        return false;
    settings.setAutoSaveMinutes(dialog.minutes());
    settings.setLanguage(dialog.language());
    settings.sync();
    return true;
}
