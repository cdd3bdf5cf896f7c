/*
 * Exports the current term in one of three ways and remembers which was used last. onExport()
 * stores the choice and branches on it: a temporary CSV file handed to the desktop, a workbook, or
 * a CSV file at a place the teacher picks. Both saving paths get their file name from
 * chooseFile(), where an empty result means stop. They close the dialog after a successful save,
 * while opening in the spreadsheet program leaves it open.
 */
#include "cexportdlg.h"

#include "cquillanedoc.h"
#include "filestorage.h"
#include "help.h"
#include "modelerrors.h"
#include "quillanesettings.h"
#include "reporttexts.h"
#include "termexport.h"
#include "userinteraction.h"
#include "xlsxexport.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

CExportDlg::CExportDlg(CQuillaneDoc &doc, QuillaneSettings &settings, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_settings(settings)
{
    setWindowTitle(tr("Export"));
    auto *group = new QGroupBox(tr("Export Format"), this);
    auto *choices = new QVBoxLayout(group);
    const QString names[] = {tr("Open in spreadsheet program"), tr("Excel workbook (.xlsx)"),
                             tr("CSV (Comma Delimited)")};
    // The index doubles as the Format value, so the names above must stand in the order of the
    // enum; format() casts the index back.
    for (int i = 0; i < 3; ++i) {
        m_formats[i] = new QRadioButton(names[i], group);
        choices->addWidget(m_formats[i]);
    }
    // The format chosen last time.
    m_formats[std::clamp(settings.exportFormat(), 0, 2)]->setChecked(true);
    auto *note = new QLabel(ReportTexts::exportNote(), this);
    note->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    // The action role runs onExport() without closing the dialog, so after a cancelled or failed
    // export another format or file can be tried.
    QPushButton *exportButton = buttons->addButton(tr("Export"), QDialogButtonBox::ActionRole);
    exportButton->setDefault(true);
    buttons->addButton(tr("Done"), QDialogButtonBox::RejectRole);
    buttons->addButton(QDialogButtonBox::Help);
    connect(exportButton, &QPushButton::clicked, this, &CExportDlg::onExport);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { openHelp(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(note);
    if (doc.hasPassword()) {
        m_unprotected = new QLabel(ReportTexts::unprotectedOutput(), this);
        m_unprotected->setWordWrap(true);
        layout->addWidget(m_unprotected);
    }
    layout->addWidget(buttons);
}

// The buttons share a parent and so exclude one another, and the constructor checks one; the value
// after the loop is only a fallback.
CExportDlg::Format CExportDlg::format() const
{
    for (int i = 0; i < 3; ++i)
        if (m_formats[i]->isChecked())
            return static_cast<Format>(i);
    return OpenInSpreadsheet;
}

// The table is built anew at each call from the term, the percent view and the letter scale in
// force at that moment. Without a class record the text is empty.
std::string CExportDlg::csv() const
{
    const CClass *cls = m_doc.classRecord();
    return cls ? WriteExportCsv(BuildTermExport(*cls, m_doc.currentTerm(),
                                                m_doc.viewState().percent(),
                                                cls->m_scale.withLetters(m_settings.letterScale())))
               : std::string();
}

void CExportDlg::onExport()
{
    // Stored before the export runs, so the choice is remembered even when the teacher then
    // cancels.
    m_settings.setExportFormat(format());
    switch (format()) {
    case OpenInSpreadsheet:
        openInSpreadsheet();
        break;
    case Workbook:
        saveWorkbook();
        break;
    case Csv:
        saveCsv();
        break;
    }
}

void CExportDlg::openInSpreadsheet()
{
    // A private file of its own for each export, removed when Quillane ends.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // QTemporaryFile does not create folders, and the cache folder may not exist yet.
    QDir().mkpath(folder);
    // The application owns the file, not the dialog: the spreadsheet program may still need it
    // after the dialog is closed.
    auto *file = new QTemporaryFile(QDir(folder).filePath(QStringLiteral("export-XXXXXX.csv")),
                                    QCoreApplication::instance());
    const std::string bytes = csv();
    // A short write counts as a failure, and flush() brings out errors that buffering would hide
    // until later, such as a full disk.
    if (!file->open() ||
        file->write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file->flush()) {
        UserInteraction::current().tell(
            ReportTexts::cannotWriteExport(file->fileName(), file->errorString()));
        // Deleted only after the message, which takes the name and the error from it.
        delete file;
        return;
    }
    // Closing writes nothing more and keeps the file on disk; a QTemporaryFile is removed when the
    // object is destroyed.
    file->close();
    if (!UserInteraction::current().openWithDesktop(QUrl::fromLocalFile(file->fileName())))
        UserInteraction::current().tell(ReportTexts::cannotOpenSpreadsheet());
}

// Returns the path to write to, or an empty string when the teacher cancels or declines to replace
// an existing file; declining does not bring the chooser back.
QString CExportDlg::chooseFile(const QString &filter, const QString &suffix)
{
    // In the gradebook's folder, named after the gradebook and the term.
    QString name = QFileInfo(m_doc.title()).completeBaseName();
    const CClass *cls = m_doc.classRecord();
    // Terms count from 1; with 0 the name carries no term.
    const CTermDefinition *term =
        cls && m_doc.currentTerm() >= 1 ? cls->GetTermDefinition(m_doc.currentTerm()) : nullptr;
    // A slash would be read as a folder: gradebook "Maths 7" with term "Fall/Winter" gives "Maths
    // 7 - Fall-Winter.xlsx".
    if (term && !term->m_strName.empty())
        name += QStringLiteral(" - ") +
                QString::fromStdString(term->m_strName).replace(QLatin1Char('/'), QLatin1Char('-'));
    name += QLatin1Char('.') + suffix;
    // A gradebook without a path has no folder to offer, so the bare name is proposed.
    const QString proposed =
        m_doc.path().isEmpty() ? name : QFileInfo(m_doc.path()).absoluteDir().filePath(name);
    const QString chosen =
        UserInteraction::current().chooseSaveFile(tr("Export"), filter, proposed, suffix);
    if (chosen.isEmpty() || (QFileInfo::exists(chosen) &&
                             !UserInteraction::current().ask(ReportTexts::replaceFile(chosen))))
        return QString();
    return chosen;
}

void CExportDlg::saveWorkbook()
{
    const QString path =
        chooseFile(tr("Excel Workbook (*.xlsx);;All Files (*)"), QStringLiteral("xlsx"));
    const CClass *cls = m_doc.classRecord();
    if (path.isEmpty() || !cls)
        return;
    // The same arguments as in csv(), so that both formats show the same table.
    const auto rows = BuildTermExport(*cls, m_doc.currentTerm(), m_doc.viewState().percent(),
                                      cls->m_scale.withLetters(m_settings.letterScale()));
    const CTermDefinition *term = cls->GetTermDefinition(m_doc.currentTerm());
    std::string error;
    if (!WriteExportXlsx(rows, path.toStdString(), term ? term->m_strName : std::string(), error)) {
        UserInteraction::current().tell(
            ReportTexts::cannotWriteExport(path, ModelErrors::translated(error)));
        return;
    }
    // The file is opened only after a yes, and the message appears only when that opening fails.
    // The workbook is already saved, so the dialog closes in either case.
    if (UserInteraction::current().ask(ReportTexts::openWorkbook(path)) &&
        !UserInteraction::current().openWithDesktop(QUrl::fromLocalFile(path)))
        UserInteraction::current().tell(ReportTexts::cannotOpenSpreadsheet());
    accept();
}

void CExportDlg::saveCsv()
{
    const QString path =
        chooseFile(tr("Comma Delimited (*.csv);;All Files (*)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    std::string error;
    // On failure the dialog stays open, so another place can be chosen.
    if (!writeOutputFile(path.toStdString(), csv(), error)) {
        UserInteraction::current().tell(
            ReportTexts::cannotWriteExport(path, ModelErrors::translated(error)));
        return;
    }
    accept();
}
