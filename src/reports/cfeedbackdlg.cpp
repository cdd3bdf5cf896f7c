/*
 * Builds a dialog with one text field and gives out what was typed through message(). The address
 * is only shown to the writer; the dialog does not keep it.
 */
#include "cfeedbackdlg.h"

#include "clinelabel.h"
#include "contrast.h"
#include "dialogbuttons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CFeedbackDlg::CFeedbackDlg(const QString &address, QWidget *parent)
    : QDialog(parent), m_message(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Feedback"));
    auto *heading = new QLabel(tr("Please send us your problem reports, ideas and advice. We "
                                  "read every message."),
                               this);
    heading->setWordWrap(true);
    // A copy of the label's own palette, so that only the text colour changes.
    QPalette red = heading->palette();
    // The dark red is matched against the window colour, since on a dark desktop it could hardly
    // be read.
    red.setColor(QPalette::WindowText,
                 readableColour(QColor(120, 0, 0), red.color(QPalette::Window)));
    heading->setPalette(red);
    auto *to =
        new QLabel(tr("Your message goes to %1 through your mail program.").arg(address), this);
    QDialogButtonBox *buttons = sendCancelButtons(this, tr("Send"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(to);
    layout->addWidget(new CLineLabel(tr("Message"), this));
    layout->addWidget(m_message);
    layout->addWidget(buttons);
    m_message->setFocus();
    m_message->setAccessibleName(tr("Your message"));
    m_message->setTabChangesFocus(true); // Tab goes on to the buttons, not into the text
}

// Lines are separated by "\n", without any formatting.
QString CFeedbackDlg::message() const
{
    return m_message->toPlainText();
}
