/*
 * Both setters store their colour and go through one routine, which rebuilds the label's palette
 * from the stored colours and the parent's palette.
 */
#include "ccolorlabel.h"

CColorLabel::CColorLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setAutoFillBackground(true);
    applyColours();
}

void CColorLabel::setTextColor(const QColor &colour)
{
    m_text = colour;
    applyColours();
}

void CColorLabel::setBackgroundColor(const QColor &colour)
{
    m_background = colour;
    applyColours();
}

void CColorLabel::applyColours()
{
    QPalette p = palette();
    // The fallback comes from the parent, since the label's own palette already holds colours set
    // by an earlier call.
    const QPalette desktop = parentWidget() ? parentWidget()->palette() : QPalette();
    p.setColor(QPalette::WindowText,
               m_text.isValid() ? m_text : desktop.color(QPalette::ButtonText));
    p.setColor(QPalette::Window,
               m_background.isValid() ? m_background : desktop.color(QPalette::Button));
    setPalette(p);
}
