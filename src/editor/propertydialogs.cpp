/*
 * Builds a notes dialog and the setup dialogs of a category, a class and an assignment. They work
 * on copies of the values they are given and hand the edited ones back through getters, so nothing
 * here writes to the records. Each setup constructor makes its fields and then calls finishLayout
 * of the shared base, which adds the statistics, an optional tip and the buttons. OK goes through
 * accept(), which closes the dialog only when the derived class's fieldsValid() agrees.
 */
#include "propertydialogs.h"

#include "clinelabel.h"
#include "contrast.h"

#include "editortexts.h"
#include "fieldcheck.h"
#include "help.h"
#include "localnumbers.h"
#include "userinteraction.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace
{

// The pattern keeps signs, blanks and letters from being typed but accepts an empty field, so the
// check on OK is still needed.
QLineEdit *digitsEdit(int value, QWidget *parent)
{
    auto *edit = new QLineEdit(QString::number(value), parent);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edit));
    return edit;
}

// A text field that takes at most `limit` typed characters, but shows and keeps a longer
// stored text whole.
QLineEdit *limitedEdit(const QString &text, int limit, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    // setMaxLength cuts a text that is already longer, so the limit grows with it: with a limit of
    // 11, a stored text of 15 characters allows 15, one of 4 allows 11.
    edit->setMaxLength(std::max(limit, static_cast<int>(text.size())));
    return edit;
}

// A number with one decimal, in the locale's decimal sign ("100,0" in German); either sign is
// read back.
QLineEdit *numberEdit(float value, QWidget *parent)
{
    return new QLineEdit(LocalNumbers::shown(QString::number(static_cast<double>(value), 'f', 1)),
                         parent);
}

// Puts the field and a "%" side by side. The layout takes the field over from its earlier parent,
// so the row owns it afterwards.
QWidget *weightRow(QLineEdit *edit, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    layout->addWidget(new QLabel(QStringLiteral("%"), row));
    row->setFocusProxy(edit); // the caption's Alt letter goes to the field
    // The form's label names the row, which holds the field and its "%".
    edit->setAccessibleName(CSetupDlgBase::tr("Weight (percent)"));
    return row;
}

} // namespace

// Notes --------------------------------------------------------------------------------------

CNotesDlg::CNotesDlg(const QString &title, const QString &notes, QWidget *parent)
    : QDialog(parent), m_edit(new QPlainTextEdit(notes, this))
{
    setWindowTitle(tr("Notes"));
    auto *heading = new QLabel(title, this);
    QPalette p = heading->palette();
    // The red is matched to the palette's window colour instead of being set as it is, because the
    // heading stands on that background.
    p.setColor(QPalette::WindowText, readableColour(QColor(128, 0, 0), p.color(QPalette::Window)));
    heading->setPalette(p);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto *line = new CLineLabel(QString(), this);
    // Tab goes on to OK rather than into the notes, which a keyboard could not leave.
    m_edit->setTabChangesFocus(true);
    m_edit->setAccessibleName(tr("Notes of %1").arg(title));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(line);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    resize(420, 300);
}

// Gives the text as it stands, even after Cancel; the caller has to look at the dialog's result
// first, as openNotes does.
QString CNotesDlg::notes() const
{
    return m_edit->toPlainText();
}

// What the setup dialogs share ------------------------------------------------------------------

CSetupDlgBase::CSetupDlgBase(const QString &caption, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(caption);
}

// Called once, at the end of a derived constructor, when `fields` is complete: it installs the
// dialog's layout, and a widget can have only one. The fields take the spare width, the statistics
// keep theirs.
void CSetupDlgBase::finishLayout(QWidget *fields, const StatisticTexts &statistics,
                                 const QString &tip)
{
    auto *stats = new QGroupBox(tr("Statistics"), this);
    auto *statsForm = new QFormLayout(stats);
    const std::pair<QString, QString> rows[] = {{tr("Class Avg:"), statistics.average},
                                                {tr("Minimum:"), statistics.minimum},
                                                {tr("Maximum:"), statistics.maximum}};
    for (const auto &[label, value] : rows) {
        auto *text = new QLabel(LocalNumbers::shown(value), stats); // "66,5%" in German
        // The name is the translated caption, so finding the label by its object name takes the
        // same translation.
        text->setObjectName(label);
        statsForm->addRow(label, text);
    }

    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    // The action role neither accepts nor rejects, so the setup dialog stays open behind the
    // notes.
    QPushButton *notes = buttons->addButton(tr("Notes"), QDialogButtonBox::ActionRole);
    notes->setObjectName(QStringLiteral("notesButton"));
    connect(notes, &QPushButton::clicked, this, &CSetupDlgBase::openNotes);
    // OK leads to the check of the fields; Cancel below goes round it, so that a wrong entry does
    // not hold the user in the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetupDlgBase::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { openHelp(); });

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(fields, 1);
    top->addWidget(stats);
    layout->addLayout(top);
    if (!tip.isEmpty()) {
        auto *tipBox = new QGroupBox(tr("Tip"), this);
        auto *tipText = new QLabel(tip, tipBox);
        tipText->setWordWrap(true);
        (new QVBoxLayout(tipBox))->addWidget(tipText);
        layout->addWidget(tipBox);
    }
    layout->addWidget(buttons);
}

// The notes are edited as a copy in m_notes. Opening them a second time shows the text of the
// first, and cancelling the notes keeps what was there before.
void CSetupDlgBase::openNotes()
{
    CNotesDlg dialog(notesTitle(), m_notes, this);
    if (UserInteraction::current().runDialog(dialog) == QDialog::Accepted)
        m_notes = dialog.notes(); // reaches the record only when this dialog ends with OK
}

// When a field fails, the dialog stays open with everything typed so far.
void CSetupDlgBase::accept()
{
    if (fieldsValid())
        QDialog::accept();
}

bool CSetupDlgBase::isInteger(QLineEdit *edit)
{
    return requireInteger(edit, EditorTexts::enterInteger());
}

bool CSetupDlgBase::isNumber(QLineEdit *edit)
{
    return requireNumber(edit, EditorTexts::enterNumber());
}

// Group Setup --------------------------------------------------------------------------------

CGroupSetupDlg::CGroupSetupDlg(const QString &name, int weight, const QString &notes,
                               const StatisticTexts &statistics, QWidget *parent)
    : CSetupDlgBase(tr("Category Setup"), parent)
{
    auto *fields = new QWidget(this);
    auto *form = new QFormLayout(fields);
    nameEdit = limitedEdit(name, maxNameLength, fields);
    weightEdit = digitsEdit(weight, fields);
    form->addRow(tr("&Name"), nameEdit);
    form->addRow(tr("&Weight"), weightRow(weightEdit, fields));
    setNotes(notes);
    finishLayout(fields, statistics);
    // With the name selected, typing replaces it at once.
    nameEdit->setFocus();
    nameEdit->selectAll();
}

QString CGroupSetupDlg::name() const
{
    return nameEdit->text();
}

// A text that is no number, or one too large for an int, gives 0, as toInt does on failure.
int CGroupSetupDlg::weight() const
{
    return weightEdit->text().trimmed().toInt();
}

// Only the weight is checked; the name is taken as typed.
bool CGroupSetupDlg::fieldsValid()
{
    return isInteger(weightEdit);
}

// Class Properties ---------------------------------------------------------------------------

CClassPropertiesDlg::CClassPropertiesDlg(const Values &values, const StatisticTexts &statistics,
                                         QWidget *parent)
    : CSetupDlgBase(tr("Class Properties"), parent)
{
    auto *fields = new QWidget(this);
    auto *form = new QFormLayout(fields);
    nameEdit = new QLineEdit(values.name, fields);
    courseEdit = new QLineEdit(values.courseId, fields);
    teacherEdit = new QLineEdit(values.teacher, fields);
    creditsEdit = digitsEdit(values.credits, fields);
    form->addRow(tr("Class &Name"), nameEdit);
    form->addRow(tr("Course &ID"), courseEdit);
    form->addRow(tr("&Teacher"), teacherEdit);
    form->addRow(tr("C&redits"), creditsEdit);
    setNotes(values.notes);
    finishLayout(fields, statistics);
    nameEdit->setFocus();
    nameEdit->selectAll();
}

CClassPropertiesDlg::Values CClassPropertiesDlg::values() const
{
    // The values are given by position, so their order must follow the members of Values; the
    // notes come before the credits.
    return {nameEdit->text(), courseEdit->text(), teacherEdit->text(), notes(),
            creditsEdit->text().trimmed().toInt()};
}

QString CClassPropertiesDlg::notesTitle() const
{
    // Taken from the field, so the notes are headed by the name as typed so far, even before OK.
    return nameEdit->text();
}

bool CClassPropertiesDlg::fieldsValid()
{
    return isInteger(creditsEdit);
}

// Assignment Properties ----------------------------------------------------------------------

CAssignmentPropertiesDlg::CAssignmentPropertiesDlg(const Values &values,
                                                   const StatisticTexts &statistics,
                                                   QWidget *parent)
    : CSetupDlgBase(tr("Assignment Properties"), parent)
{
    auto *fields = new QWidget(this);
    auto *form = new QFormLayout(fields);
    nameEdit = limitedEdit(values.name, maxNameLength, fields);
    // The date is plain text here: at most 11 typed characters, and fieldsValid does not look at
    // it.
    dateEdit = limitedEdit(values.date, 11, fields);
    // The three number fields have no validator, since the decimal sign differs by language. Their
    // text is checked on OK.
    maxPointsEdit = numberEdit(values.maxPoints, fields);
    capEdit = numberEdit(values.cap, fields);
    minimumEdit = numberEdit(values.minimum, fields);
    weightEdit = digitsEdit(values.weight, fields);
    form->addRow(tr("&Name"), nameEdit);
    form->addRow(tr("&Date"), dateEdit);
    form->addRow(tr("Max. &Points"), maxPointsEdit);
    form->addRow(tr("&Cap Grade"), capEdit);
    form->addRow(tr("M&in Grade"), minimumEdit);
    form->addRow(tr("&Weight"), weightRow(weightEdit, fields));
    setNotes(values.notes);
    finishLayout(fields, statistics,
                 tr("Cap Grade will ensure no grade will go over x points (not "
                    "percent, points).\nMin Grade will ensure that no grade will be "
                    "under x points."));
    nameEdit->setFocus();
    nameEdit->selectAll();
}

CAssignmentPropertiesDlg::Values CAssignmentPropertiesDlg::values() const
{
    Values v;
    v.name = nameEdit->text();
    v.date = dateEdit->text();
    v.notes = notes();
    v.weight = weightEdit->text().trimmed().toInt();
    // An unreadable number becomes 0, so values() always gives a result; after OK, fieldsValid has
    // been through these fields.
    v.maxPoints = floatFromText(maxPointsEdit->text()).value_or(0.0f);
    v.cap = floatFromText(capEdit->text()).value_or(0.0f);
    v.minimum = floatFromText(minimumEdit->text()).value_or(0.0f);
    return v;
}

QString CAssignmentPropertiesDlg::notesTitle() const
{
    return nameEdit->text();
}

bool CAssignmentPropertiesDlg::fieldsValid()
{
    // Stops at the first field that fails, in the order of the form: with a wrong cap and a wrong
    // weight, only the cap is dealt with, and the weight's turn comes at the next OK.
    return isNumber(maxPointsEdit) && isNumber(capEdit) && isNumber(minimumEdit) &&
           isInteger(weightEdit);
}
