#pragma once

// The insides of the database classes, for the store alone.

#include "Column.h"
#include "Expression.h"
#include "FieldIndex.h"
#include "Values.h"

#include <QLoggingCategory>

#include <deque>

namespace host {

class Connection;

Q_DECLARE_LOGGING_CATEGORY(lcStore)

constexpr int kRecordNumberField = 0;
constexpr int kIdField = 1;

/// An expression as it was written, and parsed if it can be.
struct Formula
{
    Formula(const QString& source = {})
        : text(source)
        , expression(Expression::parse(source))
    {
    }
    bool isMalformed() const { return !text.isEmpty() && !expression; }

    QString text;
    std::optional<Expression> expression;
};

} // namespace host

namespace vtx {

/// The place of a record. Its values lie in the fields' columns and stay there when it is erased, so that
/// undo can bring it back and handles never dangle.
struct CDBRecord
{
    enum State : quint8 { New, Live, Erased };

    CDBTable* table;
    qint64 number;
    quint32 slot;
    State state;
    bool unwritten = false;
};

struct CDBField::Private
{
    Private(CDBTable* table, const QString& name, FieldType type)
        : table(table)
        , name(name)
        , type(type)
        , values(type)
    {
    }

    /// Calls the function for this field and its twins in the derived tables.
    void forFamily(const std::function<void(Private&)>& function);
    /// Takes over everything but the name, the type and the values.
    void describeLike(const Private& other);
    /// Tells the indexes of this field, here and in the ancestors, of the record's value.
    void addToIndexes(CDBRecord* record) const;

    CDBTable* table;
    QString name;
    FieldType type;
    int index = 0;
    QString linkTable;
    bool isScriptField = false;
    host::Formula defaultValue;
    host::Formula nullValue;
    host::Column values;
    host::Column scripts{FieldType::Text};
    std::unique_ptr<host::FieldIndex> lookup; ///< built by the first search
};

struct CDBTable::Private
{
    CDBRecord* appendRecord(CDBTable* table, qint64 number, CDBRecord::State state)
    {
        return &records.emplace_back(CDBRecord{table, number, quint32(records.size()), state});
    }

    CDatabase* database = nullptr;
    QString name;
    int index = 0;
    bool isPropTable = false;
    CDBTable* parent = nullptr;
    std::vector<CDBTable*> children;
    std::vector<std::unique_ptr<CDBField>> fields;
    host::NameMap<CDBField> fieldsByName;
    std::deque<CDBRecord> records;
    int liveCount = 0;
    HXVReceiverList<CUpdateRecordObserver> observers;

    std::vector<CDBRecord*> unwritten;
    bool fileHasLayout = false; ///< the SQL table has exactly our columns, so rows can be written singly
    bool layoutChanged = true;
};

struct CDatabase::Private
{
    /// Keeps new records clear of a number that is in use.
    void reserveNumber(qint64 number)
    {
        constexpr qint64 kOutOfReach = qint64(1) << 62;
        if (number >= nextNumber && number < kOutOfReach)
            nextNumber = number + 1;
    }
    /// Notes that the list of tables, or the description of a field, has to be written.
    void touchCatalogue();

    std::shared_ptr<host::Connection> connection;
    QString path;
    QString alias; ///< the file's schema name in SQL
    std::vector<std::unique_ptr<CDBTable>> tables;
    host::NameMap<CDBTable> tablesByName;
    qint64 nextNumber = 1; ///< record number and "ID" of the next new record
    bool catalogueChanged = false;
    bool hasUnwritten = false;
};

} // namespace vtx

namespace host {

inline bool inTableOrder(HXVDBRecord a, HXVDBRecord b)
{
    // Rows added to the file by hand can share a number with a row of another table.
    const vtx::CDBRecord& x = *a.address();
    const vtx::CDBRecord& y = *b.address();
    return x.number != y.number ? x.number < y.number : x.table->d->index < y.table->d->index;
}

} // namespace host
