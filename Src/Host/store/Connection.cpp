/*
 * Keeps databases in memory and their SQLite files in step, over one connection that attached
 * databases share. Each write is bracketed by a Write, which reports its changes; they collect in
 * the tables until flush() puts those of all databases into one transaction. Single writes post a
 * flush to the event loop, while the end of the outermost edit flushes at once. When writing
 * fails, the changes stay pending and a timer tries again.
 */
#include "Connection.h"

#include "DatabaseFile.h"
#include "KSTW_p.h"
#include "Sqlite.h"

#include <QFileInfo>

namespace host {
namespace {

/// Edits answered since the work files fell behind are lost in a crash, so room that comes back is used soon.
constexpr int kRetryIntervalMs = 3000;

} // namespace

Connection::Connection()
{
    m_retry.setInterval(kRetryIntervalMs);
    QObject::connect(&m_retry, &QTimer::timeout, &m_retry, [this] { retryFlush(); });
}

Connection::~Connection() = default;

Connection& Connection::of(const vtx::CDatabase& database)
{
    return *database.d->connection;
}

std::unique_ptr<vtx::CDatabase> Connection::open(const QString& path, OpenMode mode)
{
    auto database = std::make_unique<vtx::CDatabase>();
    // Held here because load() destroys the database when it fails, and with it what may be the
    // last other reference to the connection that is still running load().
    const std::shared_ptr<Connection> connection = database->d->connection;
    connection->m_sqlite =
        std::make_unique<Sqlite>(QFileInfo(path).absoluteFilePath(), mode == CreateIfMissing);
    return connection->load(std::move(database), path, "main");
}

std::unique_ptr<vtx::CDatabase> Connection::attach(const QString& path, const vtx::CDatabase& companion)
{
    Connection& connection = of(companion);
    auto database = std::make_unique<vtx::CDatabase>();
    // Replaces the connection that the constructor made. The database has to be registered with
    // the shared one before any return, since its destructor looks it up in that list to take it
    // off.
    database->d->connection = companion.d->connection;
    connection.addDatabase(*database);

    // An attached file is opened like the first one, which may have been without leave to create it.
    if (!fileExists(path) && !open(path, CreateIfMissing))
        return nullptr;
    // The counter never goes back, so a new alias cannot meet one still in use; the first is
    // side1. SQL takes no bound parameter for a schema name, hence the concatenation, while the
    // path is bound.
    const QString alias = QStringLiteral("side%1").arg(++connection.m_attachments);
    connection.m_sqlite->execute("ATTACH ? AS " + alias, {QFileInfo(path).absoluteFilePath()});
    return connection.load(std::move(database), path, alias);
}

std::unique_ptr<vtx::CDatabase> Connection::load(std::unique_ptr<vtx::CDatabase> database,
                                                 const QString& path, const QString& alias)
{
    database->d->path = path;
    // Set before the checks, because a database that fails them is destroyed on return and
    // detaches its file by this alias.
    database->d->alias = alias;
    // A commit is atomic across files only with rollback journals, and only when those are synced.
    m_sqlite->execute("PRAGMA " + alias + ".journal_mode = DELETE");
    m_sqlite->execute("PRAGMA " + alias + ".synchronous = NORMAL");
    HXVResult checked = checkDatabase(*m_sqlite, alias);
    if (checked)
        checked = checkLayout(*m_sqlite, alias, path);
    if (!checked) {
        qCWarning(lcStore).noquote() << "Cannot read" << printable(path) << '-'
                                     << printable(checked.reason());
        return nullptr;
    }
    readDatabase(*m_sqlite, *database);
    // An error while reading shows up here, after the tables may have been filled in part, so the
    // database is given up as a whole.
    if (const HXVResult result = m_sqlite->takeResult(); !result) {
        qCWarning(lcStore).noquote() << "Cannot read" << printable(path) << '-' << printable(result.reason());
        return nullptr;
    }
    return database;
}

void Connection::addDatabase(vtx::CDatabase& database)
{
    m_databases.push_back(&database);
}

void Connection::removeDatabase(vtx::CDatabase& database)
{
    m_databases.erase(std::find(m_databases.begin(), m_databases.end(), &database));
    // The first file has the alias "main", which SQLite cannot detach; it closes with the
    // connection.
    if (m_sqlite && database.d->alias.startsWith("side")) {
        m_sqlite->execute("DETACH " + database.d->alias);
        std::ignore = m_sqlite->takeResult(); // it was never attached if it could not be read
    }
}

void Connection::beginEdit()
{
    if (++m_editDepth == 1)
        m_observers.forEach([](StoreObserver* observer) { observer->batchBegan(); });
}

void Connection::endEdit()
{
    leaveBatch();
    flushOrLog();
}

void Connection::leaveBatch()
{
    Q_ASSERT(isEditing());
    // Observers are told while the depth is still 1. What they write now raises it to 2 and back,
    // so it neither begins another batch nor starts a flush of its own.
    if (m_editDepth == 1)
        m_observers.forEach([](StoreObserver* observer) { observer->batchEnding(); });
    --m_editDepth;
}

HXVResult Connection::flush()
{
    // Collected once, so that exactly the databases written are marked as written afterwards.
    std::vector<vtx::CDatabase*> changed;
    std::copy_if(m_databases.begin(), m_databases.end(), std::back_inserter(changed),
                 [](const vtx::CDatabase* database) { return database->d->hasUnwritten; });

    if (m_sqlite && !changed.empty()) {
        m_sqlite->execute("BEGIN");
        for (const vtx::CDatabase* database : changed)
            writeChanges(*m_sqlite, *database);
        m_sqlite->execute("COMMIT");
        // Returning before markWritten() is what keeps the changes pending: the next flush finds
        // the same databases and writes them again. Without a file this part is skipped, and
        // changes count as written.
        if (HXVResult result = m_sqlite->takeResult(); !result) {
            m_sqlite->execute("ROLLBACK");
            std::ignore = m_sqlite->takeResult(); // on a full disk SQLite has rolled back by itself
            return result;
        }
    }
    for (vtx::CDatabase* database : changed)
        markWritten(*database);
    if (std::exchange(m_writingFails, false)) {
        m_retry.stop();
        qCInfo(lcStore) << "The work files are caught up";
    }
    return HXVResult::success();
}

void Connection::flushLater()
{
    // An edit is checked first, so that the flag stays untouched while one is open. Otherwise the
    // first call sets it and later ones return, so a hundred writes in one turn of the event loop
    // cost one flush.
    if (isEditing() || std::exchange(m_flushPosted, true))
        return;
    const auto flushPosted = [this] {
        // Cleared before flushing, so that a change made by an observer meanwhile can post another
        // flush.
        m_flushPosted = false;
        flushOrLog();
    };
    // Queued on a member object, so Qt drops the call if the connection is destroyed before it
    // runs.
    QMetaObject::invokeMethod(&m_postedFlushContext, flushPosted, Qt::QueuedConnection);
}

void Connection::flushOrLog()
{
    // An edit may have begun since the flush was posted; its end writes these changes too.
    if (isEditing())
        return;
    if (const HXVResult result = flush(); !result) {
        qCWarning(lcStore).noquote() << "Cannot write the work files -" << printable(result.reason());
        // The flag's old value tells the first failure from repeated ones: it is false once, then
        // true until a flush succeeds.
        const bool first = !std::exchange(m_writingFails, true);
        m_retry.start();
        m_observers.forEach([&](StoreObserver* observer) { observer->writingFailed(result, first); });
    }
}

/// Quietly: the failure has been told, and the next edit or save tells it again if it still fails.
void Connection::retryFlush()
{
    if (!isEditing())
        std::ignore = flush(); // the end of a running edit writes anyway
}

Connection::Write::Write(const vtx::CDatabase& database)
    : m_connection(of(database))
{
    m_connection.beginEdit();
}

Connection::Write::~Write()
{
    // The batch has to be left first, as flushLater() does nothing while an edit is open. Inside
    // an outer edit it still does nothing, and endEdit() writes.
    m_connection.leaveBatch();
    m_connection.flushLater();
}

void Connection::Write::announceErasure(HXVDBRecord record) const
{
    m_connection.m_observers.forEach([record](StoreObserver* observer) { observer->aboutToErase(record); });
}

void Connection::Write::report(const Change& change) const
{
    vtx::CDBRecord* record = change.record.address();
    // A record changed several times before a flush is listed once, while observers hear of each
    // change.
    if (!std::exchange(record->unwritten, true))
        record->table->d->unwritten.push_back(record);
    record->table->Database()->d->hasUnwritten = true;
    m_connection.m_observers.forEach([&](StoreObserver* observer) { observer->changed(change); });
}

} // namespace host
