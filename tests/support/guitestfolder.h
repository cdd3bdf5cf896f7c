#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// A temporary folder for one GUI test, which also takes the place of the user's data and
// configuration folders, so that tests never see or change the real ones.
class GuiTestFolder
{
public:
    GuiTestFolder()
    {
        qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", path("cache").toLocal8Bit());
        // Auto-save is settled, so that opening an editor asks nothing.
        QDir().mkpath(path(QStringLiteral("config/Quillane")));
        QFile settings(settingsFile());
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[Save]\nTime=0\n");
    }
    QString path(const QString &name = QString()) const
    {
        return name.isEmpty() ? m_dir.path() : m_dir.filePath(name);
    }
    QString settingsFile() const { return path(QStringLiteral("config/Quillane/Quillane.ini")); }
    QString userTemplates() const { return path(QStringLiteral("data/quillane/templates")); }

private:
    QTemporaryDir m_dir;
};
