/*
 * Edits a grading scale of one of three kinds, each on its own page, and previews it with sample
 * averages. The widgets hold the state: show() fills them from a scale, and scale() builds a scale
 * from them again. Edits lead to updatePreview(), which checks that scale and shows either the
 * samples or the first problem. The letter thresholds are the exception, as they are kept in
 * m_lettersScale and can't be edited here. accept() and saveAs() refuse a scale that fails the
 * same check.
 */
#include "cgradingscaledlg.h"

#include "localnumbers.h"
#include "quillanesettings.h"
#include "userinteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// From high to low, with one half value so that the preview also shows how a scale treats
// fractions.
const float CGradingScaleDlg::sampleAverages[5] = {95, 85, 72.5f, 55, 30};

namespace
{

// Turns the result of a check into a message for the teacher, and an empty text when there is no
// problem. The preview, OK and saving all use it, so they word a problem alike.
QString problemText(const GradingScale::Check &check)
{
    // The check counts rows from 0, the teacher from 1.
    const int row = check.row + 1;
    switch (check.problem) {
    case GradingScale::Problem::None:
        return {};
    case GradingScale::Problem::BandCount:
        return CGradingScaleDlg::tr("A scale of grades has 2 to 30 grades.");
    case GradingScale::Problem::EmptyName:
        return CGradingScaleDlg::tr("Row %1: the grade has no name.").arg(row);
    case GradingScale::Problem::LongName:
        return CGradingScaleDlg::tr("Row %1: the name is longer than %2 characters.")
            .arg(row)
            .arg(GradingScale::maxNameLength);
    case GradingScale::Problem::DuplicateName:
        return CGradingScaleDlg::tr("Row %1: another grade has the same name.").arg(row);
    case GradingScale::Problem::BoundOutOfRange:
        return CGradingScaleDlg::tr("Row %1: the lower bound must be between 0 and 100.").arg(row);
    case GradingScale::Problem::BoundsUnordered:
        return CGradingScaleDlg::tr(
                   "Row %1: the lower bounds must rise or fall from row to row, none twice.")
            .arg(row);
    // The spin boxes already limit the points and decimals that can be entered, so one message,
    // worded for equal points, serves all three cases.
    case GradingScale::Problem::PointsOutOfRange:
    case GradingScale::Problem::PointsEqual:
    case GradingScale::Problem::Decimals:
        return CGradingScaleDlg::tr("The best and the worst points must differ.");
    }
    return {};
}

} // namespace

CGradingScaleDlg::CGradingScaleDlg(const GradingScale &scale, QWidget *parent,
                                   QuillaneSettings *settings)
    : QDialog(parent), m_lettersScale(scale.letters), m_settings(settings)
{
    setWindowTitle(tr("Grading Scale"));
    m_presets = new QComboBox(this);
    // This entry carries no data; the others carry the identifier that connectChoices() looks up.
    m_presets->addItem(tr("Choose a preset..."));
    m_presets->addItem(tr("Letters F to A+"), QStringLiteral("letters"));
    m_presets->addItem(QStringLiteral("Noten 1\u20136 mit Tendenz"), QStringLiteral("de-1-6"));
    m_presets->addItem(QStringLiteral("Punkte 15\u20130"), QStringLiteral("de-15-0"));
    m_presets->addItem(QStringLiteral("Note sur 20"), QStringLiteral("fr-20"));
    m_presets->addItem(QStringLiteral("Calificaci\u00f3n 0\u201310"), QStringLiteral("es-10"));
    listSaved();
    m_kinds = new QComboBox(this);
    // The order matters: the index is cast to GradingScale::Kind and also picks the page, so the
    // entries, the enum and the pages added below must stay in step.
    m_kinds->addItems({tr("Letters"), tr("Named grades"), tr("Points")});

    QWidget *lettersPage = makeLettersPage();
    QWidget *bandsPage = makeBandsPage();
    QWidget *pointsPage = makePointsPage();

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(lettersPage);
    m_pages->addWidget(bandsPage);
    m_pages->addWidget(pointsPage);
    m_preview = new QLabel(this);
    m_preview->setWordWrap(true);
    m_preview->setAccessibleName(tr("Preview"));

    auto *form = new QFormLayout;
    form->addRow(tr("&Preset:"), m_presets);
    form->addRow(tr("&Kind:"), m_kinds);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_saveAs = buttons->addButton(tr("&Save as..."), QDialogButtonBox::ActionRole);
    // saveAs() uses m_settings without testing it, so its button is shown only when there are
    // settings to save to.
    m_saveAs->setVisible(m_settings != nullptr);
    connect(m_saveAs, &QPushButton::clicked, this, &CGradingScaleDlg::saveAs);
    connect(buttons, &QDialogButtonBox::accepted, this, &CGradingScaleDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CGradingScaleDlg::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pages);
    layout->addWidget(m_preview);
    layout->addWidget(buttons);

    // Connected only now, when the pages and the preview label exist, since the handlers use them.
    // show() comes last because it ends by updating the preview.
    connectChoices();
    show(scale);
}

// The letters page: the letters F to A+, whose thresholds are the settings'.
QWidget *CGradingScaleDlg::makeLettersPage()
{
    auto *lettersPage = new QWidget(this);
    auto *lettersLayout = new QVBoxLayout(lettersPage);
    lettersLayout->addWidget(new QLabel(tr("The letters F to A+, with the thresholds of the "
                                           "settings."),
                                        lettersPage));
    m_letters = new QPushButton(tr("&Letter Thresholds..."), lettersPage);
    lettersLayout->addWidget(m_letters);
    lettersLayout->addStretch();
    // The thresholds are not edited in this dialog: the click is only passed on, and changed
    // letters come back through setLetters().
    connect(m_letters, &QPushButton::clicked, this, &CGradingScaleDlg::lettersRequested);
    return lettersPage;
}

// The grades page: a table of named grades and their lower bounds.
QWidget *CGradingScaleDlg::makeBandsPage()
{
    auto *bandsPage = new QWidget(this);
    auto *bandsLayout = new QVBoxLayout(bandsPage);
    m_table = new QTableWidget(0, 2, bandsPage);
    m_table->setHorizontalHeaderLabels({tr("Grade"), tr("From (%)")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(tr("Grades and their lower bounds"));
    bandsLayout->addWidget(m_table);
    auto *rowButtons = new QHBoxLayout;
    auto *add = new QPushButton(tr("&Add Grade"), bandsPage);
    auto *remove = new QPushButton(tr("&Remove Grade"), bandsPage);
    rowButtons->addWidget(add);
    rowButtons->addWidget(remove);
    rowButtons->addStretch();
    bandsLayout->addLayout(rowButtons);
    connect(add, &QPushButton::clicked, this, [this] {
        // The new row goes to the end with an empty name and the bound 0. Setting its items sends
        // itemChanged, so the preview follows without a call here.
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        m_table->setItem(row, 0, new QTableWidgetItem());
        m_table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("0")));
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        // The current row is -1 when no cell is current, and then nothing is removed.
        if (m_table->currentRow() >= 0)
            m_table->removeRow(m_table->currentRow());
        // Removing a row doesn't send itemChanged, so the preview has to be updated by hand.
        updatePreview();
    });
    connect(m_table, &QTableWidget::itemChanged, this, &CGradingScaleDlg::updatePreview);
    return bandsPage;
}

// The points page: the points at 100 % and at 0 %, their decimals and the slash.
QWidget *CGradingScaleDlg::makePointsPage()
{
    auto *pointsPage = new QWidget(this);
    auto *pointsLayout = new QFormLayout(pointsPage);
    m_best = new QDoubleSpinBox(pointsPage);
    m_worst = new QDoubleSpinBox(pointsPage);
    for (QDoubleSpinBox *box : {m_best, m_worst}) {
        // The limits are set before the connection is made, so setting them up can't call
        // updatePreview() while the dialog is still being built.
        box->setRange(0, GradingScale::maxPoints);
        box->setDecimals(1);
        connect(box, &QDoubleSpinBox::valueChanged, this, &CGradingScaleDlg::updatePreview);
    }
    m_decimals = new QSpinBox(pointsPage);
    m_decimals->setRange(0, GradingScale::maxDecimals);
    m_showTop = new QCheckBox(tr("Show the &best points after a slash (14.5/20)"), pointsPage);
    pointsLayout->addRow(tr("Points at &100 %:"), m_best);
    pointsLayout->addRow(tr("Points at &0 %:"), m_worst);
    pointsLayout->addRow(tr("&Decimals:"), m_decimals);
    pointsLayout->addRow(m_showTop);
    connect(m_decimals, &QSpinBox::valueChanged, this, &CGradingScaleDlg::updatePreview);
    connect(m_showTop, &QCheckBox::toggled, this, &CGradingScaleDlg::updatePreview);
    return pointsPage;
}

// A preset (or a saved scale) fills the dialog; the kind shows its page.
void CGradingScaleDlg::connectChoices()
{
    // activated is sent only when the user picks an entry. Setting the index in code, as saveAs()
    // does, therefore doesn't load the scale again.
    connect(m_presets, &QComboBox::activated, this, [this](int index) {
        const QString id = m_presets->itemData(index).toString();
        // Saved scales are told from presets by their prefix, and the rest of the data is the
        // name: "saved:Year 7" loads "Year 7".
        if (m_settings && id.startsWith(savedItemData(QString()))) {
            if (auto saved = m_settings->savedScale(id.mid(savedItemData(QString()).size())))
                show(saved->withLetters(m_lettersScale));
        } else if (auto chosen =
                       GradingScale::preset(m_presets->itemData(index).toString().toStdString()))
            show(chosen->withLetters(m_lettersScale));
    });
    // Also sent while show() sets the kind; the page changes then, but m_showing holds the preview
    // back.
    connect(m_kinds, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        updatePreview();
    });
}

// Builds the item data of a saved scale. With an empty name it gives the bare prefix, which is
// used to recognize such items and to cut the name out.
QString CGradingScaleDlg::savedItemData(const QString &name)
{
    return QStringLiteral("saved:") + name;
}

// Rebuilds the saved entries at the end of the list and leaves the presets alone, so it can be
// called again after each save.
void CGradingScaleDlg::listSaved()
{
    if (!m_settings)
        return;
    // Goes backwards because removing an item moves the later ones up, and a forward loop would
    // skip the one after it.
    for (int i = m_presets->count() - 1; i >= 0; --i)
        if (m_presets->itemData(i).toString().startsWith(savedItemData(QString())))
            m_presets->removeItem(i);
    for (const QString &name : m_settings->savedScaleNames())
        m_presets->addItem(name, savedItemData(name));
}

// Checks the scale before asking for a name, so only a valid scale is saved. The dialog stays open
// afterwards, and saving does not accept it.
void CGradingScaleDlg::saveAs()
{
    if (const GradingScale::Check found = scale().check(); !found) {
        UserInteraction::current().tell(problemText(found));
        return;
    }
    QDialog ask(this);
    ask.setWindowTitle(tr("Save Grading Scale"));
    auto *name = new QLineEdit(&ask);
    name->setObjectName(QStringLiteral("scaleName"));
    name->setMaxLength(60);
    auto *askButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
    connect(askButtons, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
    connect(askButtons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
    auto *askLayout = new QFormLayout(&ask);
    askLayout->addRow(tr("&Name of the scale:"), name);
    askLayout->addRow(askButtons);
    if (UserInteraction::current().runDialog(ask) != QDialog::Accepted)
        return;
    // Trims the name and reduces inner runs of blanks to one, so "  Year   7 " is saved as "Year
    // 7". A name with nothing left is dropped without a message.
    const QString chosen = name->text().simplified();
    if (chosen.isEmpty())
        return;
    m_settings->saveScale(chosen, scale());
    // The list must be rebuilt first, or a new name would not be found when it is selected.
    listSaved();
    m_presets->setCurrentIndex(m_presets->findData(savedItemData(chosen)));
}

// Stores the thresholds without touching the widgets, so other edits in progress are kept.
void CGradingScaleDlg::setLetters(const LetterScale &letters)
{
    m_lettersScale = letters;
    updatePreview();
}

void CGradingScaleDlg::show(const GradingScale &scale)
{
    // Every value set below sends a change signal. The flag keeps updatePreview() from reading a
    // half-filled table, and it is cleared just before the one update at the end.
    m_showing = true;
    m_kinds->setCurrentIndex(static_cast<int>(scale.kind));
    // Set directly as well, because the kind box sends no signal when its index stays the same.
    m_pages->setCurrentIndex(static_cast<int>(scale.kind));
    if (scale.kind == GradingScale::Kind::Bands) {
        m_table->setRowCount(0);
        for (const GradingScale::Band &band : scale.bands) {
            const int row = m_table->rowCount();
            m_table->insertRow(row);
            m_table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(band.name)));
            // Six significant digits hide the noise of the float: 89.9 is stored as about
            // 89.900002 and is shown as 89.9.
            m_table->setItem(row, 1,
                             new QTableWidgetItem(LocalNumbers::shown(
                                 QString::number(static_cast<double>(band.lower), 'g', 6))));
        }
    }
    if (scale.kind == GradingScale::Kind::Points) {
        m_best->setValue(static_cast<double>(scale.best));
        m_worst->setValue(static_cast<double>(scale.worst));
        m_decimals->setValue(scale.decimals);
        m_showTop->setChecked(scale.showTop);
    }
    m_showing = false;
    updatePreview();
}

// Builds the scale from what the widgets hold now, without checking it; callers use check() on the
// result. Only the fields of the current kind are read, so values left on the other pages have no
// effect.
GradingScale CGradingScaleDlg::scale() const
{
    GradingScale scale;
    scale.letters = m_lettersScale;
    scale.kind = static_cast<GradingScale::Kind>(m_kinds->currentIndex());
    if (scale.kind == GradingScale::Kind::Bands) {
        for (int row = 0; row < m_table->rowCount(); ++row) {
            const QTableWidgetItem *name = m_table->item(row, 0);
            const QTableWidgetItem *lower = m_table->item(row, 1);
            // A cell may have no item yet: while a row is being added, setting its name already
            // updates the preview before the bound exists.
            QString number = lower ? lower->text().trimmed() : QString();
            // toFloat() accepts only a point, so a comma is changed first: "72,5" is read as 72.5.
            number.replace(QLatin1Char(','), QLatin1Char('.'));
            bool ok = false;
            const float value = number.toFloat(&ok);
            // A bound that is empty or not a number becomes -1, outside the permitted 0 to 100, so
            // the check can report the row instead of it passing as 0.
            scale.bands.push_back(
                {name ? name->text().trimmed().toStdString() : std::string(), ok ? value : -1.0f});
        }
    } else if (scale.kind == GradingScale::Kind::Points) {
        scale.best = static_cast<float>(m_best->value());
        scale.worst = static_cast<float>(m_worst->value());
        scale.decimals = m_decimals->value();
        scale.showTop = m_showTop->isChecked();
    }
    return scale;
}

void CGradingScaleDlg::updatePreview()
{
    if (m_showing)
        return;
    const GradingScale shown = scale();
    if (!shown.check()) {
        m_preview->setText(problemText(shown.check()));
        return;
    }
    QStringList samples;
    // Each sample pairs the average, with one decimal, with the grade it gets, so 72.5 shows the
    // grade for 72.5 %.
    for (float average : sampleAverages)
        samples.append(tr("%1 %: %2")
                           .arg(LocalNumbers::shown(QString::number(double(average), 'f', 1)),
                                LocalNumbers::shown(QString::fromStdString(shown.text(average)))));
    m_preview->setText(samples.join(QStringLiteral(", ")));
}

void CGradingScaleDlg::accept()
{
    // An invalid scale is reported and the dialog stays open, so after OK scale() returns one that
    // passed the check.
    if (const GradingScale::Check found = scale().check(); !found) {
        UserInteraction::current().tell(problemText(found));
        return;
    }
    QDialog::accept();
}
