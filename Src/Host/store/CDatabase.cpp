/*
 * Owns the tables of a database and finds them by position or name, while edits and flushes go to
 * a connection that several databases may share. Adding a table or field marks the catalogue as
 * changed, which gets it written with the next flush.
 */
#include "Connection.h"
#include "KSTW_p.h"

namespace host {
Q_LOGGING_CATEGORY(lcStore, "tdr.store")
}

namespace vtx {

void CDatabase::Private::touchCatalogue()
{
    // flush() picks the databases to write by hasUnwritten, so both flags are set before a flush
    // is asked for. During an edit the request does nothing, and the end of the edit writes.
    catalogueChanged = true;
    hasUnwritten = true;
    connection->flushLater();
}

CDatabase::CDatabase()
    : d(std::make_unique<Private>())
{
    d->connection = std::make_shared<host::Connection>();
    d->connection->addDatabase(*this);
}

CDatabase::~CDatabase()
{
    // Must run while the private data are alive, since the alias in them tells whether a file has
    // to be detached.
    d->connection->removeDatabase(*this);
}

std::unique_ptr<CDatabase> CDatabase::Open(const QString& path)
{
    return host::Connection::open(path, host::Connection::Existing);
}

const QString& CDatabase::FileName() const
{
    return d->path;
}

int CDatabase::TableCount() const
{
    return int(d->tables.size());
}

CDBTable* CDatabase::GetTable(int index) const
{
    return index >= 0 && index < TableCount() ? d->tables[index].get() : nullptr;
}

CDBTable* CDatabase::GetTable(QStringView name) const
{
    const auto found = d->tablesByName.find(name);
    return found == d->tablesByName.end() ? nullptr : found->second;
}

CDBTable* CDatabase::AddTable(const QString& name, CDBTable* parent)
{
    // An existing table is returned whatever its parent is.
    if (CDBTable* existing = GetTable(name))
        return existing;

    auto data = std::make_unique<CDBTable::Private>();
    data->database = this;
    data->name = name;
    // Taken before the table goes in, so the third table gets index 2.
    data->index = TableCount();
    data->parent = parent;
    CDBTable* table = d->tables.emplace_back(std::make_unique<CDBTable>(std::move(data))).get();
    d->tablesByName.emplace(table->Name(), table);

    if (!parent) {
        table->AddField(QStringLiteral("[ZVSRecNo]"), FieldType::Int64);
        table->AddField(QStringLiteral("ID"), FieldType::Int64);
        return table;
    }
    parent->d->children.push_back(table);
    // Adding the parent's fields in their order gives them the same indexes here. AddField() sets
    // name and type alone, so describeLike() copies the link and the expressions.
    for (const auto& inherited : parent->d->fields)
        table->AddField(inherited->Name(), inherited->Type())->d->describeLike(*inherited->d);
    return table;
}

void CDatabase::BeginEdit()
{
    d->connection->beginEdit();
}

void CDatabase::EndEdit()
{
    d->connection->endEdit();
}

HXVResult CDatabase::Flush()
{
    return d->connection->flush();
}

} // namespace vtx

QString getKSTWLogFile(const QString& databasePath)
{
    return databasePath + ".log";
}

bool GetKSTWSetting(KSTWSetting setting)
{
    return setting == KSTWSetting::CalcPool;
}
