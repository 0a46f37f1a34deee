#pragma once

// The project databases: tables that inherit from each other, with typed fields and records in memory.
// Table and field names ignore case.

#include "host/Common.h"

#include <QVariant>

#include <memory>
#include <vector>

class HXVDBRecord;
using HXVDBRecords = std::vector<HXVDBRecord>;

namespace vtx {

class CDatabase;
class CDBTable;
struct CDBRecord;

enum class FieldType { Int = 1, Double = 2, Text = 3, Bool = 4, Stream = 5, Int64 = 14 };

/// Names a field of a table, or gives its index. Only ever an argument: it does not copy the name.
struct FieldKey
{
    FieldKey(int index)
        : index(index)
    {
    }
    FieldKey(QStringView name)
        : name(name)
    {
    }
    FieldKey(const QString& name)
        : name(name)
    {
    }
    template <size_t Size>
    FieldKey(const char16_t (&name)[Size])
        : name(name)
    {
    }

    QStringView name;
    int index = -1;
};

/// A field of one table. A derived table has its own object, at the same index, for each inherited field.
class CDBField
{
public:
    struct Private;
    explicit CDBField(std::unique_ptr<Private> data);
    ~CDBField();

    const QString& Name() const;
    FieldType Type() const;
    int Index() const;
    /// The table whose "ID" this field holds; empty for a plain field.
    const QString& LinkTable() const;
    /// Whether the database gives the values: the record number and "ID".
    bool IsAutoNumber() const { return Index() <= 1; }
    /// Whether records may carry a script for this field. Scripts are stored, never run.
    bool IsScriptField() const;

    /// The value that a new record of this table starts with.
    const QString& GetDefaultExpr() const;
    /// False, and nothing changes, when the expression is malformed.
    bool SetDefaultExpr(const QString& expression);
    /// What the field reads as while it holds no data, computed from the data of the record's other fields.
    const QString& GetNullExpr() const;
    /// Applies to derived tables too. False, and nothing changes, when the expression is malformed.
    bool SetNullExpr(const QString& expression);

    const std::unique_ptr<Private> d;
};

/// Told about each field update in a table or in one derived from it.
class CUpdateRecordObserver
{
public:
    virtual ~CUpdateRecordObserver() = default;
    virtual void BeforeUpdateRecord(CDBTable*, CDBField*, CDBRecord*) {}
    virtual void AfterUpdateRecord(CDBTable*, CDBField*, CDBRecord*) {}
};

/// A table shows its own ("instance") records and those of the tables derived from it, oldest first.
/// Field 0 is the record number "[ZVSRecNo]", field 1 is "ID".
class CDBTable
{
public:
    struct Private;
    explicit CDBTable(std::unique_ptr<Private> data);
    ~CDBTable();

    const QString& Name() const;
    int Index() const;
    CDatabase* Database() const;
    CDBTable* ParentTable() const;
    CDBTable* RootTable();
    const std::vector<CDBTable*>& ChildTables() const;
    /// Whether this is the named table or one derived from it.
    bool Inherits(QStringView tableName) const;
    /// Whether the table is meant to hold a single record.
    bool IsPropTable() const;

    int FieldCount() const;
    /// Null when there is no such field.
    CDBField* GetField(FieldKey field) const;
    /// Adds the field here and to the derived tables; gives the existing field when the name is taken.
    CDBField* AddField(const QString& name, FieldType type);

    int RecordCount() const;
    int InstanceRecordCount() const;
    HXVDBRecords GetAllRecords() const;
    HXVDBRecords GetAllInstanceRecords() const;
    /// The first record, which is added when the table is empty.
    HXVDBRecord GetPropRecord();

    /// The first record whose field equals the value. Indexed.
    HXVDBRecord Find(FieldKey field, const QVariant& value) const;
    HXVDBRecord FindByID(qint64 id) const;
    /// Every record whose field equals the value. Indexed.
    HXVDBRecords Search(FieldKey field, const QVariant& value) const;
    /// The records for which the filter holds, such as `FloorID==3 && SameString(Description, "KZ1")`.
    /// A malformed filter matches nothing.
    HXVDBRecords Query(const QString& filter) const;

    /// A record with a fresh "ID" that is not in the table until HXVDBRecord::add().
    HXVDBRecord NewRecord();
    /// Erases every record, those of derived tables included.
    void ClearRecord();

    void RegisterUpdateRecordObserver(CUpdateRecordObserver* observer);
    void UnregisterUpdateRecordObserver(CUpdateRecordObserver* observer);

    const std::unique_ptr<Private> d;
};

/// Changes reach the file when the outermost edit ends; writes outside an edit follow from the event loop.
/// Destroying a database drops what has not been written yet.
class CDatabase
{
public:
    struct Private;
    /// An empty database without a file.
    CDatabase();
    ~CDatabase();

    /// Null when the file is missing or is no readable database.
    static std::unique_ptr<CDatabase> Open(const QString& path);
    const QString& FileName() const;

    int TableCount() const;
    CDBTable* GetTable(int index) const;
    /// Null when there is no such table.
    CDBTable* GetTable(QStringView name) const;
    /// Gives the existing table when the name is taken.
    CDBTable* AddTable(const QString& name, CDBTable* parent = nullptr);

    void BeginEdit();
    void EndEdit();
    HXVResult Flush();

    const std::unique_ptr<Private> d;
};

} // namespace vtx

/// A handle on a record, good for as long as its database. Numbers and texts convert on reading and writing.
/// A null handle and a missing field read as null and ignore writes.
class HXVDBRecord
{
public:
    HXVDBRecord(vtx::CDBRecord* record = nullptr)
        : m_record(record)
    {
    }

    explicit operator bool() const { return m_record; }
    bool operator==(HXVDBRecord other) const { return m_record == other.m_record; }
    bool operator!=(HXVDBRecord other) const { return m_record != other.m_record; }

    vtx::CDBRecord* address() const { return m_record; }
    /// The record's own table.
    vtx::CDBTable* table() const;
    /// Whether the record is in its table: added, and not erased.
    bool exists() const;
    bool hasField(vtx::FieldKey field) const;
    /// "ID", or -1.
    qint64 id() const;

    /// The stored data, without the field's null expression. Invalid for null.
    QVariant data(vtx::FieldKey field) const;
    QVariant value(vtx::FieldKey field) const;
    bool isDataNull(vtx::FieldKey field) const { return !data(field).isValid(); }
    bool isNull(vtx::FieldKey field) const { return !value(field).isValid(); }
    bool getBool(vtx::FieldKey field, bool whenNull = false) const;
    int getInt(vtx::FieldKey field, int whenNull = 0) const;
    qint64 getInt64(vtx::FieldKey field, qint64 whenNull = 0) const;
    double getDouble(vtx::FieldKey field, double whenNull = 0) const;
    QString getString(vtx::FieldKey field) const;
    QByteArray getStream(vtx::FieldKey field) const;
    QString getScript(vtx::FieldKey field) const;
    /// The record that a link field points to.
    HXVDBRecord masterRecord(vtx::FieldKey linkField) const;

    /// False when there is nothing to write to: no such field, or an erased record.
    bool setValue(vtx::FieldKey field, const QVariant& value) const;
    bool setScript(vtx::FieldKey field, const QString& script) const;
    void setNull(vtx::FieldKey field) const { setValue(field, {}); }
    void setBool(vtx::FieldKey field, bool value) const { setValue(field, value); }
    void setInt(vtx::FieldKey field, int value) const { setValue(field, value); }
    void setInt64(vtx::FieldKey field, qint64 value) const { setValue(field, value); }
    void setDouble(vtx::FieldKey field, double value) const { setValue(field, value); }
    void setString(vtx::FieldKey field, const QString& value) const { setValue(field, value); }
    void setStream(vtx::FieldKey field, const QByteArray& value) const { setValue(field, value); }

    /// Puts a new record into its table, or an erased one back in its old place.
    void add() const;
    /// Records that link to this one are left as they are.
    void erase() const;

private:
    vtx::CDBRecord* m_record;
};

/// Where the log of a database file lies.
QString getKSTWLogFile(const QString& databasePath);

enum class KSTWSetting { CalcPool = 0 };
bool GetKSTWSetting(KSTWSetting setting);
