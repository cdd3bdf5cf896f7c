#include "documentflows.h"

#include "cfilewizard.h"
#include "cnewgradebookdlg.h"
#include "cpassworddlg.h"
#include "cquillanedoc.h"
#include "ctemplatedlg.h"
#include "sealedgradebook.h"
#include "userinteraction.h"

namespace DocumentFlows
{

namespace
{
// The password question of opening: asks until the gradebook takes the password typed, or
// the teacher cancels.
bool unlock(const CQuillaneDoc::PasswordCheck &accepts, bool encrypted)
{
    CPasswordDlg dialog(CPasswordDlg::Mode::Verify, QString());
    dialog.setCheck(accepts, encrypted ? CPasswordDlg::wrongOrDamaged()
                                       : CPasswordDlg::tr("Invalid password."));
    return UserInteraction::current().runDialog(dialog) == QDialog::Accepted;
}
} // namespace

NewResult makeNew(CQuillaneDoc &doc, const QStringList &templateFolders)
{
    UserInteraction &ui = UserInteraction::current();
    for (;;) {
        CNewGradebookDlg chooser;
        if (ui.runDialog(chooser) != QDialog::Accepted)
            return NewResult::Cancelled;
        switch (chooser.choice()) {
        case CNewGradebookDlg::Wizard: {
            CFileWizard wizard;
            if (ui.runDialog(wizard) != QDialog::Accepted)
                return NewResult::Cancelled;
            doc.newFromWizard(wizard.answers());
            return NewResult::Created;
        }
        case CNewGradebookDlg::BlankGradebook:
            doc.newBlank();
            return NewResult::Created;
        case CNewGradebookDlg::Template: {
            CTemplateDlg templates(templateFolders);
            if (ui.runDialog(templates) != QDialog::Accepted)
                continue; // back to the choice
            return doc.newFromTemplate(templates.chosenPath(), unlock) ? NewResult::Created
                                                                       : NewResult::Cancelled;
        }
        case CNewGradebookDlg::OpenGradebook:
            return NewResult::OpenInstead;
        }
    }
}

bool open(CQuillaneDoc &doc, const QString &path, bool *cancelled)
{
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
    CPasswordDlg dialog(CPasswordDlg::Mode::Set,
                        doc.hasPassword() ? QStringLiteral("set") : QString());
    if (UserInteraction::current().runDialog(dialog) == QDialog::Accepted)
        doc.setPassword(dialog.takeKey());
}

} // namespace DocumentFlows
