#pragma once

#include "host/Common.h"

#include <QJsonObject>
#include <QLocalSocket>
#include <QTimer>

#include <deque>
#include <functional>

namespace host {

/// The connection to the BIM host, which listens on a local socket. Each message is one line of UTF-8 JSON,
/// both ways. Incoming messages go to the acceptors of the chat client's factory centre, one at a time and
/// in order, and wait while the workbench is not ready for them.
class BimLink : public QObject
{
    Q_OBJECT

public:
    /// The longest line that is read; a longer one is dropped.
    static constexpr qint64 kLongestLine = 16 * 1024 * 1024;

    /// `isReady` tells whether a message may be handled now. While one may not, `clearWay` is asked to end
    /// what need not hold it, told whether the exit is among the waiting messages; the link tries again soon.
    explicit BimLink(std::function<bool()> isReady, std::function<void(bool exitWaits)> clearWay = {});
    ~BimLink() override;

    /// Waits until connected. Refuses a peer of another user.
    HXVResult connectTo(const QString& socketPath);
    bool isConnected() const { return m_socket.state() == QLocalSocket::ConnectedState; }
    void send(const QJsonObject& message);

    /// The link that the chat client sends through; null when there is none.
    static BimLink* current();

signals:
    void peerGone();
    /// The exit message has been handled; nothing after it will be.
    void exitTaken();

private:
    struct Incoming
    {
        int category;
        quint64 id;
        QString parameter;
    };

    void readLines();
    /// Takes the lines that have come. Called again before each message is handled: bytes that arrive while
    /// one is handled raise no signal when the handling began in the signal's slot.
    void takeAvailableLines();
    void takeLine(const QByteArray& line);
    void deliverPending();

    QLocalSocket m_socket;
    std::function<bool()> m_isReady;
    std::function<void(bool exitWaits)> m_clearWay;
    QByteArray m_partialLine;
    bool m_skippingLongLine = false;
    std::deque<Incoming> m_pending;
    bool m_delivering = false;
    /// Once the exit message is taken, nothing more is handled.
    bool m_exitTaken = false;
    QTimer m_retry;
};

} // namespace host
