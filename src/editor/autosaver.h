#pragma once

#include <QObject>

class CQuillaneDoc;
class QTimer;
class QuillaneSettings;
class QWidget;

// Saves the gradebook every few minutes, as often as the Options say (never when 0).
class AutoSaver : public QObject
{
    Q_OBJECT
public:
    AutoSaver(CQuillaneDoc &doc, QuillaneSettings &settings, QWidget *parent);
    ~AutoSaver() override;

    // Starts the saves at the chosen pace. When no pace was ever chosen and `askWhenUnset`, the
    // teacher is asked first (the Options dialog); no answer means never.
    void start(bool askWhenUnset);
    QTimer *timer() const { return m_timer; }

private:
    void saveNow();

    CQuillaneDoc &m_doc;
    QuillaneSettings &m_settings;
    QWidget *m_parent;
    QTimer *m_timer;
    bool m_saving = false;
};
