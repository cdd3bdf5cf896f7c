#include "cquillaneview.h"

#include "cquillanedoc.h"

#include <QLabel>
#include <QVBoxLayout>

CQuillaneView::CQuillaneView(CQuillaneDoc *doc, QWidget *parent)
    : QWidget(parent), m_doc(doc), m_caption(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    m_caption->setAlignment(Qt::AlignCenter);
    QFont font = m_caption->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    m_caption->setFont(font);
    layout->addWidget(m_caption);
    connect(doc, &CQuillaneDoc::contentsReplaced, this, &CQuillaneView::refresh);
    connect(doc, &CQuillaneDoc::commitPendingEditRequested, this,
            &CQuillaneView::CommitPendingEdit);
    refresh();
}

void CQuillaneView::CommitPendingEdit() {}

void CQuillaneView::refresh()
{
    const CClass *cls = m_doc->classRecord();
    m_caption->setText(cls ? QString::fromStdString(cls->m_strClassName) : QString());
}
