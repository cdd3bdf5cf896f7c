/*
 * Verifies an Ed25519 signature over a block of bytes with libsodium, and computes a file's
 * SHA-256 with Qt. The key and the signature arrive as base64 text and must decode to their exact
 * lengths before libsodium sees them. The two functions report in opposite ways: an empty text
 * from verify() means success, while an empty text from sha256OfFile() means failure.
 */
#include "signaturecheck.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <sodium.h>

namespace
{
// Strict base64, the standard alphabet with padding; false for anything else.
bool decodeBase64(const QString &text, QByteArray &out, size_t expectedLength)
{
    // A character outside Latin-1 becomes a question mark, which is not in the base64 alphabet, so
    // the decoding below stops on it.
    const QByteArray ascii = text.trimmed().toLatin1();
    QByteArray::FromBase64Result result =
        QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    // libsodium takes plain pointers without lengths for the key and the signature, so a shorter
    // array would be read past its end.
    if (!result || static_cast<size_t>(result.decoded.size()) != expectedLength)
        return false;
    out = result.decoded;
    return true;
}
} // namespace

QString SignatureCheck::verify(const QByteArray &message, const QString &signatureBase64,
                               const QString &publicKeyBase64)
{
    // Calling this for each check is fine: once the library is set up, it returns 1.
    if (sodium_init() < 0)
        return QCoreApplication::translate("SignatureCheck",
                                           "the signature library could not be started");
    QByteArray key, signature;
    // Tested apart from the decoding, so that a missing key gets its own message instead of being
    // called invalid.
    if (publicKeyBase64.trimmed().isEmpty())
        return QCoreApplication::translate(
            "SignatureCheck", "no public key is installed (Options/Public_Key in renovane.ini)");
    if (!decodeBase64(publicKeyBase64, key, crypto_sign_PUBLICKEYBYTES))
        return QCoreApplication::translate("SignatureCheck",
                                           "the installed public key is not a valid Ed25519 key");
    if (!decodeBase64(signatureBase64, signature, crypto_sign_BYTES))
        return QCoreApplication::translate("SignatureCheck",
                                           "the signature is missing or malformed");
    // `message` must be the bytes as they were received; text that was decoded and encoded again
    // could differ and fail.
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                    reinterpret_cast<const unsigned char *>(message.constData()),
                                    static_cast<unsigned long long>(message.size()),
                                    reinterpret_cast<const unsigned char *>(key.constData())) != 0)
        return QCoreApplication::translate("SignatureCheck",
                                           "the signature does not match the installed public key");
    return QString();
}

QString SignatureCheck::sha256OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the file piece by piece, so a large installer is not held in memory. A read error
    // gives an empty text, not the hash of a part.
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}
