#pragma once

#include <QString>

#include <optional>

class QWidget;

// The password of a mail server's user: kept in the desktop's keyring, never in a file. Where
// no keyring answers, it is asked for once per run and kept in memory only.
namespace MailPassword
{
// From this run's memory, the keyring, or asked for; none when the teacher cancels.
// `typed` tells whether it was asked for.
std::optional<QString> obtain(const QString &user, const QString &server, bool &typed,
                              QWidget *parent);
// Keeps a password that worked, for this run and in the keyring.
void remember(const QString &user, const QString &server, const QString &password);
// Drops a password the server refused.
void forget(const QString &user, const QString &server);
} // namespace MailPassword
