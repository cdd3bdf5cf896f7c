/*
 * Runs the dialogs that come before a change to the document and passes their results on to it.
 * Both makeNew() forms share fromWizard() and fromTemplate(), and a document is touched only after
 * the dialog in question was accepted. Opening a file and using a template both hand the document
 * a callback that ends in unlock(), so the password is asked for only if the document calls it.
 */
#include "documentflows.h"

#include "cfilewizard.h"
#include "cnewgradebookdlg.h"
#include "cpassworddlg.h"
#include "cquillanedoc.h"
#include "ctemplatedlg.h"
#include "sealedgradebook.h"
#include "userinteraction.h"

#include <optional>

namespace DocumentFlows
{

namespace
{
// The password question of opening: asks until the gradebook takes the password typed, or
// the teacher cancels.
bool unlock(const CQuillaneDoc::PasswordCheck &accepts, bool encrypted)
{
    // No hash is given, because the check set next decides about the password.
    CPasswordDlg dialog(CPasswordDlg::Mode::Verify, QString());
    dialog.setCheck(accepts, encrypted ? CPasswordDlg::wrongOrDamaged()
                                       : CPasswordDlg::tr("Invalid password."));
    return UserInteraction::current().runDialog(dialog) == QDialog::Accepted;
}
NewResult fromWizard(CQuillaneDoc &doc)
{
    CFileWizard wizard;
    if (UserInteraction::current().runDialog(wizard) != QDialog::Accepted)
        return NewResult::Cancelled;
    doc.newFromWizard(wizard.answers());
    return NewResult::Created;
}

// Empty when the teacher cancelled the template list.
std::optional<NewResult> fromTemplate(CQuillaneDoc &doc, const QStringList &templateFolders)
{
    // Cancelling the list gives no result at all, which lets the chooser come back. A refusal by
    // newFromTemplate(), such as after a cancelled password question, is a result of its own,
    // Cancelled, and ends the flow.
    CTemplateDlg templates(templateFolders);
    if (UserInteraction::current().runDialog(templates) != QDialog::Accepted)
        return std::nullopt;
    return doc.newFromTemplate(templates.chosenPath(), unlock) ? NewResult::Created
                                                               : NewResult::Cancelled;
}
} // namespace

NewResult makeNew(CQuillaneDoc &doc, const QStringList &templateFolders)
{
    UserInteraction &ui = UserInteraction::current();
    // Each round shows a new chooser; only a cancelled template list leads to another round.
    for (;;) {
        CNewGradebookDlg chooser;
        if (ui.runDialog(chooser) != QDialog::Accepted)
            return NewResult::Cancelled;
        switch (chooser.choice()) {
        case CNewGradebookDlg::Wizard:
            return fromWizard(doc);
        case CNewGradebookDlg::BlankGradebook:
            doc.newBlank();
            return NewResult::Created;
        case CNewGradebookDlg::Template:
            if (const auto result = fromTemplate(doc, templateFolders))
                return *result;
            continue; // back to the choice
        case CNewGradebookDlg::OpenGradebook:
            // Nothing is opened here: the caller has to start the opening when it gets this
            // result.
            return NewResult::OpenInstead;
        }
    }
}

NewResult makeNew(CQuillaneDoc &doc, NewWay way, const QStringList &templateFolders)
{
    switch (way) {
    case NewWay::Template:
        // There is no chooser to go back to here, so a cancelled list simply counts as Cancelled.
        return fromTemplate(doc, templateFolders).value_or(NewResult::Cancelled);
    case NewWay::Wizard:
        return fromWizard(doc);
    case NewWay::Blank:
        doc.newBlank();
        return NewResult::Created;
    }
    return NewResult::Cancelled;
}

bool open(CQuillaneDoc &doc, const QString &path, bool *cancelled)
{
    // Stays false when the document never asks for a password, so a file that fails to open for
    // another reason is not reported as cancelled.
    bool refused = false;
    const bool opened = doc.OnOpenDocument(
        path, [&refused](const CQuillaneDoc::PasswordCheck &accepts, bool encrypted) {
            refused = !unlock(accepts, encrypted);
            return !refused;
        });
    if (cancelled)
        *cancelled = refused;
    return opened;
}

void changePassword(CQuillaneDoc &doc)
{
    // In set mode the dialog only needs to know whether there is a password, so any text that is
    // not empty will do in place of the hash.
    CPasswordDlg dialog(CPasswordDlg::Mode::Set,
                        doc.hasPassword() ? QStringLiteral("set") : QString());
    // The key is null when the teacher removed the password, and ownership of it moves to the
    // document.
    if (UserInteraction::current().runDialog(dialog) == QDialog::Accepted)
        doc.setPassword(dialog.takeKey());
}

} // namespace DocumentFlows
