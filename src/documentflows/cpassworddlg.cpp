/*
 * Asks for a password, either to check it or to set a new one. In Verify mode accept() tests the
 * entry with the function from setCheck(), or against the stored value when none was given, and a
 * wrong entry leaves the dialog open. In Set mode it takes two passes, a first entry and its
 * confirmation, told apart by m_confirming. The second creates the key, which the caller fetches
 * with takeKey() once the dialog is accepted; no key then means no password.
 */
#include "cpassworddlg.h"

#include "dialogbuttons.h"
#include "passwordhash.h"
#include "sealedgradebook.h"
#include "userinteraction.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CPasswordDlg::CPasswordDlg(Mode mode, const QString &stored, QWidget *parent)
    : QDialog(parent), m_mode(mode), m_stored(stored.toStdString()), m_prompt(new QLabel(this)),
      m_edit(new QLineEdit(this))
{
    m_prompt->setText(firstPrompt());
    setWindowTitle(QStringLiteral("Quillane"));
    m_prompt->setWordWrap(true);
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setMaxLength(250);
    m_edit->setAccessibleName(tr("Password"));
    m_prompt->setBuddy(m_edit);

    QDialogButtonBox *buttons = okCancelHelpButtons(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_edit);
    if (mode == Mode::Set) {
        auto *note = new QLabel(tr("The gradebook file is encrypted with the password: without it, "
                                   "nobody can read it, and it cannot be recovered if you forget "
                                   "it. Exports, printouts and e-mailed reports are not "
                                   "protected."),
                                this);
        note->setWordWrap(true);
        // A quiet note, yet readable: smaller type rather than the faded look of a disabled one.
        QFont small = note->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        note->setFont(small);
        layout->addWidget(note);
    }
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

CPasswordDlg::~CPasswordDlg() = default;

// Matters in Verify mode only, where it replaces the comparison with m_stored; `refusal` is shown
// whenever `accepts` returns false.
void CPasswordDlg::setCheck(Check accepts, const QString &refusal)
{
    m_accepts = std::move(accepts);
    m_refusal = refusal;
}

// Moves the key out, so a second call gives null.
std::unique_ptr<GradebookKey> CPasswordDlg::takeKey()
{
    return std::move(m_key);
}

QString CPasswordDlg::wrongOrDamaged()
{
    return tr("This password does not open the gradebook: the password is wrong, or the file "
              "is damaged.");
}

QString CPasswordDlg::enterPrompt()
{
    return tr("This gradebook is password protected.  Please enter your password "
              "to continue.");
}

QString CPasswordDlg::newPasswordPrompt(bool hasPassword)
{
    return hasPassword
               ? tr("Please enter the new password for this gradebook, or leave the field empty to "
                    "remove the password.")
               : tr("This gradebook has no password yet. Please enter the password "
                    "that will protect it.");
}

QString CPasswordDlg::firstPrompt() const
{
    return m_mode == Mode::Verify ? enterPrompt() : newPasswordPrompt(!m_stored.empty());
}

QString CPasswordDlg::confirmPrompt()
{
    return tr("Please confirm your password by reentering it here.");
}

QString CPasswordDlg::prompt() const
{
    return m_prompt->text();
}

// Every path that returns without QDialog::accept() keeps the dialog open for another try.
void CPasswordDlg::accept()
{
    const QString typed = m_edit->text();
    UserInteraction &ui = UserInteraction::current();
    if (m_mode == Mode::Verify) {
        std::string password = typed.toStdString();
        const bool right = m_accepts ? m_accepts(password) : verifyPassword(m_stored, password);
        // This copy is wiped before a message box can open and keep it in memory while waiting.
        wipeText(password);
        if (right)
            QDialog::accept();
        else
            ui.tell(m_accepts ? m_refusal : tr("Invalid password."));
        return;
    }
    if (!m_confirming) {
        // An empty entry means removal only where a password is stored. Answering No to either
        // question leaves the first pass as it was, with the entry still in the field.
        const bool removing = typed.isEmpty() && !m_stored.empty();
        if (!ui.ask(removing ? tr("Remove the password? The gradebook will be saved without "
                                  "encryption: anyone who has the file can read it.")
                             : tr("Are you sure you would like to create a new password?")))
            return;
        // The next OK then arrives with m_confirming set and goes on to the comparison below.
        // Removal takes the same way: the field has to be left empty a second time.
        m_firstEntry = typed;
        m_edit->clear();
        m_prompt->setText(confirmPrompt());
        m_confirming = true;
        return;
    }
    if (typed == m_firstEntry) {
        if (typed.isEmpty()) {
            m_key.reset();
            QDialog::accept();
            return;
        }
        std::string password = typed.toStdString();
        m_key = GradebookKey::create(password);
        wipeText(password);
        // The dialog stays in the confirming pass with the entry still in its field, so another OK
        // simply tries again.
        if (!m_key) {
            ui.tell(tr("There is not enough memory to protect the gradebook with "
                       "a password. Close other programs and try again."));
            return;
        }
        QDialog::accept();
        return;
    }
    // Has to come before backToFirstStage(), which clears m_firstEntry. The message comes last, so
    // the dialog behind it already shows the first prompt.
    m_edit->setText(m_firstEntry);
    backToFirstStage();
    ui.tell(tr("The passwords you typed did not match."));
}

// While confirming, Cancel goes back one pass; from the first pass it closes the dialog.
void CPasswordDlg::reject()
{
    if (m_confirming)
        backToFirstStage();
    else
        QDialog::reject();
}

// Leaves the field alone, because accept() has just put the first entry back into it after a
// mismatch.
void CPasswordDlg::backToFirstStage()
{
    m_firstEntry.clear();
    m_prompt->setText(firstPrompt());
    m_confirming = false;
}
