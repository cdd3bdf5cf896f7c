#include "cexportdlg.h"
#include "cprintselectdlg.h"
#include "editorclass.h"
#include "editorfixture.h"
#include "failingsaveio.h"
#include "letterscale.h"
#include "reporttexts.h"
#include "sealedgradebook.h"
#include "termexport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QStandardPaths>

namespace
{

class ExportDialog : public EditorFixture
{
protected:
    void SetUp() override
    {
        open(editorClass());
        selectTerm(1);
        // Sorted Z to A by last name in the grid: the export keeps the class order.
        doc->viewState().setOrder({2, 0, 1});
    }
    QByteArray expectedCsv()
    {
        return QByteArray::fromStdString(
            WriteExportCsv(BuildTermExport(*doc->classRecord(), 1, true, LetterScale())));
    }
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ExportDialog, OpeningInTheSpreadsheetProgramHandsOverAPrivateCopy)
{
    CExportDlg dialog(*doc, settings);
    EXPECT_TRUE(dialog.formatButton(CExportDlg::OpenInSpreadsheet)->isChecked());
    ScriptedInteraction ui;
    dialog.onExport();
    dialog.onExport();
    ASSERT_EQ(ui.opened.size(), 2);
    EXPECT_NE(ui.opened[0], ui.opened[1]); // a new file each time, never a fixed name
    const QString path = ui.opened[0].toLocalFile();
    EXPECT_TRUE(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
    EXPECT_TRUE(path.endsWith(".csv"));
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
    EXPECT_EQ(contents(path), expectedCsv());
    EXPECT_TRUE(contents(path).contains("\r\nS1,Ann,Ng,"));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_NE(dialog.result(), QDialog::Accepted); // the dialog stays open

    ui.desktopOpens = false;
    dialog.onExport();
    EXPECT_EQ(ui.messages, QStringList{ReportTexts::cannotOpenSpreadsheet()});
}

TEST_F(ExportDialog, TheWorkbookIsSavedWhereChosenAndOfferedToOpen)
{
    CExportDlg dialog(*doc, settings);
    dialog.formatButton(CExportDlg::Workbook)->setChecked(true);
    const QString path = folder.path("term.xlsx");
    ScriptedInteraction ui;
    ui.fileNames = {path};
    ui.answers = {true};
    dialog.onExport();
    // Proposed in the gradebook's folder, after the gradebook and the term.
    EXPECT_EQ(ui.saveTitles,
              QStringList{folder.path(
                  QStringLiteral("class - %1.xlsx")
                      .arg(QString::fromStdString(cls().GetTermDefinition(1)->m_strName)))});
    EXPECT_TRUE(contents(path).startsWith("PK")); // a zip container, as .xlsx files are
    EXPECT_EQ(ui.messages, QStringList{ReportTexts::openWorkbook(path)});
    EXPECT_EQ(ui.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ExportDialog, ACsvFileIsWrittenInClassOrderAndAnExistingOneOnlyWhenAllowed)
{
    const QString path = folder.path("term.csv");
    QFile::remove(path);
    {
        QFile existing(path);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    CExportDlg dialog(*doc, settings);
    dialog.formatButton(CExportDlg::Csv)->setChecked(true);
    ScriptedInteraction ui;
    ui.fileNames = {path, path};
    ui.answers = {false, true};
    dialog.onExport();
    EXPECT_EQ(contents(path), "keep me");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.onExport();
    EXPECT_EQ(contents(path), expectedCsv());
    EXPECT_EQ(ui.messages,
              (QStringList{ReportTexts::replaceFile(path), ReportTexts::replaceFile(path)}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The next export starts with the format chosen this time.
    CExportDlg next(*doc, settings);
    EXPECT_TRUE(next.formatButton(CExportDlg::Csv)->isChecked());
}

TEST_F(ExportDialog, AFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen)
{
    const QString path = folder.path("missing/term.csv");
    CExportDlg dialog(*doc, settings);
    dialog.formatButton(CExportDlg::Csv)->setChecked(true);
    ScriptedInteraction ui;
    ui.fileNames = {path, ""};
    dialog.onExport();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral("Unable to write \"%1\": ").arg(path)))
        << ui.messages[0].toStdString();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.onExport(); // cancelling the file dialog leaves it open too
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// Both files of the dialog are written as every output is: a disk that fills up midway is
// told with its reason and leaves no file; a link in the way is replaced, its target kept.
TEST_F(ExportDialog, AnExportIsWrittenWholeOrNotAtAllAndNeverThroughALink)
{
    for (const auto &[format, name] :
         {std::pair{CExportDlg::Csv, "term.csv"}, std::pair{CExportDlg::Workbook, "term.xlsx"}}) {
        SCOPED_TRACE(name);
        const QString path = folder.path(name);
        {
            CExportDlg dialog(*doc, settings);
            dialog.formatButton(format)->setChecked(true);
            ScriptedInteraction ui;
            ui.fileNames = {path};
            FailingSaveIo fullDisk;
            fullDisk.failEvery(FailingSaveIo::Write, ENOSPC, 100);
            dialog.onExport();
            EXPECT_EQ(ui.messages,
                      QStringList{ReportTexts::cannotWriteExport(path, "No space left on device")});
            EXPECT_NE(dialog.result(), QDialog::Accepted);
        }
        EXPECT_EQ(QDir(folder.path()).entryList({QString::fromLatin1(name) + "*"}, QDir::Files),
                  QStringList());

        const QString precious = folder.path("precious-" + QString::fromLatin1(name));
        {
            QFile file(precious);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("the teacher's own file");
        }
        ASSERT_TRUE(QFile::link(precious, path));
        CExportDlg dialog(*doc, settings);
        dialog.formatButton(format)->setChecked(true);
        ScriptedInteraction ui;
        ui.fileNames = {path};
        ui.answers = {true}; // replace it
        if (format == CExportDlg::Workbook)
            ui.answers.push_back(false); // and do not open the workbook
        dialog.onExport();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_GT(QFileInfo(path).size(), 100);
        EXPECT_EQ(contents(precious), "the teacher's own file");
    }
}

} // namespace

// The export and print dialogs of a gradebook with a password say that what leaves the
// program is not protected; those of a gradebook without one say nothing of it.
TEST_F(ExportDialog, AGradebookWithAPasswordIsToldItsOutputsAreNotProtected)
{
    {
        CExportDlg exportDialog(*doc, settings);
        CPrintSelectDlg printDialog(*doc, CPrintSelectDlg::Print);
        EXPECT_EQ(exportDialog.unprotectedNote(), nullptr);
        EXPECT_EQ(printDialog.unprotectedNote(), nullptr);
    }
    doc->setPassword(GradebookKey::create("owl-42"));
    CExportDlg exportDialog(*doc, settings);
    CPrintSelectDlg printDialog(*doc, CPrintSelectDlg::Print);
    CPrintSelectDlg mailDialog(*doc, CPrintSelectDlg::EmailReport);
    for (QLabel *note : {exportDialog.unprotectedNote(), printDialog.unprotectedNote(),
                         mailDialog.unprotectedNote()}) {
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), ReportTexts::unprotectedOutput());
    }
    // The export itself stays plain: the teacher's choice.
    const QString path = folder.path("plain-term.csv");
    ScriptedInteraction ui;
    ui.fileNames = {path};
    exportDialog.formatButton(CExportDlg::Csv)->setChecked(true);
    exportDialog.onExport();
    EXPECT_EQ(contents(path), expectedCsv());
}
