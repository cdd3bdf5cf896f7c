#include "documentflows.h"

#include "cfilewizard.h"
#include "cnewgradebookdlg.h"
#include "cpassworddlg.h"
#include "cquillanedoc.h"
#include "ctemplatedlg.h"
#include "userinteraction.h"

#include <optional>

namespace DocumentFlows
{

namespace
{
// The password question of opening: true when the teacher typed the one `stored` was made of.
bool unlock(const std::string &stored)
{
    CPasswordDlg dialog(CPasswordDlg::Mode::Verify, QString::fromStdString(stored));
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
            return NewResult::OpenInstead;
        }
    }
}

NewResult makeNew(CQuillaneDoc &doc, NewWay way, const QStringList &templateFolders)
{
    switch (way) {
    case NewWay::Template:
        return fromTemplate(doc, templateFolders).value_or(NewResult::Cancelled);
    case NewWay::Wizard:
        return fromWizard(doc);
    case NewWay::Blank:
        doc.newBlank();
        return NewResult::Created;
    }
    return NewResult::Cancelled;
}

bool open(CQuillaneDoc &doc, const QString &path)
{
    return doc.OnOpenDocument(path, unlock);
}

void changePassword(CQuillaneDoc &doc)
{
    CPasswordDlg dialog(CPasswordDlg::Mode::Set, QString::fromStdString(doc.password()));
    if (UserInteraction::current().runDialog(dialog) == QDialog::Accepted)
        doc.setPassword(dialog.storedPassword());
}

} // namespace DocumentFlows
