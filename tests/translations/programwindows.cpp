/*
 * Sets up a blank gradebook on disk and hands out a list of named factories, each building one
 * window or dialog on demand. The constructor writes the gradebook and opens it, and the factories
 * then draw on the resulting document, settings and file path. Nothing is built until a caller
 * runs a factory, so a language installed before that call is the one the new widget shows.
 * Widgets from one object share its settings and document, and both they and the factories depend
 * on that object staying alive.
 */
#include "programwindows.h"

#include "caboutdlg.h"
#include "cattendancedlg.h"
#include "ccreditsdlg.h"
#include "cemailsettingsdlg.h"
#include "cexportdlg.h"
#include "cfeedbackdlg.h"
#include "cfilewizard.h"
#include "cgraphsetupdlg.h"
#include "cimportcolumnsdlg.h"
#include "cinternetdlg.h"
#include "cmainframe.h"
#include "cnewgradebookdlg.h"
#include "coptionsdlg.h"
#include "cpassworddlg.h"
#include "cprintselectdlg.h"
#include "cscaledlg.h"
#include "cstudentpropertiesdlg.h"
#include "ctemplatedlg.h"
#include "ctipdlg.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "newgradebook.h"
#include "propertydialogs.h"

#include <gtest/gtest.h>

// Relies on folder being declared before settings in the class, because members are initialized in
// declaration order and the settings file path comes from folder.
ProgramWindows::ProgramWindows() : settings(folder.settingsFile())
{
    const QString file = folder.path(QStringLiteral("class.QL2"));
    std::string error;
    // The file must exist before OnOpenDocument reads it. EXPECT is used because GoogleTest's
    // ASSERT macros return from the function, which a constructor does not allow; a failure is
    // recorded and construction goes on.
    EXPECT_TRUE(
        saveFileSafely(file.toStdString(), writeGradebook(makeBlankGradebook()), false, error));
    EXPECT_TRUE(doc.OnOpenDocument(file));
    gradebookFile = file;
}

std::set<QString> ProgramWindows::gradebookNames() const
{
    std::set<QString> names;
    // Without a class record the set stays empty. Otherwise terms are asked for from index 0 until
    // the first null, which is the loop's only end, and equal names merge into one entry.
    if (const CClass *cls = doc.classRecord())
        for (int t = 0;; ++t) {
            const CTermDefinition *term = cls->GetTermDefinition(t);
            if (!term)
                break;
            names.insert(QString::fromStdString(term->m_strName));
        }
    return names;
}

// Callers depend on this list's order and names: the translation tests take the first entry as the
// main window and look others up by name, such as "about" or "e-mail reports". Renaming or moving
// an entry means changing them too.
std::vector<ProgramWindows::Window> ProgramWindows::windows()
{
    // Built once per call and captured by value, since this local is gone by the time a factory
    // runs.
    const StatisticTexts statistics;
    return {
        // Placed as the program places it at its first start: maximized.
        {"main window",
         [this] {
             auto frame = std::make_unique<CMainFrame>(settings);
             frame->restorePlacement();
             return frame;
         }},
        {"main window with a gradebook",
         [this] {
             auto frame = std::make_unique<CMainFrame>(settings);
             frame->restorePlacement();
             // The frame loads the file by its path, separately from doc, which the dialogs
             // further down are given.
             frame->openGradebook(gradebookFile);
             return frame;
         }},
        {"options", [] { return std::make_unique<COptionsDlg>(5); }},
        {"about", [this] { return std::make_unique<CAboutDlg>(settings); }},
        {"credits", [this] { return std::make_unique<CCreditsDlg>(settings); }},
        {"internet", [this] { return std::make_unique<CInternetDlg>(settings); }},
        {"tip of the day",
         [this] { return std::make_unique<CTipDlg>(settings, CTipDlg::tipsFilePath()); }},
        {"new gradebook", [] { return std::make_unique<CNewGradebookDlg>(); }},
        {"new gradebook wizard", [] { return std::make_unique<CFileWizard>(); }},
        {"template", [] { return std::make_unique<CTemplateDlg>(QStringList{}); }},
        {"password",
         [] { return std::make_unique<CPasswordDlg>(CPasswordDlg::Mode::Set, QString()); }},
        {"letter scale", [this] { return std::make_unique<CScaleDlg>(settings.letterScale()); }},
        {"group setup",
         [statistics] {
             return std::make_unique<CGroupSetupDlg>(QString(), 100, QString(), statistics);
         }},
        {"class properties",
         [statistics] {
             // Empty braces give the dialog default values, so no gradebook data is needed for it.
             return std::make_unique<CClassPropertiesDlg>(CClassPropertiesDlg::Values{},
                                                          statistics);
         }},
        {"assignment properties",
         [statistics] {
             return std::make_unique<CAssignmentPropertiesDlg>(CAssignmentPropertiesDlg::Values{},
                                                               statistics);
         }},
        {"graph setup", [this] { return std::make_unique<CGraphSetupDlg>(doc); }},
        {"e-mail settings", [this] { return std::make_unique<CEmailSettingsDlg>(settings); }},
        {"export", [this] { return std::make_unique<CExportDlg>(doc, settings); }},
        {"feedback", [] { return std::make_unique<CFeedbackDlg>(QString()); }},
        {"print",
         [this] { return std::make_unique<CPrintSelectDlg>(doc, CPrintSelectDlg::Print); }},
        {"e-mail reports",
         [this] { return std::make_unique<CPrintSelectDlg>(doc, CPrintSelectDlg::EmailReport); }},
        {"attendance", [this] { return std::make_unique<CAttendanceDlg>(doc); }},
        {"import columns", [this] { return std::make_unique<CImportColumnsDlg>(settings); }},
        {"student properties",
         [this] {
             // The empty lambda is a callback that does nothing.
             return std::make_unique<CStudentPropertiesDlg>(
                 doc, settings, [] {}, -1);
         }},
    };
}
