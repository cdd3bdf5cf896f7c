/*
 * Shows one guide text at a time in a fixed-width label. Texts pass through offer(), which drops
 * them while the panel is inactive or when they repeat the last one; offerColumn() picks the text
 * for a grid column.
 */
#include "guidepanel.h"

#include "cclass.h"
#include "editortexts.h"

GuidePanel::GuidePanel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setFixedWidth(230);
    setMargin(8);
    // Without this a label does not paint its own background, and the white set below would not
    // show.
    setAutoFillBackground(true);
    QPalette guidePalette = palette();
    guidePalette.setColor(QPalette::Window, Qt::white);
    guidePalette.setColor(QPalette::WindowText, Qt::black);
    setPalette(guidePalette);
    setFrameShape(QFrame::StyledPanel);
}

void GuidePanel::offer(const QString &text)
{
    if (!m_active || text == m_last)
        return;
    m_last = text;
    setText(text);
}

void GuidePanel::force(const QString &text)
{
    // Switches the panel on just long enough for offer() to accept the text; a repeated text is
    // still dropped.
    const bool wasActive = m_active;
    m_active = true;
    offer(text);
    m_active = wasActive;
}

bool GuidePanel::welcomes() const
{
    return m_last == EditorTexts::welcome();
}

void GuidePanel::offerColumn(const CClass &cls, int level, int group, int column)
{
    if (column < 0)
        return;
    if (column <= 3) {
        offer(EditorTexts::columnGuide(column));
        return;
    }
    switch (level) {
    case 0:
        if (const CTermDefinition *term = cls.GetTermDefinition(column - 3))
            offer(EditorTexts::averageForGuide().arg(QString::fromStdString(term->m_strName)));
        break;
    case 1:
        if (const CGroupDefinition *category = cls.GetGroupDefinition(column - 3))
            offer(EditorTexts::averageForGuide().arg(QString::fromStdString(category->m_strName)));
        break;
    default:
        // Assignments start at 0 in column 4, while terms and categories start at 1.
        if (const CGroupDefinition *category = cls.GetGroupDefinition(group))
            if (const CAssignDefinition *a = category->GetAssignment(column - 4))
                offer(EditorTexts::gradeForGuide().arg(QString::fromStdString(a->m_strName)));
    }
}
