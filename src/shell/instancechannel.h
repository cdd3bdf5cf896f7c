#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

// Keeps one Quillane per user: a second start hands the files it was given to the running
// one over a local socket that only this user can reach, and ends.
class InstanceChannel : public QObject
{
    Q_OBJECT
public:
    explicit InstanceChannel(const QString &name = defaultName(), QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Hands `files` to a running Quillane; false when none answers.
    bool handOver(const QStringList &files) const;
    // Starts answering later starts; false when the socket cannot be made.
    bool listen();

    static QString defaultName();

signals:
    void filesReceived(const QStringList &files);

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};
