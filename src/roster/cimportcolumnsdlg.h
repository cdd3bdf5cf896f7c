#pragma once

#include "quillanesettings.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Student Import (CSV format)": which file to import and in which column of it each student
// field stands. The columns are the user's settings ("Import Columns"), written on OK.
class CImportColumnsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CImportColumnsDlg(QuillaneSettings &settings, QWidget *parent = nullptr);

    QString path() const { return m_path; }
    QuillaneSettings::ImportColumns columns() const { return m_values; }
    QLineEdit *columnEdit(int field) const { return m_edits[field]; }
    QCheckBox *headingBox() const { return m_heading; }
    QPushButton *okButton() const { return m_ok; }
    QLabel *fileLabel() const { return m_file; }
    // The first lines of the chosen file, their columns named by the fields they go to.
    QTableWidget *preview() const { return m_preview; }

    void onOpenFile();
    void accept() override;

private:
    // The preview's column captions follow the column numbers typed.
    void markColumns();

    QuillaneSettings &m_settings;
    QuillaneSettings::ImportColumns m_values;
    QString m_path;
    QLineEdit *m_edits[7] = {};
    QCheckBox *m_heading;
    QPushButton *m_ok;
    QLabel *m_file;
    QTableWidget *m_preview;
};
