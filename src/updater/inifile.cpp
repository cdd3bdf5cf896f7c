/*
 * Keeps an INI file as a list of its lines and finds a section or key by scanning that list, so
 * comments, blank lines and order survive a change. A lookup goes from the section name to its
 * header line, then through the lines below it as far as the next header. Writing takes the same
 * path, then replaces one line or inserts what is missing. Bytes are read as UTF-8 with CRLF
 * turned into LF, and are written back with LF after each line.
 */
#include "inifile.h"

#include <QFile>
#include <QSaveFile>

namespace
{
bool isSectionHeader(const QString &line, QString *name = nullptr)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')) || !trimmed.endsWith(QLatin1Char(']')))
        return false;
    if (name)
        *name = trimmed.mid(1, trimmed.size() - 2).trimmed();
    return true;
}

// The key of a "key=value" line, or an empty text for comments and other lines.
QString keyOf(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
        return {};
    const int equals = trimmed.indexOf(QLatin1Char('='));
    // An equals sign at position 0 has no key before it, so "=x" counts as no key, just like a
    // line without the sign, where indexOf gives -1.
    return equals > 0 ? trimmed.left(equals).trimmed() : QString();
}
} // namespace

IniFile::IniFile(const QByteArray &text)
{
    QString decoded = QString::fromUtf8(text);
    decoded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_lines = decoded.split(QLatin1Char('\n'));
    // Text that ends in a line break splits into one extra empty piece: "a=1\n" gives "a=1" and
    // "". Without dropping it, each load and save would add a blank line.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

IniFile IniFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IniFile();
    return IniFile(file.readAll());
}

bool IniFile::save(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result need not be looked at here: QSaveFile remembers a failed write, and commit() then
    // returns false and leaves the old file in place.
    file.write(text());
    return file.commit();
}

QByteArray IniFile::text() const
{
    QByteArray out;
    for (const QString &line : m_lines)
        out += line.toUtf8() + '\n';
    return out;
}

int IniFile::sectionLine(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        QString name;
        // The first header of that name wins; a second section with the same name is not searched.
        if (isSectionHeader(m_lines[i], &name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniFile::keyLine(const QString &section, const QString &key) const
{
    const int header = sectionLine(section);
    if (header < 0)
        return -1;
    // Stopping at the next header keeps a key of the same name in a later section from being taken
    // for this one.
    for (int i = header + 1; i < m_lines.size() && !isSectionHeader(m_lines[i]); ++i)
        if (keyOf(m_lines[i]).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    return keyLine(section, key) >= 0;
}

QString IniFile::value(const QString &section, const QString &key, const QString &fallback) const
{
    const int line = keyLine(section, key);
    if (line < 0)
        return fallback;
    const QString &text = m_lines[line];
    // Only the first equals sign separates, so "a=b=c" has the value "b=c".
    return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    // One line per value: a line break in it would start a new key.
    QString clean = value;
    clean.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const int line = keyLine(section, key);
    if (line >= 0) {
        // The whole line is rewritten, so the key takes the caller's spelling and spaces around
        // the equals sign go.
        m_lines[line] = key + QLatin1Char('=') + clean;
        return;
    }
    int header = sectionLine(section);
    if (header < 0) {
        // A blank line sets the new section off, unless the file is empty or already ends in one.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        m_lines.append(key + QLatin1Char('=') + clean);
        return;
    }
    // After the section's last key line.
    int insertAt = header + 1;
    // Blank lines before the next header stay below the new key: with the header at 0, a key at 1,
    // a blank at 2 and the next header at 3, the key goes in at 2.
    for (int i = header + 1; i < m_lines.size() && !isSectionHeader(m_lines[i]); ++i)
        if (!m_lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    m_lines.insert(insertAt, key + QLatin1Char('=') + clean);
}
