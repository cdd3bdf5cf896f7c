#pragma once

#include "csvimport.h"
#include "quillanesettings.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Student Import (CSV format)": which file to import and in which column of it each student
// field stands. The columns are the user's settings ("Import Columns"), written on OK. A file
// chosen is read at once: the separator it uses is found (and can be changed), the columns its
// heading line names are proposed, and a list that would give no student says why.
class CImportColumnsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CImportColumnsDlg(QuillaneSettings &settings, QWidget *parent = nullptr);

    QString path() const { return m_path; }
    QuillaneSettings::ImportColumns columns() const { return m_values; }
    // The separator the file is read with: the one found in it, or the one chosen.
    CsvTable::Separator separator() const;
    QLineEdit *columnEdit(int field) const { return m_edits[field]; }
    QCheckBox *headingBox() const { return m_heading; }
    QComboBox *separatorBox() const { return m_separator; }
    QPushButton *okButton() const { return m_ok; }
    QLabel *fileLabel() const { return m_file; }
    // Why the file, read with the columns as they stand, gives no student; hidden when it
    // gives some.
    QLabel *reasonLabel() const { return m_reason; }
    // The first lines of the chosen file, their columns named by the fields they go to.
    QTableWidget *preview() const { return m_preview; }

    void onOpenFile();
    void accept() override;

private:
    // Reads the chosen file again with the separator chosen.
    void onSeparatorChosen();
    // Takes `table` as the file's: the separator found, the columns its headings propose, the
    // preview.
    void showTable(CsvTable table);
    // The preview's column captions follow the column numbers typed.
    void markColumns();

    QuillaneSettings &m_settings;
    QuillaneSettings::ImportColumns m_values;
    QString m_path;
    std::optional<CsvTable> m_table;
    QLineEdit *m_edits[7] = {};
    QCheckBox *m_heading;
    QComboBox *m_separator;
    QPushButton *m_ok;
    QLabel *m_file;
    QLabel *m_reason;
    QTableWidget *m_preview;
};
