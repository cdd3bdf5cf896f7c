#include "cimportcolumnsdlg.h"

#include "filestorage.h"
#include "rostertexts.h"
#include "userinteraction.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

CImportColumnsDlg::CImportColumnsDlg(QuillaneSettings &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_values(settings.importColumns()),
      m_heading(new QCheckBox(tr("First row of CSV commented."), this)),
      m_ok(new QPushButton(tr("OK"), this))
{
    setWindowTitle(tr("Student Import (CSV format)"));
    auto *group = new QGroupBox(tr("CSV Column"), this);
    auto *form = new QFormLayout(group);
    const char *labels[] = {"Student ID",          "Parent Name(s)",      "Parent E-Mail",
                            "Parent Phone (Home)", "Parent Phone (Work)", "Student First Name *",
                            "Student Last Name *"};
    for (int field : {0, 5, 6, 1, 2, 3, 4}) {
        m_edits[field] = new QLineEdit(QString::number(m_values.columns[field]), group);
        m_edits[field]->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,4}")), m_edits[field]));
        form->addRow(QString::fromLatin1(labels[field]), m_edits[field]);
    }
    m_heading->setChecked(m_values.heading);
    auto *open = new QPushButton(tr("Open File"), this);
    connect(open, &QPushButton::clicked, this, &CImportColumnsDlg::onOpenFile);
    auto *buttons = new QDialogButtonBox(this);
    m_ok->setDefault(true);
    m_ok->setEnabled(false); // a file first
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CImportColumnsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_heading);
    layout->addWidget(new QLabel(tr("Note:  The required fields are marked with a *"), this));
    layout->addWidget(new QLabel(tr("Place 0 in any fields that you don't have or need."), this));
    layout->addWidget(open);
    layout->addWidget(buttons);
}

void CImportColumnsDlg::onOpenFile()
{
    const QString chosen = UserInteraction::current().chooseOpenFile(
        tr("Open"), tr("Comma Delimited (*.csv);;All Files (*)"));
    m_path.clear();
    if (chosen.isEmpty())
        return; // OK keeps its state
    std::string bytes, error;
    if (!readWholeFile(chosen.toStdString(), bytes, error)) {
        UserInteraction::current().tell(RosterTexts::importFileError());
        return;
    }
    m_path = chosen;
    m_ok->setEnabled(true);
}

void CImportColumnsDlg::accept()
{
    QuillaneSettings::ImportColumns values;
    values.heading = m_heading->isChecked();
    for (int field = 0; field < 7; ++field) {
        bool ok = false;
        values.columns[field] = m_edits[field]->text().toInt(&ok);
        if (!ok) {
            UserInteraction::current().tell(tr("Please enter an integer."));
            m_edits[field]->setFocus();
            return;
        }
    }
    m_values = values;
    m_settings.setImportColumns(values);
    m_settings.sync();
    QDialog::accept();
}
