#include "cimportcolumnsdlg.h"

#include "csvimport.h"
#include "rostertexts.h"
#include "userinteraction.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

CImportColumnsDlg::CImportColumnsDlg(QuillaneSettings &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_values(settings.importColumns()),
      m_heading(new QCheckBox(tr("First row of CSV commented."), this)),
      m_ok(new QPushButton(tr("OK"), this)), m_file(new QLabel(tr("No file chosen yet."), this)),
      m_preview(new QTableWidget(this))
{
    setWindowTitle(tr("Student Import (CSV format)"));
    auto *group = new QGroupBox(tr("CSV Column"), this);
    auto *form = new QFormLayout(group);
    const char *labels[] = {QT_TR_NOOP("Student ID"),          QT_TR_NOOP("Parent Name(s)"),
                            QT_TR_NOOP("Parent E-Mail"),       QT_TR_NOOP("Parent Phone (Home)"),
                            QT_TR_NOOP("Parent Phone (Work)"), QT_TR_NOOP("Student First Name *"),
                            QT_TR_NOOP("Student Last Name *")};
    for (int field : {0, 5, 6, 1, 2, 3, 4}) {
        m_edits[field] = new QLineEdit(QString::number(m_values.columns[field]), group);
        m_edits[field]->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,4}")), m_edits[field]));
        form->addRow(tr(labels[field]), m_edits[field]);
        connect(m_edits[field], &QLineEdit::textChanged, this, &CImportColumnsDlg::markColumns);
    }
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setMinimumHeight(120);
    m_preview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_file->setWordWrap(true);
    m_preview->setAccessibleName(tr("First lines of the file"));
    m_preview->setAccessibleDescription(
        tr("Each column is captioned with the student fields it goes to."));
    m_heading->setChecked(m_values.heading);
    auto *open = new QPushButton(tr("Open File"), this);
    connect(open, &QPushButton::clicked, this, &CImportColumnsDlg::onOpenFile);
    auto *buttons = new QDialogButtonBox(this);
    m_ok->setDefault(true);
    m_ok->setEnabled(false); // a file first
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CImportColumnsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_heading);
    layout->addWidget(new QLabel(tr("Note:  The required fields are marked with a *"), this));
    layout->addWidget(new QLabel(tr("Place 0 in any fields that you don't have or need."), this));
    layout->addWidget(open);
    layout->addWidget(m_file);
    layout->addWidget(m_preview, 1);
    layout->addWidget(buttons);
    connect(m_heading, &QCheckBox::toggled, this, &CImportColumnsDlg::markColumns);
}

void CImportColumnsDlg::onOpenFile()
{
    const QString chosen = UserInteraction::current().chooseOpenFile(
        tr("Open"), tr("Comma Delimited (*.csv);;All Files (*)"));
    m_path.clear();
    if (chosen.isEmpty())
        return; // OK keeps its state
    CsvTable table;
    std::string error;
    if (!table.readFile(chosen.toStdString(), error)) {
        UserInteraction::current().tell(RosterTexts::importFileError());
        return;
    }
    m_path = chosen;
    m_ok->setEnabled(true);
    // The file's name and its first lines, so the teacher sees which column holds what.
    m_file->setText(tr("File: %1").arg(QFileInfo(chosen).fileName()));
    m_file->setToolTip(chosen);
    constexpr size_t shownRows = 6;
    constexpr size_t shownColumns = 12;
    const size_t rows = std::min(table.rowCount(), shownRows);
    size_t columns = 0;
    for (size_t r = 0; r < rows; ++r)
        columns = std::max(columns, std::min(table.fieldCount(r), shownColumns));
    m_preview->clear();
    m_preview->setRowCount(int(rows));
    m_preview->setColumnCount(int(columns));
    for (size_t r = 0; r < rows; ++r) {
        m_preview->setVerticalHeaderItem(int(r),
                                         new QTableWidgetItem(tr("Line %1").arg(table.line(r))));
        for (size_t c = 0; c < columns; ++c)
            m_preview->setItem(
                int(r), int(c),
                new QTableWidgetItem(QString::fromStdString(table.field(r, int(c) + 1))));
    }
    markColumns();
}

void CImportColumnsDlg::markColumns()
{
    static const char *names[] = {QT_TR_NOOP("Student ID"),
                                  QT_TR_NOOP("Parent Name(s)"),
                                  QT_TR_NOOP("Parent E-Mail"),
                                  QT_TR_NOOP("Parent Phone (Home)"),
                                  QT_TR_NOOP("Parent Phone (Work)"),
                                  QT_TR_NOOP("First Name"),
                                  QT_TR_NOOP("Last Name")};
    for (int c = 0; c < m_preview->columnCount(); ++c) {
        QStringList fields;
        for (int field = 0; field < 7; ++field)
            if (m_edits[field] && m_edits[field]->text().toInt() == c + 1)
                fields.append(tr(names[field]));
        // The column's number, and in the line below the fields it goes to.
        m_preview->setHorizontalHeaderItem(
            c, new QTableWidgetItem(
                   fields.isEmpty()
                       ? tr("Column %1\n(not imported)").arg(c + 1)
                       : tr("Column %1\n%2").arg(c + 1).arg(fields.join(QStringLiteral(", ")))));
    }
    // The first line is the heading when the box says so: it is not a student.
    if (m_preview->rowCount() > 0)
        for (int c = 0; c < m_preview->columnCount(); ++c)
            if (QTableWidgetItem *item = m_preview->item(0, c)) {
                QFont font = item->font();
                font.setItalic(m_heading->isChecked());
                item->setFont(font);
                item->setToolTip(m_heading->isChecked() ? tr("The heading: not imported")
                                                        : QString());
            }
}

void CImportColumnsDlg::accept()
{
    QuillaneSettings::ImportColumns values;
    values.heading = m_heading->isChecked();
    for (int field = 0; field < 7; ++field) {
        bool ok = false;
        values.columns[field] = m_edits[field]->text().toInt(&ok);
        if (!ok) {
            UserInteraction::current().tell(tr("Please enter an integer."));
            m_edits[field]->setFocus();
            return;
        }
    }
    m_values = values;
    m_settings.setImportColumns(values);
    m_settings.sync();
    QDialog::accept();
}
