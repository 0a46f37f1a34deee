/*
 * Bytes from the local socket are cut into lines, and each line is checked and queued for the
 * acceptors that the chat client's factories create. The socket's signal leads only to queueing
 * and a zero timer; the timer's slot delivers the queue and starts the timer again while the
 * workbench is not ready. One flag keeps deliveries from nesting, another drops what follows the
 * exit message. Outgoing messages go straight from the chat client through the current link to the
 * socket.
 */
#include "BimLink.h"

#include "Host/store/Files.h"

#include "host/TDR4Socket.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QScopedValueRollback>

#include <climits>
#include <cmath>

#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcLink, "tdr.link", QtWarningMsg)

namespace host {
namespace {

/// The head of a line as the log shows it. Qt would read a byte array only up to a NUL.
QString loggable(const QByteArray& line)
{
    const QByteArray head = line.left(200);
    return QString::fromUtf8(head.constData(), head.size());
}

constexpr int kConnectTimeout = 5000;
constexpr int kRetryInterval = 50;
// Ids go back as JSON numbers, read as doubles. Above this a double stands for more than one whole number:
// 2^53 + 1 is read as 2^53.
constexpr double kLargestId = 9007199254740991.0;

BimLink* g_link = nullptr;

/// Only a BIM host of the same user may drive the workbench.
bool isPeerOfThisUser(qintptr socket)
{
    // The kernel fills these in, so the peer cannot claim another user; a failed query counts as a
    // refusal.
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return getsockopt(int(socket), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
           && credentials.uid == getuid();
}

} // namespace

BimLink::BimLink(std::function<bool()> isReady, std::function<void(bool exitWaits)> clearWay)
    : m_isReady(std::move(isReady))
    , m_clearWay(std::move(clearWay))
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &BimLink::deliverPending);
    connect(&m_socket, &QLocalSocket::readyRead, this, &BimLink::readLines);
    connect(&m_socket, &QLocalSocket::disconnected, this, [this] {
        qCInfo(lcLink) << "The BIM host has gone";
        emit peerGone();
    });
    g_link = this;
}

BimLink::~BimLink()
{
    // A link built later may have taken over as the current one, and must then stay so.
    if (g_link == this)
        g_link = nullptr;
}

BimLink* BimLink::current()
{
    return g_link;
}

HXVResult BimLink::connectTo(const QString& socketPath)
{
    m_socket.connectToServer(socketPath);
    if (!m_socket.waitForConnected(kConnectTimeout))
        return HXVResult::failure(
            QStringLiteral("cannot connect to %1: %2").arg(socketPath, m_socket.errorString()));
    if (!isPeerOfThisUser(m_socket.socketDescriptor())) {
        m_socket.abort();
        return HXVResult::failure(QStringLiteral("%1 belongs to another user").arg(socketPath));
    }
    return HXVResult::success();
}

void BimLink::send(const QJsonObject& message)
{
    if (!isConnected())
        return;
    // JSON escapes line breaks inside strings and the compact form adds none, so the newline
    // appended here is the only one and ends the message.
    m_socket.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
    m_socket.flush();
}

void BimLink::readLines()
{
    takeAvailableLines();
    // Not from this slot: a message that runs an event loop would keep the socket from signalling new lines.
    m_retry.start(0);
}

void BimLink::takeAvailableLines()
{
    while (m_socket.bytesAvailable() > 0) {
        const QByteArray chunk = m_socket.read(kLongestLine);
        qsizetype start = 0;
        // With "x" kept from before, a chunk of "ab", a newline and "cd" gives the line "xab" and
        // leaves "cd" to be kept.
        for (qsizetype end = chunk.indexOf('\n'); end >= 0; end = chunk.indexOf('\n', start)) {
            if (std::exchange(m_skippingLongLine, false))
                ; // the end of a line that was too long
            else if (m_partialLine.size() + (end - start) > kLongestLine)
                qCWarning(lcLink) << "Dropped a line of more than" << kLongestLine << "bytes";
            else
                takeLine(m_partialLine + chunk.mid(start, end - start));
            m_partialLine.clear();
            start = end + 1;
        }
        // Still set after the loop, the flag means that the chunk held no newline and lies wholly
        // inside the long line, so nothing of it is kept.
        if (m_skippingLongLine)
            continue;
        m_partialLine += chunk.mid(start);
        if (m_partialLine.size() > kLongestLine) {
            qCWarning(lcLink) << "Dropped a line of more than" << kLongestLine << "bytes";
            m_partialLine.clear();
            // The rest of this line is skipped up to its newline; otherwise its tail would be read
            // as a message of its own.
            m_skippingLongLine = true;
        }
    }
}

void BimLink::takeLine(const QByteArray& line)
{
    if (line.trimmed().isEmpty())
        return;
    if (m_exitTaken) {
        qCInfo(lcLink).noquote() << "Dropped a message that came after the exit:"
                                 << printable(loggable(line));
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    const QJsonObject message = document.object();
    const QJsonValue category = message.value("category");
    const QJsonValue id = message.value("id");
    const QJsonValue parameter = message.value("parameter");
    const auto isWhole = [](const QJsonValue& value, double lowest, double highest) {
        const double number = value.toDouble();
        return value.isDouble() && number >= lowest && number <= highest && number == std::floor(number);
    };
    // The int range matters because toInt gives 0 for a number outside it. A missing parameter
    // passes and becomes an empty string, but a null one is refused.
    const bool wellFormed = error.error == QJsonParseError::NoError && document.isObject()
                            && isWhole(category, INT_MIN, INT_MAX) && isWhole(id, 0, kLargestId)
                            && (parameter.isString() || parameter.isUndefined());
    if (!wellFormed) {
        qCWarning(lcLink).noquote() << "Dropped a malformed message:" << printable(loggable(line));
        return;
    }
    if (!TDRNVAChatClient::GetInstance().factoryCenter().find(category.toInt())) {
        qCWarning(lcLink) << "Dropped a message of unknown category" << category.toInt();
        return;
    }
    m_pending.push_back({category.toInt(), quint64(id.toDouble()), parameter.toString()});
}

void BimLink::deliverPending()
{
    // An acceptor that runs an event loop lets the timer fire in the middle of its work. The outer
    // loop takes up the new messages once that acceptor returns.
    if (m_delivering)
        return;
    for (takeAvailableLines(); !m_pending.empty(); takeAvailableLines()) {
        if (!m_isReady()) {
            // Not at once: a menu that is closed now may still have its own event loop to leave.
            if (m_clearWay)
                m_clearWay(std::any_of(m_pending.begin(), m_pending.end(), [](const Incoming& message) {
                    return message.category == NVAExitTDR;
                }));
            // The message is still at the front of the queue, so the order holds over the retries.
            m_retry.start(kRetryInterval);
            return;
        }
        const Incoming message = m_pending.front();
        m_pending.pop_front();
        // The factory may have gone with the facade while the message waited.
        const auto factory = TDRNVAChatClient::GetInstance().factoryCenter().find(message.category);
        if (!factory)
            continue;
        // The flag is set before the acceptor runs, so that lines read while it works are dropped
        // too, like those already waiting.
        if (message.category == NVAExitTDR) {
            m_exitTaken = true;
            m_pending.clear();
        }
        const QScopedValueRollback delivering(m_delivering, true);
        qCInfo(lcLink) << "Handling message" << message.id << "of category" << message.category;
        factory->createShared()->accept(message.parameter, message.id);
        if (m_exitTaken)
            emit exitTaken();
    }
}

} // namespace host

// ---- The chat client

TDRNVAChatClient& TDRNVAChatClient::GetInstance()
{
    static TDRNVAChatClient client;
    return client;
}

std::shared_ptr<TDRMessageAcceptorFactoryBase> TDRFactoryCenter::find(int id) const
{
    const auto found = m_factories.find(id);
    return found == m_factories.end() ? nullptr : found->second;
}

void TDRNVAChatClient::sendMessageToNVA(const std::shared_ptr<TDRToNVAMessage>& message,
                                        const std::shared_ptr<INVAMessageAcceptor>&)
{
    // With no current link the message is dropped without a report.
    if (host::BimLink* link = host::BimLink::current(); link && message)
        link->send(message->toJson());
}
