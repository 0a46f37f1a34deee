/*
 * Moves a whole database between memory and one attached SQLite schema, which is addressed by its
 * alias. Reading builds the tables with their records first, then lays field settings, scripts and
 * the counter over them, since each later pass looks up what an earlier one made. Writing goes by
 * the change marks on the database, its tables and its records, and leaves them standing;
 * markWritten clears them afterwards. checkLayout only queries the schema, and refuses a file by
 * returning a failure. SQL errors stay on the connection, so after reading or writing the caller
 * has to ask it for the result.
 */
#include "DatabaseFile.h"

#include "KSTW_p.h"
#include "Schema.h"
#include "Sqlite.h"

#include <QRegularExpression>
#include <QSet>

using vtx::CDatabase;
using vtx::CDBField;
using vtx::CDBRecord;
using vtx::CDBTable;
using vtx::FieldType;

namespace host {
namespace {

// The writer declares it INTEGER PRIMARY KEY, which makes it SQLite's rowid, so a record is
// replaced or deleted directly by its number.
constexpr QStringView kRecordNumberColumn = u"ZVSRecNo";
// Bounds the parent chain that a file can ask for, and with it the recursion in depthOf.
constexpr int kDeepestInheritance = 32;

// One row of the type mapping, which serves both ways: reading searches it by declaration, writing
// by type.
struct SqlType
{
    FieldType type;
    QStringView declaration;
};

// Reading takes the first that the declared type contains, so other people's spellings are understood too.
constexpr SqlType kSqlTypes[] = {
    {FieldType::Int64, u"BIGINT"}, {FieldType::Int64, u"INTEGER"}, {FieldType::Int, u"INT"},
    {FieldType::Bool, u"BOOL"},    {FieldType::Double, u"REAL"},   {FieldType::Double, u"DOUB"},
    {FieldType::Double, u"FLOA"},  {FieldType::Stream, u"BLOB"},   {FieldType::Text, u"TEXT"},
};

FieldType fieldTypeOf(const QString& declaration)
{
    // The order of the rows decides: "BIGINT" and "INTEGER" both contain "INT" and so must stand
    // before it. "SMALLINT" gets as far as INT, and "VARCHAR(20)" matches no row and becomes Text.
    const auto found = std::find_if(std::begin(kSqlTypes), std::end(kSqlTypes), [&](const SqlType& sql) {
        return declaration.contains(sql.declaration, Qt::CaseInsensitive);
    });
    return found == std::end(kSqlTypes) ? FieldType::Text : found->type;
}

// Takes the first row of the type, so Int64 is written as BIGINT and Double as REAL. The search
// result is dereferenced directly, so a new field type needs a row in kSqlTypes before it can be
// written.
QStringView declarationOf(FieldType type)
{
    return std::find_if(std::begin(kSqlTypes), std::end(kSqlTypes),
                        [type](const SqlType& sql) { return sql.type == type; })
        ->declaration;
}

// Only the table name is quoted; the alias goes in as it is and must be a plain identifier.
QString qualified(const CDatabase& database, const QString& table)
{
    return database.d->alias + '.' + sqlName(table);
}

// Counts the table itself: no table gives 0, a root table 1, its child 2.
int depthOf(const CDBTable* table)
{
    return table ? 1 + depthOf(table->ParentTable()) : 0;
}

// Serves a single read: the list of SQL tables and the pool of shared texts are filled on the way
// and go with it.
class Reader
{
public:
    Reader(Sqlite& sqlite, CDatabase& database)
        : m_sqlite(sqlite)
        , m_database(database)
    {
    }

    void read()
    {
        // A virtual table has root page 0 and drops out here. The underscore is escaped because
        // LIKE would otherwise let it stand for any character.
        Statement names(m_sqlite, "SELECT name FROM " + qualified(m_database, "sqlite_master")
                                      + " WHERE type = 'table' AND rootpage > 0 AND name NOT LIKE "
                                        "'sqlite\\_%' ESCAPE '\\' ORDER BY rowid");
        while (names.next())
            m_sqlTables << names.text(0);

        // A parent is listed before its children, so a damaged list cannot form a ring.
        forEachRow("_Tables", "Name, Parent, IsPropTable", [this](const Statement& row) {
            // The parent must already have been read, or GetTable cannot find it. A parent at
            // depth 31 is accepted and puts the child at 32; one at depth 32 is dropped, and the
            // child becomes a root table.
            CDBTable* parent = m_database.GetTable(row.text(1));
            if (CDBTable* table =
                    readTable(row.text(0), depthOf(parent) < kDeepestInheritance ? parent : nullptr))
                table->d->isPropTable = row.value(2).toBool();
        });
        // Picks up the tables that _Tables does not list, as roots. Those already read come by
        // again, and readTable turns them away.
        for (const QString& name : qAsConst(m_sqlTables))
            readTable(name, nullptr);

        // Rows that name an unknown table or field are passed over.
        forEachRow("_Fields", "TableName, FieldName, LinkTable, IsScriptField, DefaultExpr, NullExpr",
                   [this](const Statement& row) {
                       if (const CDBField* field = fieldOf(row)) {
                           field->d->linkTable = row.text(2);
                           field->d->isScriptField = row.value(3).toBool();
                           field->d->defaultValue = row.text(4);
                           field->d->nullValue = row.text(5);
                       }
                   });
        // A script is stored under the slot of its record, so the records must be there first.
        forEachRow("_Scripts", "TableName, FieldName, RecNo, Script",
                   [this](const Statement& row) { readScript(row); });
        forEachRow("_Counter", "LastNumber",
                   [this](const Statement& row) { m_database.d->reserveNumber(row.value(0).toLongLong()); });
    }

private:
    // A table that is not in the file counts as one without rows, so a file without the
    // bookkeeping tables can still be read. The function sees the columns in the order of the list
    // given here.
    void forEachRow(const QString& table, const QString& columns,
                    const std::function<void(const Statement&)>& function)
    {
        if (!m_sqlTables.contains(table))
            return;
        Statement rows(m_sqlite,
                       QStringLiteral("SELECT %1 FROM %2").arg(columns, qualified(m_database, table)));
        while (rows.next())
            function(rows);
    }

    // Expects the table name in column 0 and the field name in column 1, so queries whose rows
    // come here must select these two first.
    const CDBField* fieldOf(const Statement& row) const
    {
        const CDBTable* table = m_database.GetTable(row.text(0));
        return table ? table->GetField(row.text(1)) : nullptr;
    }

    void readScript(const Statement& row)
    {
        const CDBField* field = fieldOf(row);
        if (!field)
            return;
        const std::deque<CDBRecord>& records = field->d->table->d->records;
        const qint64 number = row.value(2).toLongLong();
        // The binary search needs records in ascending number, which the ORDER BY in readTable
        // provides for numbered tables. With records 2, 5 and 9, a script for 5 finds its record;
        // one for 6 lands on 9, fails the equality test below and is dropped.
        const auto found =
            std::partition_point(records.begin(), records.end(),
                                 [number](const CDBRecord& record) { return record.number < number; });
        if (found != records.end() && found->number == number)
            field->d->scripts.set(found->slot, row.text(3));
    }

    CDBTable* readTable(const QString& name, CDBTable* parent)
    {
        // Passes over names with a leading underscore, tables already read, and entries of _Tables
        // that have no SQL table behind them. Case is ignored in the last test because SQLite
        // ignores it in table names.
        if (name.startsWith('_') || m_database.GetTable(name)
            || !m_sqlTables.contains(name, Qt::CaseInsensitive))
            return nullptr;

        CDBTable* table = m_database.AddTable(name, parent);
        std::vector<const CDBField*> fields;
        QStringList columns;
        int keyColumns = 0;
        bool numbered = false;
        // In each row, column 1 is the name, 2 the declared type and 5 the place in the primary
        // key, which is 0 for a column outside it.
        Statement info(m_sqlite,
                       QStringLiteral("PRAGMA %1.table_info(%2)").arg(m_database.d->alias, sqlName(name)));
        while (info.next()) {
            const QString column = info.text(1);
            const bool isKey = info.value(5).toBool();
            keyColumns += isKey;
            if (sameName(column, kRecordNumberColumn)) {
                // Only the exact type INTEGER makes a key column the rowid; a BIGINT key could
                // hold NULL. A column of this name that does not qualify is not read as a field
                // either.
                numbered = isKey && sameName(info.text(2), u"INTEGER");
            } else {
                fields.push_back(table->AddField(column, fieldTypeOf(info.text(2))));
                columns << sqlName(column);
            }
        }
        // In a key of several columns the number alone need not be unique, so it cannot identify a
        // record.
        numbered = numbered && keyColumns == 1;
        // The 1 stands for the record number, which is not in the list of fields. With 4 other
        // columns and a FieldCount of 5 the file has a column for each field; with a FieldCount of
        // 6 it lacks one, and the table is rewritten at its next change.
        table->d->fileHasLayout = numbered && int(fields.size()) + 1 == table->FieldCount();
        // Building the table from the file is no change to it; with the mark left on, write()
        // would make the table anew.
        table->d->layoutChanged = false;

        // The NULL keeps the record number at the index after the last field, so readRecord finds
        // it in the same place in both cases.
        columns << (numbered ? kRecordNumberColumn.toString() : "NULL");
        Statement rows(m_sqlite, QStringLiteral("SELECT %1 FROM %2 %3")
                                     .arg(columns.join(','), qualified(m_database, name),
                                          numbered ? "ORDER BY ZVSRecNo" : ""));
        while (rows.next())
            readRecord(rows, *table, fields);
        return table;
    }

    void readRecord(const Statement& row, CDBTable& table, const std::vector<const CDBField*>& fields)
    {
        const int count = int(fields.size());
        const QVariant storedNumber = row.value(count);
        // A row without a stored number takes the next free one, in the order in which SQLite
        // delivers the rows.
        const qint64 number = storedNumber.isValid() ? storedNumber.toLongLong() : m_database.d->nextNumber;
        CDBRecord* record = table.d->appendRecord(&table, number, CDBRecord::Live);
        ++table.d->liveCount;

        for (int i = 0; i < count; ++i) {
            // NULL is not stored at all, so a column of nothing but NULL keeps an empty value
            // list, and writeRecords can leave it out.
            if (const QVariant value = row.value(i); value.isValid())
                fields[i]->d->values.set(record->slot, shared(toFieldValue(value, fields[i]->Type())));
        }
        // Number and id are reserved on the same counter, and before the next row is read, since
        // an unnumbered row takes its number from there.
        m_database.d->reserveNumber(number);
        m_database.d->reserveNumber(HXVDBRecord(record).id());
    }

    /// Most texts repeat from record to record; equal ones share their characters.
    QVariant shared(const QVariant& value)
    {
        // For a text already in the set, insert() gives the element that is there, so the returned
        // copy refers to the buffer of the first one.
        return value.userType() == QMetaType::QString ? *m_texts.insert(value.toString()) : value;
    }

    Sqlite& m_sqlite;
    CDatabase& m_database;
    // Filled at the start of read(), in the order of the schema; the later steps test against it
    // before they query a table.
    QStringList m_sqlTables;
    QSet<QString> m_texts;
};

// Takes the database as const: the change marks survive a failed write, and the next attempt
// covers the same records again.
class Writer
{
public:
    Writer(Sqlite& sqlite, const CDatabase& database)
        : m_sqlite(sqlite)
        , m_database(database)
    {
    }

    void write()
    {
        // Must exist before the tables are written, as rewriteTable deletes from it and
        // writeScripts prepares statements on it. The key lets REPLACE overwrite the script of one
        // field in one record.
        m_sqlite.execute("CREATE TABLE IF NOT EXISTS " + qualified(m_database, "_Scripts")
                         + " (TableName TEXT, RecNo BIGINT, FieldName TEXT, Script TEXT, PRIMARY KEY "
                           "(TableName, RecNo, FieldName)) WITHOUT ROWID");
        m_sqlite.execute("CREATE TABLE IF NOT EXISTS " + qualified(m_database, "_Counter")
                         + " (LastNumber BIGINT)");
        // Stores the last number given out: with nextNumber at 101 the row holds 100. The fixed
        // rowid makes each save overwrite the same row instead of adding one.
        m_sqlite.execute("REPLACE INTO " + qualified(m_database, "_Counter")
                             + " (rowid, LastNumber) VALUES (1, ?)",
                         {m_database.d->nextNumber - 1});
        if (m_database.d->catalogueChanged)
            writeCatalogue();

        for (const auto& table : m_database.d->tables) {
            // A table whose layout in the file differs, but which has no unwritten records, goes
            // to the other branch with an empty list and stays untouched. It is rewritten once one
            // of its records changes.
            if (table->d->layoutChanged || (!table->d->fileHasLayout && !table->d->unwritten.empty()))
                rewriteTable(*table);
            else
                writeRecords(*table, {table->d->unwritten.begin(), table->d->unwritten.end()});
        }
    }

private:
    /// Makes the table anew, and gives the statement that puts a row into it.
    Statement recreate(const QString& table, const QStringList& columns)
    {
        m_sqlite.execute("DROP TABLE IF EXISTS " + qualified(m_database, table));
        m_sqlite.execute(
            QStringLiteral("CREATE TABLE %1 (%2)").arg(qualified(m_database, table), columns.join(", ")));
        // Prepared only after the table exists. Three columns give "?" and two times ",?"; the
        // list of columns must not be empty.
        return {m_sqlite,
                QStringLiteral("INSERT INTO %1 VALUES (?%2)")
                    .arg(qualified(m_database, table), QStringLiteral(",?").repeated(columns.size() - 1))};
    }

    // The values must come in the order of the placeholders and match them in number.
    static void insert(Statement& statement, const QVariantList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            statement.bind(i, values[i]);
        statement.run();
    }

    void writeCatalogue()
    {
        // Rows follow the table list, and the reader finds a parent only if its row comes before
        // that of the child.
        Statement tables = recreate("_Tables", {"Name TEXT", "Parent TEXT", "IsPropTable BOOL"});
        for (const auto& table : m_database.d->tables)
            insert(tables, {table->Name(), table->ParentTable() ? table->ParentTable()->Name() : QVariant(),
                            table->IsPropTable()});

        Statement fields = recreate("_Fields", {"TableName TEXT", "FieldName TEXT", "LinkTable TEXT",
                                                "IsScriptField BOOL", "DefaultExpr TEXT", "NullExpr TEXT"});
        for (const auto& table : m_database.d->tables) {
            for (const auto& field : table->d->fields) {
                // A field with nothing beyond its name and type needs no row, as the column
                // declaration already tells both. The table was made anew, so a field that has
                // become plain also loses its old row.
                const bool isPlain = field->LinkTable().isEmpty() && !field->IsScriptField()
                                     && field->GetDefaultExpr().isEmpty() && field->GetNullExpr().isEmpty();
                if (!isPlain)
                    insert(fields, {table->Name(), field->Name(), field->LinkTable(), field->IsScriptField(),
                                    field->GetDefaultExpr(), field->GetNullExpr()});
            }
        }
    }

    void rewriteTable(const CDBTable& table)
    {
        QStringList columns{"[ZVSRecNo] INTEGER PRIMARY KEY"};
        for (int i = kIdField; i < table.FieldCount(); ++i)
            columns << QStringLiteral("%1 %2").arg(sqlName(table.GetField(i)->Name()),
                                                   declarationOf(table.GetField(i)->Type()));
        // The statement it returns is dropped, because writeRecords prepares its own with only the
        // columns in use.
        recreate(table.Name(), columns);
        // writeScripts touches only fields that have scripts now, so rows of removed fields would
        // otherwise remain.
        m_sqlite.execute("DELETE FROM " + qualified(m_database, "_Scripts") + " WHERE TableName = ?",
                         {table.Name()});
        // The old rows went with the table, so the records that had not changed must be written as
        // well.
        writeRecords(table, table.GetAllInstanceRecords());
    }

    void writeRecords(const CDBTable& table, const HXVDBRecords& records)
    {
        if (records.empty())
            return;

        // Columns that never held a value are left out: most tables have many, and binding costs.
        QStringList columns{kRecordNumberColumn.toString()};
        // Entry i is the field bound to placeholder i, so this list and the column names must grow
        // together.
        std::vector<int> fields{kRecordNumberField};
        for (int i = kIdField; i < table.FieldCount(); ++i) {
            // REPLACE makes the row anew, so a column left out takes its default, which is NULL in
            // tables that rewriteTable made.
            if (!table.GetField(i)->d->values.isEmpty()) {
                columns << sqlName(table.GetField(i)->Name());
                fields.push_back(i);
            }
        }

        const QString name = qualified(m_database, table.Name());
        Statement replace(
            m_sqlite, QStringLiteral("REPLACE INTO %1 (%2) VALUES (?%3)")
                          .arg(name, columns.join(','), QStringLiteral(",?").repeated(columns.size() - 1)));
        Statement remove(m_sqlite, "DELETE FROM " + name + " WHERE ZVSRecNo = ?");
        for (const HXVDBRecord record : records) {
            if (record.exists()) {
                // Each placeholder is bound for each record, so no value of the record before is
                // carried over.
                for (size_t i = 0; i < fields.size(); ++i)
                    replace.bind(int(i), record.data(fields[i]));
                replace.run();
            } else {
                // A deleted record stays in the unwritten list until it gets here, as its number
                // is needed to remove the row.
                insert(remove, {record.address()->number});
            }
        }
        for (const auto& field : table.d->fields) {
            if (!field->d->scripts.isEmpty())
                writeScripts(*field, records);
        }
    }

    void writeScripts(const CDBField& field, const HXVDBRecords& records)
    {
        const QString scripts = qualified(m_database, "_Scripts");
        Statement replace(m_sqlite, "REPLACE INTO " + scripts
                                        + " (TableName, RecNo, FieldName, Script) VALUES (?, ?, ?, ?)");
        Statement remove(m_sqlite,
                         "DELETE FROM " + scripts + " WHERE TableName = ? AND RecNo = ? AND FieldName = ?");
        for (const HXVDBRecord record : records) {
            // The three parts stand in the order of the first placeholders of both statements; the
            // script is appended as the fourth for REPLACE.
            const QVariantList key{record.table()->Name(), record.address()->number, field.Name()};
            const QString script = record.getScript(field.Index());
            // An empty script is stored as the absence of a row, the same as for a deleted record.
            // Deleting a row that is not there does nothing.
            if (record.exists() && !script.isEmpty())
                insert(replace, key + QVariantList{script});
            else
                insert(remove, key);
        }
    }

    Sqlite& m_sqlite;
    const CDatabase& m_database;
};

/// A table of the store's own, as the writer makes it: the columns that it reads and writes, and its key.
struct Bookkeeping
{
    QString table;
    // In lower case, as the query in checkConstraints lowers the names it finds.
    QStringList columns;
    // In lower case and sorted, because it is compared as a whole with the sorted key of the file.
    QStringList key;
};

/// The writer would fail on each of these tables in another layout, and on a check of any table it writes.
HXVResult checkConstraints(Sqlite& sqlite, const QString& alias, const QSet<QString>& tables)
{
    static const Bookkeeping kBookkeeping[] = {
        {"_Tables", {"name", "parent", "isproptable"}, {}},
        {"_Fields", {"tablename", "fieldname", "linktable", "isscriptfield", "defaultexpr", "nullexpr"}, {}},
        {"_Scripts", {"fieldname", "recno", "script", "tablename"}, {"fieldname", "recno", "tablename"}},
        {"_Counter", {"lastnumber"}, {}},
    };
    for (const Bookkeeping& expected : kBookkeeping) {
        Statement info(sqlite,
                       QStringLiteral("SELECT lower(c.name), c.pk FROM %1.sqlite_master AS m, "
                                      "pragma_table_info(m.name, '%1') AS c WHERE m.type = 'table' AND "
                                      "m.rootpage > 0 AND lower(m.name) = ?")
                           .arg(alias),
                       {expected.table.toLower()});
        QStringList columns;
        QStringList key;
        while (info.next()) {
            columns << info.text(0);
            if (info.value(1).toInt() > 0)
                key << info.text(0);
        }
        key.sort();
        const bool hasColumns = std::all_of(expected.columns.begin(), expected.columns.end(),
                                            [&](const QString& column) { return columns.contains(column); });
        // No columns means that the table is absent, which is fine, since the writer makes it.
        // Additional columns pass, but the key must match exactly: if that of _Scripts lacked
        // FieldName, the script of one field would replace that of another in the same record.
        if (!columns.isEmpty() && (!hasColumns || key != expected.key))
            return HXVResult::failure(QStringLiteral("%1 的结构不是本程序写的").arg(expected.table));
    }

    // Quoted names and texts are no constraint.
    static const QRegularExpression quoted(R"('([^']|'')*'|"([^"]|"")*"|`([^`]|``)*`|\[[^\]]*\])");
    static const QRegularExpression check(R"(\bCHECK\b)", QRegularExpression::CaseInsensitiveOption);
    Statement declarations(sqlite, "SELECT name, sql FROM " + alias
                                       + ".sqlite_master WHERE type = 'table' AND rootpage > 0");
    while (declarations.next()) {
        // The quoted parts give way to a space, so that the words around them do not join. A
        // column named [check] passes, while "a INT CHECK (a > 0)" is refused.
        if (tables.contains(declarations.text(0).toLower())
            && declarations.text(1).replace(quoted, " ").contains(check))
            return HXVResult::failure(QStringLiteral("%1 有检查约束").arg(declarations.text(0)));
    }
    // A query that fails just ends its loop, so only the result of the connection tells whether
    // all rows were looked at.
    return sqlite.takeResult();
}

/// The writer replaces a record by its number; any other key that must be unique would let it delete records.
/// What an index computes, each write stores again, and no bound on the package counts it.
HXVResult checkIndexes(Sqlite& sqlite, const QString& alias, const QSet<QString>& tables)
{
    // A cid of -2 marks an index column that is an expression.
    Statement indexes(
        sqlite, QStringLiteral("SELECT m.name, i.name, i.\"unique\", i.origin, i.partial, EXISTS (SELECT * "
                               "FROM pragma_index_xinfo(i.name, '%1') WHERE cid = -2) FROM "
                               "%1.sqlite_master AS m, pragma_index_list(m.name, '%1') AS i WHERE "
                               "m.type = 'table' AND m.rootpage > 0")
                    .arg(alias));
    while (indexes.next()) {
        if (!tables.contains(indexes.text(0).toLower()))
            continue;
        const QString table = indexes.text(0);
        const QString index = indexes.text(1);
        // If Name had a unique index and row 3 held "A", replacing record 7 with the same name
        // would delete row 3. The index of a primary key is exempt: _Scripts needs its own, and a
        // table with a key other than the record number is rewritten, not replaced into.
        if (indexes.value(2).toBool() && indexes.text(3) != QLatin1String("pk"))
            return HXVResult::failure(QStringLiteral("%1 有唯一索引 %2").arg(table, index));
        if (indexes.value(4).toBool())
            return HXVResult::failure(QStringLiteral("%1 有部分索引 %2").arg(table, index));
        if (indexes.value(5).toBool())
            return HXVResult::failure(QStringLiteral("%1 有表达式索引 %2").arg(table, index));
    }
    return sqlite.takeResult();
}

} // namespace

HXVResult checkLayout(Sqlite& sqlite, const QString& alias, const QString& path)
{
    // The names are compared in lower case throughout, so the set must hold them that way.
    QSet<QString> tables = tablesOf(schemaOf(path));
    tables << "_tables"
           << "_fields"
           << "_scripts"
           << "_counter";
    {
        // Views and virtual tables under other names do not matter here, so only those whose name
        // is in the set lead to a refusal.
        Statement others(sqlite,
                         "SELECT name FROM " + alias
                             + ".sqlite_master WHERE type = 'view' OR (type = 'table' AND rootpage = 0)");
        while (others.next()) {
            if (tables.contains(others.text(0).toLower()))
                return HXVResult::failure(QStringLiteral("%1 不是表").arg(others.text(0)));
        }
    }
    // What SQLite reads back of a default: a number, a text or blob in quotes, or a keyword.
    static const QRegularExpression constant(
        R"(^([+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?|0[xX][0-9A-Fa-f]+|'([^']|'')*'|[xX]'[0-9A-Fa-f]*'|)"
        R"(NULL|TRUE|FALSE|CURRENT_TIME|CURRENT_DATE|CURRENT_TIMESTAMP)$)",
        QRegularExpression::CaseInsensitiveOption);
    Statement columns(sqlite,
                      QStringLiteral("SELECT m.name, c.name, c.dflt_value, c.hidden FROM %1.sqlite_master "
                                     "AS m, pragma_table_xinfo(m.name, '%1') AS c WHERE m.type = 'table' "
                                     "AND m.rootpage > 0 AND (c.hidden > 1 OR c.dflt_value IS NOT NULL)")
                          .arg(alias));
    while (columns.next()) {
        const QString column = columns.text(0) + '.' + columns.text(1);
        // SQLite reports 2 for a virtual generated column and 3 for a stored one.
        if (columns.value(3).toInt() > 1)
            return HXVResult::failure(QStringLiteral("%1 是生成列").arg(column));
        // The default is evaluated for each row that leaves the column out, as writeRecords does
        // with unused columns. -1.5e3, 'it''s' and CURRENT_DATE pass; random() and 1+2 do not.
        if (!constant.match(columns.text(2).trimmed()).hasMatch())
            return HXVResult::failure(QStringLiteral("%1 的默认值不是常量").arg(column));
    }
    if (HXVResult result = sqlite.takeResult(); !result)
        return result;
    if (HXVResult result = checkConstraints(sqlite, alias, tables); !result)
        return result;
    return checkIndexes(sqlite, alias, tables);
}

void readDatabase(Sqlite& sqlite, CDatabase& database)
{
    Reader(sqlite, database).read();
    // Also clears the marks of the database itself, so that a file just read does not count as
    // changed.
    markWritten(database);
}

void writeChanges(Sqlite& sqlite, const CDatabase& database)
{
    Writer(sqlite, database).write();
}

// Call it only once the write is known to have succeeded, since it discards the lists of what was
// still to be written.
void markWritten(CDatabase& database)
{
    for (const auto& table : database.d->tables) {
        CDBTable::Private& state = *table->d;
        // Mirrors the choice in write(): a table that was rewritten now has the layout, and one
        // that was left alone keeps its former state. It must come before the two marks are
        // cleared, because it is worked out from them.
        state.fileHasLayout = state.fileHasLayout || state.layoutChanged || !state.unwritten.empty();
        state.layoutChanged = false;
        for (CDBRecord* record : std::exchange(state.unwritten, {}))
            record->unwritten = false;
    }
    database.d->catalogueChanged = false;
    database.d->hasUnwritten = false;
}

} // namespace host
