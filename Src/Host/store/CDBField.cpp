/*
 * Gives access to a field's description and carries changes to the matching fields of derived
 * tables. A field has the same index in its table and in those derived from it, so going down
 * ChildTables() or up ParentTable() needs nothing but that index.
 */
#include "KSTW_p.h"

namespace vtx {

void CDBField::Private::forFamily(const std::function<void(Private&)>& function)
{
    function(*this);
    for (CDBTable* child : table->ChildTables())
        child->GetField(index)->d->forFamily(function);
}

void CDBField::Private::describeLike(const Private& other)
{
    linkTable = other.linkTable;
    isScriptField = other.isScriptField;
    defaultValue = other.defaultValue;
    nullValue = other.nullValue;
}

// A table's index also covers the records of derived tables, so the value goes to each ancestor
// that has the field. With index 5 and a parent of 5 fields, the walk ends after this table.
// Indexes not built yet are skipped, as Search() fills them from the table's records.
void CDBField::Private::addToIndexes(CDBRecord* record) const
{
    for (const CDBTable* owner = table; owner && index < owner->FieldCount(); owner = owner->ParentTable()) {
        if (host::FieldIndex* ownersLookup = owner->d->fields[index]->d->lookup.get())
            ownersLookup->insert(HXVDBRecord(record).data(index), record);
    }
}

CDBField::CDBField(std::unique_ptr<Private> data)
    : d(std::move(data))
{
}

CDBField::~CDBField() = default;

const QString& CDBField::Name() const
{
    return d->name;
}

FieldType CDBField::Type() const
{
    return d->type;
}

int CDBField::Index() const
{
    return d->index;
}

const QString& CDBField::LinkTable() const
{
    return d->linkTable;
}

bool CDBField::IsScriptField() const
{
    return d->isScriptField;
}

const QString& CDBField::GetDefaultExpr() const
{
    return d->defaultValue.text;
}

bool CDBField::SetDefaultExpr(const QString& expression)
{
    const host::Formula formula(expression);
    if (formula.isMalformed())
        return false;
    d->defaultValue = formula;
    d->table->Database()->d->touchCatalogue();
    return true;
}

const QString& CDBField::GetNullExpr() const
{
    return d->nullValue.text;
}

bool CDBField::SetNullExpr(const QString& expression)
{
    const host::Formula formula(expression);
    if (formula.isMalformed())
        return false;
    // Derived tables take the expression too, unlike a default: Search() here covers their records
    // but consults this field's expression alone.
    d->forFamily([&](Private& field) { field.nullValue = formula; });
    d->table->Database()->d->touchCatalogue();
    return true;
}

} // namespace vtx
