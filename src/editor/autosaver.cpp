#include "autosaver.h"

#include "cquillanedoc.h"
#include "quillanesettings.h"

#include <QTimer>
#include <QWidget>

AutoSaver::AutoSaver(CQuillaneDoc &doc, QuillaneSettings &settings, QWidget *parent)
    : QObject(parent), m_doc(doc), m_settings(settings), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &AutoSaver::saveNow);
}

AutoSaver::~AutoSaver()
{
    m_timer->stop();
}

void AutoSaver::start()
{
    // A profile that never chose saves every 5 minutes; nothing is written for it, so that a
    // choice made in Options is the only one ever stored.
    const int minutes = m_settings.autoSaveMinutes();
    m_timer->stop();
    if (minutes > 0)
        m_timer->start(minutes * 60000);
}

void AutoSaver::saveNow()
{
    // A tick while the last one's question or Save As is still open waits for it.
    if (m_saving)
        return;
    m_saving = true;
    m_doc.save();
    m_saving = false;
}
