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

    // Hands `files` to a running Quillane; false when none answers within `answerMs`.
    bool handOver(const QStringList &files, int answerMs = 2000) const;
    // Starts answering later starts; false when the socket cannot be made, or when another
    // Quillane still answers on it.
    bool listen();
    // Whether a running Quillane accepts connections on the socket.
    bool isAnswering() const;

    static QString defaultName();
    // `path` made and kept as a folder that only this user can enter (0700); empty when it
    // cannot be, or when someone else owns it or it is a link.
    static QString privateFolder(const QString &path);

signals:
    void filesReceived(const QStringList &files);

private:
    QString m_name;
    QLocalServer *m_server = nullptr;
};
