#include "cchartview.h"

#include "cquillanedoc.h"

#include <QPainter>

CChartView::CChartView(CQuillaneDoc *doc, QWidget *parent) : QWidget(parent), m_doc(doc)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void CChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_doc->m_arrGraphStudents.empty() || m_doc->m_arrGraphItems.empty()) {
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * 1.6);
        painter.setFont(font);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No Selection"));
    }
}
