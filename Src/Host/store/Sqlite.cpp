/*
 * Wraps an SQLite connection and its prepared statements so that errors gather in one place
 * instead of being returned by each call. The codes from opening, preparing, binding and stepping
 * go through check(), which keeps the first failure; from then on new statements are not prepared,
 * and bind() and next() do nothing. A caller can thus issue a run of statements and ask
 * takeResult() once at the end, which also clears the failure. checkDatabase() works this way. A
 * Statement refers to its connection, so the Sqlite object must outlive it.
 */
#include "Sqlite.h"

#include <QFile>

#include <sqlite3.h>

#include <utility>

namespace host {

QString sqlName(const QString& name)
{
    // A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier
    // early.
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

Sqlite::Sqlite(const QString& path, bool create)
    : m_handle(nullptr, sqlite3_close_v2)
{
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int code = sqlite3_open_v2(QFile::encodeName(path), &handle, flags, nullptr);
    // Stored before the code is checked: SQLite usually hands out a handle even when opening
    // fails, check() reads the message from it, and it has to be closed either way.
    m_handle.reset(handle);
    check(code);
    if (hasFailed())
        return;

    // The file may come from anywhere: nothing in its schema gets to run.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    for (const int feature : {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER,
                              SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_DQS_DML})
        sqlite3_db_config(handle, feature, 0, nullptr);
    sqlite3_busy_timeout(handle, 2000);
}

void Sqlite::execute(const QString& sql, const QVariantList& arguments)
{
    Statement(*this, sql, arguments).run();
}

HXVResult Sqlite::takeResult()
{
    // Hands the failure over and resets to success, after which statements run again.
    return std::exchange(m_result, HXVResult::success());
}

void Sqlite::check(int code)
{
    // ROW and DONE are normal outcomes of a step. A later error does not replace the first, which
    // is the one that explains the rest.
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE && m_result)
        m_result = HXVResult::failure(QString::fromUtf8(sqlite3_errmsg(m_handle.get())));
}

Statement::Statement(Sqlite& sqlite, const QString& sql, const QVariantList& arguments)
    : m_sqlite(sqlite)
    , m_handle(nullptr, sqlite3_finalize)
{
    if (sqlite.hasFailed())
        return;
    sqlite3_stmt* handle = nullptr;
    sqlite.check(sqlite3_prepare_v2(sqlite.m_handle.get(), sql.toUtf8(), -1, &handle, nullptr));
    m_handle.reset(handle);
    for (int i = 0; i < arguments.size(); ++i)
        bind(i, arguments[i]);
}

void Statement::bind(int parameter, const QVariant& value)
{
    if (m_sqlite.hasFailed())
        return;
    sqlite3_stmt* handle = m_handle.get();
    // SQLite counts parameters from 1.
    const int position = parameter + 1;
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return m_sqlite.check(sqlite3_bind_null(handle, position));
    case QMetaType::Double:
        return m_sqlite.check(sqlite3_bind_double(handle, position, value.toDouble()));
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone when this scope ends,
        // before the statement runs.
        return m_sqlite.check(sqlite3_bind_text(handle, position, text, text.size(), SQLITE_TRANSIENT));
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return m_sqlite.check(
            sqlite3_bind_blob(handle, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT));
    }
    default:
        return m_sqlite.check(sqlite3_bind_int64(handle, position, value.toLongLong()));
    }
}

bool Statement::next()
{
    if (m_sqlite.hasFailed())
        return false;
    const int code = sqlite3_step(m_handle.get());
    m_sqlite.check(code);
    return code == SQLITE_ROW;
}

void Statement::run()
{
    // Takes a single step, so rows after the first are not visited. next() has already recorded an
    // error, which is why the code of the reset is ignored.
    next();
    sqlite3_reset(m_handle.get());
}

QVariant Statement::value(int column) const
{
    sqlite3_value* value = sqlite3_column_value(m_handle.get(), column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_TEXT: {
        // Fetched before the length is asked: fetching may convert the text to UTF-8, and the byte
        // count must be that of the converted form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return QString::fromUtf8(text, sqlite3_value_bytes(value));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        return QByteArray(bytes, sqlite3_value_bytes(value));
    }
    default:
        return {};
    }
}

HXVResult checkDatabase(Sqlite& sqlite, const QString& alias)
{
    QStringList problems;
    {
        Statement check(sqlite, "PRAGMA " + alias + ".quick_check(1)");
        // A problem comes after a line that names the database.
        while (check.next()) {
            for (const QString& line : check.text(0).split('\n')) {
                if (!line.startsWith("***"))
                    problems << line;
            }
        }
    }
    QString encoding;
    {
        Statement asked(sqlite, "PRAGMA " + alias + ".encoding");
        if (asked.next())
            encoding = asked.text(0);
    }
    // Comes before the findings are judged, since a statement that failed leaves them incomplete.
    // Taking the result also leaves the connection usable.
    if (HXVResult result = sqlite.takeResult(); !result)
        return HXVResult::failure(QStringLiteral("数据库已损坏（%1）").arg(result.reason()));
    // A sound database yields exactly one row, "ok"; an empty list counts as damaged too.
    if (problems != QStringList{"ok"})
        return HXVResult::failure(QStringLiteral("数据库已损坏（%1）").arg(problems.join("；")));
    if (encoding != "UTF-8")
        return HXVResult::failure(QStringLiteral("数据库的文本编码是 %1，不是 UTF-8").arg(encoding));
    return HXVResult::success();
}

} // namespace host
