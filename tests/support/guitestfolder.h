#pragma once

#include <QDir>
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
