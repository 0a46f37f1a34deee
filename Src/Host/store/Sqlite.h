#pragma once

#include "host/Common.h"

#include <QVariant>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace host {

/// A table or column name as it is safe to put into SQL.
QString sqlName(const QString& name);

/// An SQLite connection that remembers its first error, so that a run of statements is checked once.
class Sqlite
{
public:
    Sqlite(const QString& path, bool create);

    void execute(const QString& sql, const QVariantList& arguments = {});
    /// The first error since the last call.
    HXVResult takeResult();
    bool hasFailed() const { return !m_result; }

private:
    friend class Statement;
    void check(int code);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
    HXVResult m_result;
};

/// Whether the database of the alias is whole, and in the UTF-8 that this store writes and attaches to. A
/// damaged page, free list or header reads as if nothing were wrong until an edit writes through it, and the
/// file that is then saved is damaged for good. Reads every page once.
HXVResult checkDatabase(Sqlite& sqlite, const QString& alias = "main");

/// A prepared statement. It does nothing once its connection has failed.
class Statement
{
public:
    Statement(Sqlite& sqlite, const QString& sql, const QVariantList& arguments = {});

    /// Parameters count from 0.
    void bind(int parameter, const QVariant& value);
    /// Steps to the next row.
    bool next();
    /// Runs the statement and readies it for new parameters.
    void run();
    QVariant value(int column) const;
    QString text(int column) const { return value(column).toString(); }

private:
    Sqlite& m_sqlite;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle;
};

} // namespace host
