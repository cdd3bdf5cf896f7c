// libFuzzer target: Renovane's INI reader takes any bytes (its own settings file, or a
// server file), and what it writes back reads the same: a value set is the value read, and
// the text it gives reads again to the same values.

#include "inifile.h"

#include <cstdint>
#include <cstdlib>

namespace
{
const QString sections[] = {QStringLiteral("Options"), QStringLiteral("Proxy"),
                            QStringLiteral("options")};
const QString keys[] = {QStringLiteral("Server_File"), QStringLiteral("Current_Version"),
                        QStringLiteral("Host"), QStringLiteral("server_update")};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    IniFile ini(bytes);
    const IniFile reread(ini.text());
    for (const QString &section : sections)
        for (const QString &key : keys)
            if (ini.contains(section, key) != reread.contains(section, key) ||
                ini.value(section, key) != reread.value(section, key))
                std::abort();

    // Setting a value (with line breaks, as a proxy field might hold) reads back as one line.
    const QString value = QString::fromUtf8(bytes.left(40)).trimmed();
    ini.setValue(QStringLiteral("Proxy"), QStringLiteral("Host"), value);
    QString expected = value;
    expected.replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (ini.value(QStringLiteral("Proxy"), QStringLiteral("Host")) != expected.trimmed())
        std::abort();
    if (IniFile(ini.text()).value(QStringLiteral("Proxy"), QStringLiteral("Host")) !=
        expected.trimmed())
        std::abort();
    return 0;
}
