#include "coptionsdlg.h"

#include "clinelabel.h"

#include "editortexts.h"
#include "fieldcheck.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

COptionsDlg::COptionsDlg(int minutes, QWidget *parent)
    : QDialog(parent), m_edit(new QLineEdit(QString::number(minutes), this))
{
    setWindowTitle(QStringLiteral("Options"));
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Auto-Save Document"), this));
    row->addWidget(m_edit);
    row->addWidget(new QLabel(QStringLiteral("mins"), this));
    auto *note = new QLabel(QStringLiteral("Note:  Setting auto-save to 0 will disable it."), this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new CLineLabel(QStringLiteral("Saving"), this));
    layout->addLayout(row);
    layout->addWidget(note);
    layout->addWidget(buttons);
    m_edit->setFocus();
    m_edit->selectAll();
    // Its caption stands beside it in a row, not bound to it by a form.
    m_edit->setAccessibleName(tr("Auto-save every (minutes)"));
    m_edit->setAccessibleDescription(tr("0 turns auto-save off"));
}

int COptionsDlg::minutes() const
{
    return m_edit->text().trimmed().toInt();
}

void COptionsDlg::accept()
{
    // Not a whole number, then out of range: each has its own message.
    if (requireInteger(m_edit, EditorTexts::enterInteger()) &&
        requireInteger(m_edit, EditorTexts::enterMinutes(), 0, 120))
        QDialog::accept();
}
