/*
 * Keeps the fields and records of tables that can be derived from one another, and searches a
 * table together with its descendants. Inserting a field puts it at the same index throughout the
 * family, so one index serves for records of any table in it. Search() answers from an index built
 * on first use, and Query() narrows its candidates through Search() before it tests the whole
 * filter. A record from NewRecord() stays out of the listings until it is live.
 */
#include "Connection.h"
#include "KSTW_p.h"

namespace vtx {
namespace {

/// Puts the field at the index in the table and in those derived from it. A derived table that has a field
/// of that name already keeps its values.
void insertField(CDBTable& table, const QString& name, FieldType type, int index)
{
    auto& fields = table.d->fields;
    if (const CDBField* own = table.GetField(name)) {
        // Moves the table's own field forward to the index: with fields A B C D, index 1 and the
        // field at 3, the order becomes A D B C. It cannot stand before the index, since those
        // places hold the parent's fields.
        std::rotate(fields.begin() + index, fields.begin() + own->Index(), fields.begin() + own->Index() + 1);
        CDBField::Private& field = *own->d;
        // A column's cell type is fixed when it is made, so the values are converted slot by slot
        // into a new one. The index over the old values is dropped below, and Search() makes
        // another when needed.
        host::Column converted(type);
        for (const CDBRecord& record : table.d->records)
            converted.set(record.slot, host::toFieldValue(field.values.at(record.slot), type));
        field.values = std::move(converted);
        field.type = type;
        field.lookup.reset();
    } else {
        auto field = std::make_unique<CDBField>(std::make_unique<CDBField::Private>(&table, name, type));
        table.d->fieldsByName.emplace(field->Name(), field.get());
        fields.insert(fields.begin() + index, std::move(field));
    }
    // The fields behind the insertion point have moved, and lookups in other tables of the family
    // go by these numbers.
    for (int i = index; i < table.FieldCount(); ++i)
        fields[i]->d->index = i;
    table.d->layoutChanged = true;

    for (CDBTable* child : table.ChildTables())
        insertField(*child, name, type, index);
}

void appendRecords(const CDBTable& table, HXVDBRecords& records)
{
    // What is already in the list is sorted, and so must be this table's own records, so a merge
    // at this point is enough to keep the whole in table order.
    const size_t before = records.size();
    for (CDBRecord& record : table.d->records) {
        if (record.state == CDBRecord::Live)
            records.emplace_back(&record);
    }
    std::inplace_merge(records.begin(), records.begin() + before, records.end(), host::inTableOrder);
}

void appendFamilyRecords(const CDBTable& table, HXVDBRecords& records)
{
    appendRecords(table, records);
    for (const CDBTable* child : table.ChildTables())
        appendFamilyRecords(*child, records);
}

template <class Predicate>
HXVDBRecords filtered(HXVDBRecords records, Predicate keep)
{
    records.erase(std::remove_if(records.begin(), records.end(), std::not_fn(keep)), records.end());
    return records;
}

} // namespace

CDBTable::CDBTable(std::unique_ptr<Private> data)
    : d(std::move(data))
{
}

CDBTable::~CDBTable() = default;

const QString& CDBTable::Name() const
{
    return d->name;
}

int CDBTable::Index() const
{
    return d->index;
}

CDatabase* CDBTable::Database() const
{
    return d->database;
}

CDBTable* CDBTable::ParentTable() const
{
    return d->parent;
}

CDBTable* CDBTable::RootTable()
{
    return d->parent ? d->parent->RootTable() : this;
}

const std::vector<CDBTable*>& CDBTable::ChildTables() const
{
    return d->children;
}

// A table also counts as inheriting from itself.
bool CDBTable::Inherits(QStringView tableName) const
{
    return host::sameName(d->name, tableName) || (d->parent && d->parent->Inherits(tableName));
}

bool CDBTable::IsPropTable() const
{
    return d->isPropTable;
}

int CDBTable::FieldCount() const
{
    return int(d->fields.size());
}

// An index of zero or more takes precedence over the name. An index past the end and an unknown
// name both give null.
CDBField* CDBTable::GetField(FieldKey field) const
{
    if (field.index >= 0)
        return field.index < FieldCount() ? d->fields[field.index].get() : nullptr;
    const auto found = d->fieldsByName.find(field.name);
    return found == d->fieldsByName.end() ? nullptr : found->second;
}

// A field that exists is returned as it is, even if its type differs from the one asked for.
CDBField* CDBTable::AddField(const QString& name, FieldType type)
{
    if (!GetField(name)) {
        insertField(*this, name, type, FieldCount());
        d->database->d->touchCatalogue();
    }
    return GetField(name);
}

int CDBTable::RecordCount() const
{
    int count = d->liveCount;
    for (const CDBTable* child : d->children)
        count += child->RecordCount();
    return count;
}

int CDBTable::InstanceRecordCount() const
{
    return d->liveCount;
}

HXVDBRecords CDBTable::GetAllRecords() const
{
    HXVDBRecords records;
    appendFamilyRecords(*this, records);
    return records;
}

HXVDBRecords CDBTable::GetAllInstanceRecords() const
{
    HXVDBRecords records;
    appendRecords(*this, records);
    return records;
}

HXVDBRecord CDBTable::GetPropRecord()
{
    // front() needs a record to return, so one is added when neither this table nor a derived one
    // has any.
    if (RecordCount() == 0)
        NewRecord().add();
    return GetAllRecords().front();
}

HXVDBRecord CDBTable::Find(FieldKey field, const QVariant& value) const
{
    const HXVDBRecords found = Search(field, value);
    return found.empty() ? HXVDBRecord() : found.front();
}

HXVDBRecord CDBTable::FindByID(qint64 id) const
{
    return Find(host::kIdField, id);
}

HXVDBRecords CDBTable::Search(FieldKey key, const QVariant& value) const
{
    const CDBField* field = GetField(key);
    // Stored values have the field's type, so the wanted one is converted before comparing. An
    // unknown field or a value that comes out null finds nothing, which means that null itself
    // cannot be searched for.
    const QVariant wanted = field ? host::toFieldValue(value, field->Type()) : QVariant();
    if (!wanted.isValid())
        return {};

    const int index = field->Index();
    // The index holds what data() returns, while a null expression shows in value(), so here each
    // record is tested instead.
    if (field->d->nullValue.expression) {
        return filtered(GetAllRecords(), [&](HXVDBRecord record) {
            return host::sameFieldValue(record.value(index), wanted);
        });
    }

    std::unique_ptr<host::FieldIndex>& lookup = field->d->lookup;
    // The first search fills the index with the records of derived tables included; addToIndexes()
    // puts in later values.
    if (!lookup) {
        lookup = std::make_unique<host::FieldIndex>();
        for (const HXVDBRecord record : GetAllRecords())
            lookup->insert(record.data(index), record.address());
    }
    return lookup->find(wanted, index);
}

HXVDBRecords CDBTable::Query(const QString& filter) const
{
    const std::optional<host::Expression> expression = host::Expression::parse(filter);
    if (!expression) {
        qCWarning(host::lcStore) << "Malformed filter on" << d->name << ':' << filter;
        return {};
    }

    // These equalities must hold for the filter to hold, so the first one on a known field can
    // pick the candidates without losing a match. If it asks for ID 5, the rest of the filter is
    // evaluated for records with that ID alone.
    const auto equalities = expression->requiredEqualities();
    const auto indexed = std::find_if(equalities.begin(), equalities.end(),
                                      [this](const auto& equality) { return GetField(equality.variable); });
    HXVDBRecords candidates =
        indexed == equalities.end() ? GetAllRecords() : Search(indexed->variable, indexed->value);
    return filtered(std::move(candidates), [&](HXVDBRecord record) {
        return expression->holds({[record](const QString& name) { return record.value(name); }});
    });
}

HXVDBRecord CDBTable::NewRecord()
{
    // The number comes from a counter of the database, not of the table: if it stands at 7, this
    // record gets ID 7 and the next one 8, in whichever table it is made.
    const HXVDBRecord record = d->appendRecord(this, d->database->d->nextNumber++, CDBRecord::New);
    record.setInt64(host::kIdField, record.address()->number);
    // The ID is set before this loop, so defaults may refer to it. They are evaluated in field
    // order, so a default can build on those before it but not on those after it.
    for (const auto& field : d->fields) {
        if (const auto& initial = field->d->defaultValue.expression)
            record.setValue(field->Index(),
                            initial->evaluate({[record](const QString& name) { return record.data(name); }}));
    }
    return record;
}

void CDBTable::ClearRecord()
{
    // Keeps one batch open around the loop, so that observers see the erasures as a single batch
    // and one flush follows. The loop runs over a list of its own, which erasing does not disturb.
    const host::Connection::Write write(*d->database);
    for (const HXVDBRecord record : GetAllRecords())
        record.erase();
}

void CDBTable::RegisterUpdateRecordObserver(CUpdateRecordObserver* observer)
{
    d->observers.add(observer);
}

void CDBTable::UnregisterUpdateRecordObserver(CUpdateRecordObserver* observer)
{
    d->observers.remove(observer);
}

} // namespace vtx
