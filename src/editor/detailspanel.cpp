#include "detailspanel.h"

#include "gradingscale.h"

#include "bluecaption.h"
#include "cclass.h"
#include "editortexts.h"
#include "elidedlabel.h"
#include "focusframe.h"
#include "localnumbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// The marks of one assignment above its maximum (extra credit), for the tool tip; else empty.
QString marksAboveMaximum(const CClass &cls, int group, int assignment, int term)
{
    const CGroupDefinition *category = cls.GetGroupDefinition(group);
    const CAssignDefinition *definition = category ? category->GetAssignment(assignment) : nullptr;
    if (!definition || !definition->HasMaximum())
        return {};
    QStringList names;
    int count = 0;
    for (const CStudent &s : cls.m_arrStudents) {
        const CAssignment *mark = s.GetAssignment(assignment, group, term);
        const float points = mark ? mark->GetMark(*definition) : -1.0f;
        if (points <= definition->m_fMaxPoints)
            continue;
        if (++count <= 10)
            names.append(QStringLiteral("%1 %2: %3")
                             .arg(QString::fromStdString(s.m_strFirstName),
                                  QString::fromStdString(s.m_strLastName),
                                  LocalNumbers::shown(QString::number(double(points), 'f', 1))));
    }
    if (count > 10)
        names.append(DetailsPanel::tr("and %n more", nullptr, count - 10));
    if (count == 0)
        return {};
    return DetailsPanel::tr("Above the maximum of %1 points:\n%2")
        .arg(LocalNumbers::shown(QString::number(double(definition->m_fMaxPoints), 'f', 1)),
             names.join(QLatin1Char('\n')));
}

} // namespace

DetailsPanel::DetailsPanel(QWidget *parent) : QWidget(parent)
{
    auto *details = new QGroupBox(tr("Details"), this);
    auto *grid = new QGridLayout(details);
    const char *names[] = {QT_TR_NOOP("Min:"), QT_TR_NOOP("Max:"), QT_TR_NOOP("Avg:")};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(blueCaption(tr(names[i]), details), i, 0);
        m_values[i] = blueCaption(QStringLiteral("*"), details);
        m_values[i]->setMinimumWidth(56);
        m_values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_values[i], i, 1);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(details);
    // The name gets a line of its own, as wide as the column, shortened when longer.
    auto *editingRow = new QVBoxLayout;
    editingRow->setSpacing(0);
    editingRow->addWidget(new QLabel(tr("You are editing:"), this));
    m_editing = new ElidedLabel(EditorTexts::newStudent(), this);
    QFont bold = m_editing->font();
    bold.setBold(true);
    m_editing->setFont(bold);
    editingRow->addWidget(m_editing, 1);
    layout->addLayout(editingRow);
    layout->addStretch();
    details->setAccessibleDescription(
        tr("The lowest, highest and average mark of the grid's current column."));
    // A stop of Tab and F6 between the lists and the grid, so that a screen reader reads the
    // statistics on the way; it takes no keys.
    setFocusPolicy(Qt::TabFocus);
    // The frame goes over the box, which covers the whole panel.
    showFocusFrame(this);
    setAccessibleName(tr("Details"));
    nameValues();
}

void DetailsPanel::showStatistics(const CClass &cls, short level, int index, int assignment,
                                  int term, const GradingScale *grades)
{
    cls.ComputeStatistics(level, index, assignment);
    // Averages (levels 0 and 1) with the grade of a school's own scale beside them.
    const auto shown = [&](const std::string &text, float value) {
        QString result = LocalNumbers::shown(QString::fromStdString(text));
        if (grades && level < 2 && value >= 0)
            result += QStringLiteral(" (%1)").arg(
                LocalNumbers::shown(QString::fromStdString(grades->text(value))));
        return result;
    };
    m_values[0]->setText(shown(cls.GetStatMinText(), cls.m_fStatMin));
    m_values[1]->setText(shown(cls.GetStatMaxText(), cls.m_fStatMax));
    m_values[2]->setText(shown(cls.GetStatAverageText(), cls.m_fStatAverage));
    const QString above = level == 2 ? marksAboveMaximum(cls, index, assignment, term) : QString();
    for (QLabel *label : m_values)
        label->setToolTip(above);
    nameValues();
}

void DetailsPanel::nameValues()
{
    // A screen reader reading the bare value would say "asterisk" or a number with nothing
    // to tell which statistic it is.
    const QString names[] = {tr("Lowest mark: %1"), tr("Highest mark: %1"), tr("Average: %1")};
    for (int i = 0; i < 3; ++i) {
        const QString value = m_values[i]->text();
        m_values[i]->setAccessibleName(
            names[i].arg(value == QLatin1String("*") ? tr("none") : value));
        m_values[i]->setAccessibleDescription(m_values[i]->toolTip());
    }
    setAccessibleDescription(QStringList{
        m_values[0]->accessibleName(), m_values[1]->accessibleName(), m_values[2]->accessibleName()}
                                 .join(QStringLiteral(", ")));
}

void DetailsPanel::setEditing(const QString &text)
{
    m_editing->setFullText(text);
    // The label may show the name shortened; the whole of it is read.
    m_editing->setAccessibleName(text);
    m_editing->setAccessibleDescription(tr("The student you are editing"));
}

QString DetailsPanel::text() const
{
    return m_values[0]->text() + QLatin1Char(' ') + m_values[1]->text() + QLatin1Char(' ') +
           m_values[2]->text();
}

QString DetailsPanel::toolTipText() const
{
    return m_values[1]->toolTip();
}

QString DetailsPanel::editingLine() const
{
    return m_editing->fullText();
}
