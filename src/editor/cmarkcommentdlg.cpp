/*
 * Edits one short note in a dialog, where every change of the text runs through keepWithinLimit,
 * which cuts the excess and refreshes the counter, so that the caller reads a text within the
 * limit from comment().
 */
#include "cmarkcommentdlg.h"

#include "marknote.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CMarkCommentDlg::CMarkCommentDlg(const QString &title, const QString &what, const QString &comment,
                                 QWidget *parent)
    : QDialog(parent), m_edit(new QPlainTextEdit(comment.left(maxNoteCharacters), this)),
      m_count(new QLabel(this))
{
    setWindowTitle(title);
    auto *label = new QLabel(what, this);
    label->setWordWrap(true);
    label->setBuddy(m_edit);
    m_edit->setTabChangesFocus(true);
    m_edit->setMinimumSize(360, 100);
    m_count->setAlignment(Qt::AlignRight);
    connect(m_edit, &QPlainTextEdit::textChanged, this, &CMarkCommentDlg::keepWithinLimit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(m_count);
    layout->addWidget(buttons);
    // The editor got its text before the signal was connected, so the counter needs this first
    // call.
    keepWithinLimit();
    m_edit->setFocus();
}

QString CMarkCommentDlg::comment() const
{
    // Trimming makes a text of only spaces or line breaks come back empty, which means no comment.
    return m_edit->toPlainText().trimmed();
}

void CMarkCommentDlg::keepWithinLimit()
{
    const QString text = m_edit->toPlainText();
    if (text.size() > maxNoteCharacters) {
        // Pasted text beyond the limit is cut, the cursor kept at the end.
        const QSignalBlocker quiet(m_edit);
        // setPlainText would emit textChanged and enter this function again; the blocker prevents
        // that until the block ends.
        m_edit->setPlainText(text.left(maxNoteCharacters));
        m_edit->moveCursor(QTextCursor::End);
    }
    // `text` is still the uncut copy, so after a cut min() gives the limit instead of the pasted
    // length.
    m_count->setText(tr("%1 of %2 characters")
                         .arg(std::min<qsizetype>(text.size(), maxNoteCharacters))
                         .arg(maxNoteCharacters));
}
