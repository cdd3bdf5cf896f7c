#include "autosaver.h"

#include "coptionsdlg.h"
#include "cquillanedoc.h"
#include "quillanesettings.h"
#include "userinteraction.h"

#include <QTimer>

AutoSaver::AutoSaver(CQuillaneDoc &doc, QuillaneSettings &settings, QWidget *parent)
    : QObject(parent), m_doc(doc), m_settings(settings), m_parent(parent), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &AutoSaver::saveNow);
}

AutoSaver::~AutoSaver()
{
    m_timer->stop();
}

void AutoSaver::start(bool askWhenUnset)
{
    std::optional<int> minutes = m_settings.autoSaveMinutes();
    if (!minutes && askWhenUnset) {
        COptionsDlg dialog(0, m_parent);
        dialog.setLanguage(m_settings.language());
        const bool accepted = UserInteraction::current().runDialog(dialog) == QDialog::Accepted;
        minutes = accepted ? dialog.minutes() : 0;
        if (accepted)
            m_settings.setLanguage(dialog.language());
        m_settings.setAutoSaveMinutes(*minutes);
        m_settings.sync();
    }
    m_timer->stop();
    if (minutes.value_or(0) > 0)
        m_timer->start(*minutes * 60000);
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
