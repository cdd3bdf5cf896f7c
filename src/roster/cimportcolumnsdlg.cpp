/*
 * Lets the user pick a CSV file and say which column holds each of seven student fields, with a
 * live preview. A file read by onOpenFile, or read again by onSeparatorChosen, goes to showTable,
 * which keeps the table, fills in proposed columns and builds the preview. A change to a column
 * number or to the heading box runs markColumns, which captions the preview anew and tests the
 * table for students. The controls hold the working state; m_values and the settings take it over
 * only in accept, so Cancel leaves both as they were.
 */
#include "cimportcolumnsdlg.h"

#include "rostertexts.h"
#include "studentimport.h"
#include "userinteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

CImportColumnsDlg::CImportColumnsDlg(QuillaneSettings &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_values(settings.importColumns()),
      m_heading(new QCheckBox(tr("First &row of CSV commented."), this)),
      m_separator(new QComboBox(this)), m_ok(new QPushButton(tr("&OK"), this)),
      m_file(new QLabel(tr("No file chosen yet."), this)), m_reason(new QLabel(this)),
      m_preview(new QTableWidget(this))
{
    setWindowTitle(tr("Student Import (CSV format)"));
    auto *group = new QGroupBox(tr("CSV Column"), this);
    auto *form = new QFormLayout(group);
    // Each field and button has a letter of its own to reach it with Alt.
    const char *labels[] = {QT_TR_NOOP("Student &ID"),          QT_TR_NOOP("&Parent Name(s)"),
                            QT_TR_NOOP("Parent &E-Mail"),       QT_TR_NOOP("Parent Phone (&Home)"),
                            QT_TR_NOOP("Parent Phone (&Work)"), QT_TR_NOOP("Student &First Name *"),
                            QT_TR_NOOP("Student &Last Name *")};
    // The values are field numbers, the index shared by labels, m_edits and the saved columns;
    // their order is that of the rows. The second row is field 5, the first name, and stays
    // m_edits[5], so rows can move without changing the settings.
    const int formOrder[] = {0, 5, 6, 1, 2, 3, 4};
    for (int field : formOrder) {
        m_edits[field] = new QLineEdit(QString::number(m_values.columns[field]), group);
        // Zero to four digits, so no sign or letter can be typed and the number fits an int. An
        // empty field passes here and is turned down in accept().
        m_edits[field]->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,4}")), m_edits[field]));
        form->addRow(tr(labels[field]), m_edits[field]);
        connect(m_edits[field], &QLineEdit::textChanged, this, &CImportColumnsDlg::markColumns);
    }
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setMinimumHeight(120);
    m_preview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_file->setWordWrap(true);
    m_reason->setWordWrap(true);
    m_reason->hide();
    m_preview->setAccessibleName(tr("First lines of the file"));
    m_preview->setAccessibleDescription(
        tr("Each column is captioned with the student fields it goes to."));
    m_heading->setChecked(m_values.heading);
    auto *open = new QPushButton(tr("Ope&n File"), this);
    connect(open, &QPushButton::clicked, this, &CImportColumnsDlg::onOpenFile);
    // In the order of CsvTable::Separator; found in the file once it is chosen.
    m_separator->addItems({tr("Comma"), tr("Semicolon"), tr("Tab")});
    m_separator->setEnabled(false);
    auto *separatorLabel = new QLabel(tr("&Separator"), this);
    separatorLabel->setBuddy(m_separator);
    // The activated signal comes from a choice by the user, not from setCurrentIndex(). With
    // currentIndexChanged, showTable() would start another read just by setting the box.
    connect(m_separator, &QComboBox::activated, this, &CImportColumnsDlg::onSeparatorChosen);
    auto *buttons = new QDialogButtonBox(this);
    m_ok->setDefault(true);
    m_ok->setEnabled(false); // a file first
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CImportColumnsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_heading);
    layout->addWidget(new QLabel(tr("Note:  The required fields are marked with a *"), this));
    layout->addWidget(new QLabel(tr("Place 0 in any fields that you don't have or need."), this));
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(open);
    fileRow->addStretch(1);
    fileRow->addWidget(separatorLabel);
    fileRow->addWidget(m_separator);
    layout->addLayout(fileRow);
    layout->addWidget(m_file);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_reason);
    layout->addWidget(buttons);
    connect(m_heading, &QCheckBox::toggled, this, &CImportColumnsDlg::markColumns);

    // Tab goes down the form as it reads; typing starts in the first column field.
    QWidget *order[] = {m_edits[0], m_edits[5], m_edits[6], m_edits[1], m_edits[2],
                        m_edits[3], m_edits[4], m_heading,  open,       m_separator,
                        m_preview,  m_ok,       cancel};
    // Each call links one pair of neighbours, so a row moved in formOrder has to move in this
    // array too.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_edits[formOrder[0]]->setFocus();
}

CsvTable::Separator CImportColumnsDlg::separator() const
{
    // The box index doubles as the enum value; -1, when no entry is current, becomes 0, the first
    // separator.
    return static_cast<CsvTable::Separator>(std::max(0, m_separator->currentIndex()));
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
    // Stored only after a successful read, so a path that is not empty names a file that could be
    // read. onSeparatorChosen() relies on this.
    m_path = chosen;
    m_ok->setEnabled(true);
    m_separator->setEnabled(true);
    // The file's name and its first lines, so the teacher sees which column holds what.
    m_file->setText(tr("File: %1").arg(QFileInfo(chosen).fileName()));
    m_file->setToolTip(chosen);
    showTable(std::move(table));
}

void CImportColumnsDlg::onSeparatorChosen()
{
    if (m_path.isEmpty())
        return;
    CsvTable table;
    std::string error;
    // Read into a local table, so that a failure leaves m_table and the preview as they were.
    if (!table.readFile(m_path.toStdString(), error, separator())) {
        UserInteraction::current().tell(RosterTexts::importFileError());
        return;
    }
    showTable(std::move(table));
}

void CImportColumnsDlg::showTable(CsvTable table)
{
    // Has to be read before the next line moves the table away.
    m_separator->setCurrentIndex(static_cast<int>(table.separator()));
    m_table = std::move(table);
    // The headings the file names say where its entries stand; the teacher may still change
    // them.
    const StudentImport::Proposal proposal = StudentImport::proposeColumns(*m_table);
    // Without a recognised heading the numbers in the form stay. With one, all seven are
    // overwritten, and each text that changes runs markColumns() while the old preview is still
    // up; the call at the end sets the captions for the new one.
    if (proposal.heading) {
        for (int field = 0; field < 7; ++field)
            m_edits[field]->setText(QString::number(proposal.columns[field]));
        m_heading->setChecked(true);
    }
    constexpr size_t shownRows = 6;
    constexpr size_t shownColumns = 12;
    const size_t rows = std::min(m_table->rowCount(), shownRows);
    // The widest shown row counts, capped at 12: rows of 3, 15 and 5 entries give 12 columns, rows
    // of 3 and 5 give 5. A table without rows gives 0.
    size_t columns = 0;
    for (size_t r = 0; r < rows; ++r)
        columns = std::max(columns, std::min(m_table->fieldCount(r), shownColumns));
    m_preview->clear();
    m_preview->setRowCount(int(rows));
    m_preview->setColumnCount(int(columns));
    for (size_t r = 0; r < rows; ++r) {
        m_preview->setVerticalHeaderItem(int(r),
                                         new QTableWidgetItem(tr("Line %1").arg(m_table->line(r))));
        // Runs to the common width, so field() is also asked for entries past the end of a short
        // row. Its columns count from 1, hence c + 1.
        for (size_t c = 0; c < columns; ++c)
            m_preview->setItem(
                int(r), int(c),
                new QTableWidgetItem(QString::fromStdString(m_table->field(r, int(c) + 1))));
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
    // Typed numbers count from 1 and c from 0, so a 2 captions c = 1. An empty field reads as 0
    // and, like a typed 0, matches no column. Two fields with the same number are both listed, and
    // a number beyond the preview's width marks nothing.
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
    // What the file gives with these columns: said when it is no student at all.
    if (m_table) {
        // Built from the controls, because m_values still holds the saved columns until OK. The
        // whole table is handed over, not just the six lines shown.
        StudentImport::Columns columns;
        columns.heading = m_heading->isChecked();
        for (int field = 0; field < 7; ++field)
            columns.columns[field] = m_edits[field] ? m_edits[field]->text().toInt() : 0;
        const StudentImport::NoStudent why = StudentImport(*m_table, columns).whyNoStudent();
        m_reason->setText(why.kind == StudentImport::NoStudent::None ? QString()
                                                                     : RosterTexts::noStudent(why));
        m_reason->setVisible(why.kind != StudentImport::NoStudent::None);
    }
    // The first line is the heading when the box says so: it is not a student.
    if (m_preview->rowCount() > 0)
        for (int c = 0; c < m_preview->columnCount(); ++c)
            if (QTableWidgetItem *item = m_preview->item(0, c)) {
                // Set both ways, so that unticking the box turns the first line upright again.
                QFont font = item->font();
                font.setItalic(m_heading->isChecked());
                item->setFont(font);
                item->setToolTip(m_heading->isChecked() ? tr("The heading: not imported")
                                                        : QString());
            }
}

void CImportColumnsDlg::accept()
{
    // Collected in a local value, so that a field refused halfway leaves m_values and the settings
    // untouched.
    QuillaneSettings::ImportColumns values;
    values.heading = m_heading->isChecked();
    for (int field = 0; field < 7; ++field) {
        bool ok = false;
        values.columns[field] = m_edits[field]->text().toInt(&ok);
        // Empty text is no integer, so an unused field must hold 0. Fields are tried by number,
        // not by row: if Parent Name(s) (1) and First Name (5) are both empty, the focus goes to
        // Parent Name(s).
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
