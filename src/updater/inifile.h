#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A small INI file: sections and keys found without regard to case, values kept as text.
// Writing a key changes that one line (or adds it) and leaves the rest of the file as it was.
class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(const QByteArray &text);

    // Empty when the file is missing.
    static IniFile load(const QString &path);
    // Writes through a temporary file; false when the file cannot be written.
    bool save(const QString &path) const;

    bool contains(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key, const QString &fallback = {}) const;
    void setValue(const QString &section, const QString &key, const QString &value);

    QByteArray text() const;

private:
    // Index of the section's header line, or -1.
    int sectionLine(const QString &section) const;
    // Index of the key's line within the section, or -1.
    int keyLine(const QString &section, const QString &key) const;

    QStringList m_lines;
};
