/*
 * Shows the thresholds of a letter scale in one field per letter and gives the edited scale back.
 * The constructor fills the fields from the scale it is passed, and scale() builds a new one from
 * their texts, so the caller's own scale is never changed here. OK leads to accept(), which closes
 * the dialog only when each field passes the integer check and the thresholds do not fall from one
 * letter to the next. The caller reads scale() after that.
 */
#include "cscaledlg.h"

#include "editortexts.h"
#include "fieldcheck.h"
#include "userinteraction.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

CScaleDlg::CScaleDlg(const LetterScale &scale, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Change ABCDF Scale"));
    auto *box = new QGroupBox(tr("Please edit the scale in the boxes provided."), this);
    auto *grid = new QGridLayout(box);
    for (int i = 0; i < LetterScale::size; ++i) {
        m_edits[i] =
            new QLineEdit(QString::number(scale.thresholds()[static_cast<size_t>(i)]), box);
        // Keeps anything but digits from being typed. An empty field still matches, so accept()
        // has to check the fields again.
        m_edits[i]->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d*")), m_edits[i]));
        m_edits[i]->setMaximumWidth(70);
        // Lowest letters on the left, two columns of letters.
        const int row = i % 7, column = (i / 7) * 2;
        // Seven letters fill the first pair of columns and the rest the second: letter 9 gets row
        // 2, its label in column 2 and its field in column 3.
        grid->addWidget(
            new QLabel(QString::fromLatin1(LetterScale::letters[static_cast<size_t>(i)]) +
                           QStringLiteral(" <"),
                       box),
            row, column);
        grid->addWidget(m_edits[i], row, column + 1);
        m_edits[i]->setAccessibleName(
            tr("%1 below (percent)")
                .arg(QString::fromLatin1(LetterScale::letters[static_cast<size_t>(i)])));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CScaleDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(buttons);
}

LetterScale CScaleDlg::scale() const
{
    LetterScale scale;
    // toInt() gives 0 for a text that is no integer, so the result means something only once the
    // fields have been checked.
    for (int i = 0; i < LetterScale::size; ++i)
        scale[i] = m_edits[i]->text().trimmed().toInt();
    return scale;
}

void CScaleDlg::accept()
{
    for (QLineEdit *edit : m_edits)
        if (!requireInteger(edit, EditorTexts::enterInteger(), 0))
            return;
    // A threshold below the one of the letter beneath it would hand out wrong letters.
    const LetterScale typed = scale();
    // Each letter is compared with the one just below it, so the first has nothing to be compared
    // with. Equal thresholds pass: 60 after 60 is accepted, 59 after 60 is refused.
    for (int i = 1; i < LetterScale::size; ++i)
        if (typed.thresholds()[size_t(i)] < typed.thresholds()[size_t(i - 1)]) {
            UserInteraction::current().tell(EditorTexts::scaleOutOfOrder().arg(
                QString::fromLatin1(LetterScale::letters[size_t(i)]),
                QString::fromLatin1(LetterScale::letters[size_t(i - 1)])));
            // The dialog stays open with the offending field selected, ready to be typed over.
            m_edits[i]->setFocus();
            m_edits[i]->selectAll();
            return;
        }
    QDialog::accept();
}
