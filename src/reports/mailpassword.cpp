/*
 * Looks for a mail password in this run's memory, then in the desktop's keyring, and asks for it
 * in a dialog when neither has it. The functions share one in-memory table and one key made from
 * user and server. A typed password is returned without being stored, so the caller has to pass it
 * to remember once it has worked, and call forget when the server refuses it.
 */
#include "mailpassword.h"

#include "reporttexts.h"
#include "userinteraction.h"

#include <QEventLoop>
#include <QHash>
#include <QInputDialog>
#include <QLineEdit>

#include <qt6keychain/keychain.h>

namespace MailPassword
{
namespace
{
const QString service = QStringLiteral("Quillane mail");

QHash<QString, QString> &memory()
{
    static QHash<QString, QString> passwords;
    return passwords;
}

QString keyOf(const QString &user, const QString &server)
{
    return user + QLatin1Char('@') + server;
}

// Runs a keyring job to its end; false when no keyring answered.
bool finish(QKeychain::Job &job)
{
    // The job ends with a signal, so a local event loop waits for it. The connection is made
    // before start, so that the signal cannot be missed.
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}
} // namespace

std::optional<QString> obtain(const QString &user, const QString &server, bool &typed,
                              QWidget *parent)
{
    typed = false;
    const QString key = keyOf(user, server);
    if (memory().contains(key))
        return memory().value(key);
    QKeychain::ReadPasswordJob read(service);
    // The job is a local variable, so it must not delete itself when it finishes.
    read.setAutoDelete(false);
    read.setKey(key);
    if (finish(read)) {
        memory().insert(key, read.textData());
        return read.textData();
    }
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Quillane"));
    dialog.setLabelText(ReportTexts::passwordFor(user, server));
    dialog.setTextEchoMode(QLineEdit::Password);
    if (UserInteraction::current().runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    typed = true;
    return dialog.textValue();
}

void remember(const QString &user, const QString &server, const QString &password)
{
    const QString key = keyOf(user, server);
    memory().insert(key, password);
    QKeychain::WritePasswordJob write(service);
    write.setAutoDelete(false);
    write.setKey(key);
    write.setTextData(password);
    finish(write); // without a keyring it stays in memory for this run only
}

void forget(const QString &user, const QString &server)
{
    const QString key = keyOf(user, server);
    // The memory is cleared too, as obtain looks there first and would return the refused password
    // again.
    memory().remove(key);
    QKeychain::DeletePasswordJob remove(service);
    remove.setAutoDelete(false);
    remove.setKey(key);
    finish(remove);
}
} // namespace MailPassword
