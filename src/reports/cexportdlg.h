#pragma once

#include <QDialog>

#include <string>

class CQuillaneDoc;
class QLabel;
class QRadioButton;
class QuillaneSettings;

// "Export": the current term as a table, opened in the desktop's spreadsheet program, saved as
// an .xlsx workbook or saved as a CSV file.
class CExportDlg : public QDialog
{
    Q_OBJECT
public:
    enum Format { OpenInSpreadsheet = 0, Workbook = 1, Csv = 2 };

    CExportDlg(CQuillaneDoc &doc, QuillaneSettings &settings, QWidget *parent = nullptr);

    QRadioButton *formatButton(Format format) const { return m_formats[format]; }
    Format format() const;
    // The note that the export is not protected; only for a gradebook with a password.
    QLabel *unprotectedNote() const { return m_unprotected; }
    // Runs the export of the chosen format, as the Export button does.
    void onExport();

private:
    void openInSpreadsheet();
    void saveWorkbook();
    void saveCsv();
    // Asks for a file to save into; empty when the teacher cancels.
    QString chooseFile(const QString &filter, const QString &suffix);
    std::string csv() const;

    CQuillaneDoc &m_doc;
    QuillaneSettings &m_settings;
    QRadioButton *m_formats[3];
    QLabel *m_unprotected = nullptr;
};
