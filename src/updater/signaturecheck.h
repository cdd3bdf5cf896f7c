#pragma once

#include <QByteArray>
#include <QString>

// Checks that downloaded files come from the product's makers: the server file carries an
// Ed25519 signature made with their secret key, and names the installer's SHA-256.
namespace SignatureCheck
{

// Empty when `publicKeyBase64` is a valid key and `signatureBase64` a valid signature of
// `message` by it; otherwise the reason.
QString verify(const QByteArray &message, const QString &signatureBase64,
               const QString &publicKeyBase64);

// The SHA-256 of a file as 64 lower-case hex digits; empty when it cannot be read.
QString sha256OfFile(const QString &path);

} // namespace SignatureCheck
