// libFuzzer target: what a server sends. The first line is taken as the signature, the rest
// as the server file: the signature check refuses everything not signed by the key, and the
// value checks of a (supposedly verified) server file take any text and end.

#include "inifile.h"
#include "serverfile.h"
#include "signaturecheck.h"
#include "version.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype newline = bytes.indexOf('\n');
    const QByteArray signature = newline < 0 ? bytes : bytes.left(newline);
    const QByteArray file = newline < 0 ? QByteArray() : bytes.mid(newline + 1);

    // A key nobody has the secret of: no input may pass as signed by it.
    static const QString key = QStringLiteral("O2onvM62pC1io6jQKm8Nc2UyFXcd4kOmOsBIoYtZ2ik=");
    if (SignatureCheck::verify(file, QString::fromLatin1(signature), key).isEmpty())
        std::abort();

    const IniFile server(file);
    const QString problem = ServerFile::unusableValue(server);
    const QString options = QStringLiteral("Options");
    if (problem.isEmpty()) {
        // What passed is what Renovane will use as addresses and a folder name.
        for (const char *name : {"Server_File", "Server_Update"})
            if (server.contains(options, QString::fromLatin1(name)) &&
                !ServerFile::isWebAddress(server.value(options, QString::fromLatin1(name))))
                std::abort();
        const QString program = server.value(options, QStringLiteral("Program_Name"));
        if (program.contains(QLatin1Char('/')) || program == QStringLiteral(".."))
            std::abort();
    }
    const auto version = Version::parse(server.value(options, QStringLiteral("Current_Version")));
    if (version && version->isNewerThan(*version))
        std::abort();
    return 0;
}
