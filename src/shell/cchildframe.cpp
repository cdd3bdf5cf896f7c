#include "cchildframe.h"

#include "cquillanedoc.h"
#include "userinteraction.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

CChildFrame::CChildFrame(QWidget *parent)
    : QWidget(parent), m_doc(new CQuillaneDoc(this)), m_caption(new QLabel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    m_caption->setAlignment(Qt::AlignCenter);
    QFont font = m_caption->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    m_caption->setFont(font);
    layout->addWidget(m_caption);

    connect(m_doc, &CQuillaneDoc::contentsReplaced, this, &CChildFrame::refresh);
    connect(m_doc, &CQuillaneDoc::titleChanged, this, &CChildFrame::refresh);
    connect(m_doc, &CQuillaneDoc::modifiedChanged, this, &CChildFrame::refresh);
}

void CChildFrame::refresh()
{
    setWindowTitle(m_doc->title() + QStringLiteral("[*]"));
    setWindowModified(m_doc->IsModified());
    const CClass *cls = m_doc->classRecord();
    m_caption->setText(cls ? QString::fromStdString(cls->m_strClassName) : QString());
}

bool CChildFrame::canClose()
{
    if (!m_doc->IsModified())
        return true;
    switch (UserInteraction::current().askToSave(tr("Save changes to %1?").arg(m_doc->title()))) {
    case UserInteraction::SaveAnswer::Save:
        return m_doc->save();
    case UserInteraction::SaveAnswer::Discard:
        return true;
    case UserInteraction::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void CChildFrame::closeEvent(QCloseEvent *event)
{
    if (canClose())
        event->accept();
    else
        event->ignore();
}
