#pragma once

#include <QObject>

class CQuillaneDoc;
class QTimer;
class QuillaneSettings;
class QWidget;

// Saves the gradebook every few minutes, as often as the Options say (never when 0; every 5
// minutes until the teacher chooses).
class AutoSaver : public QObject
{
    Q_OBJECT
public:
    AutoSaver(CQuillaneDoc &doc, QuillaneSettings &settings, QWidget *parent);
    ~AutoSaver() override;

    // Starts the saves at the chosen pace, or stops them when it is never. Nothing is asked.
    void start();
    QTimer *timer() const { return m_timer; }

private:
    void saveNow();

    CQuillaneDoc &m_doc;
    QuillaneSettings &m_settings;
    QTimer *m_timer;
    bool m_saving = false;
};
