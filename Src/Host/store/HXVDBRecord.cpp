/*
 * Reads and changes one record through a light handle: the record knows its table, slot and state,
 * and each field keeps its values in a column by slot. Typed getters go through value(), which
 * falls back on the field's expression where nothing is stored. A record is filled in silently
 * until add() makes it live; from then on changes run inside a Connection::Write, which is told of
 * them. Handles of the same record share its state, so even const methods here change what the
 * others see.
 */
#include "Connection.h"
#include "KSTW_p.h"

using host::Change;
using host::Connection;
using vtx::CDBRecord;
using vtx::FieldKey;
using vtx::FieldType;

namespace {

vtx::CDBField* fieldOf(const CDBRecord* record, FieldKey key)
{
    return record ? record->table->GetField(key) : nullptr;
}

// Nothing for the record number, which data() takes from the record and not from a column, nor for
// an erased record. A record that is not yet added can be written.
vtx::CDBField* writableField(const CDBRecord* record, FieldKey key)
{
    vtx::CDBField* field = fieldOf(record, key);
    return field && field->Index() != host::kRecordNumberField && record->state != CDBRecord::Erased
               ? field
               : nullptr;
}

using UpdateHook = void (vtx::CUpdateRecordObserver::*)(vtx::CDBTable*, vtx::CDBField*, CDBRecord*);

void notifyObservers(UpdateHook hook, vtx::CDBField* field, CDBRecord* record)
{
    // Goes from the record's own table up through its parents, so an observer of a parent hears of
    // it too; it gets the table it observes, but the field of the record's own table.
    for (vtx::CDBTable* table = record->table; table; table = table->ParentTable())
        table->d->observers.forEach([&](auto* observer) { (observer->*hook)(table, field, record); });
}

} // namespace

vtx::CDBTable* HXVDBRecord::table() const
{
    return m_record ? m_record->table : nullptr;
}

bool HXVDBRecord::exists() const
{
    return m_record && m_record->state == CDBRecord::Live;
}

bool HXVDBRecord::hasField(FieldKey field) const
{
    return fieldOf(m_record, field);
}

qint64 HXVDBRecord::id() const
{
    return getInt64(host::kIdField, -1);
}

QVariant HXVDBRecord::data(FieldKey key) const
{
    const vtx::CDBField* field = fieldOf(m_record, key);
    if (!field)
        return {};
    return field->d->index == host::kRecordNumberField ? m_record->number
                                                       : field->d->values.at(m_record->slot);
}

QVariant HXVDBRecord::value(FieldKey key) const
{
    const vtx::CDBField* field = fieldOf(m_record, key);
    if (!field)
        return {};
    const auto& computed = field->d->nullValue.expression;
    // A stored value wins over the expression, which is worked out anew at each read and not
    // stored.
    if (QVariant stored = data(field->d->index); stored.isValid() || !computed)
        return stored;
    // Reading data and not values keeps computed fields from calling each other without end.
    return host::toFieldValue(computed->evaluate({[this](const QString& name) { return data(name); }}),
                              field->Type());
}

bool HXVDBRecord::getBool(FieldKey field, bool whenNull) const
{
    const QVariant flag = host::toFieldValue(value(field), FieldType::Bool);
    // The fallback also serves where the conversion yields no valid value, not only for an empty
    // field.
    return flag.isValid() ? flag.toBool() : whenNull;
}

int HXVDBRecord::getInt(FieldKey field, int whenNull) const
{
    return host::toInt(value(field), whenNull);
}

qint64 HXVDBRecord::getInt64(FieldKey field, qint64 whenNull) const
{
    const QVariant number = host::toFieldValue(value(field), FieldType::Int64);
    return number.isValid() ? number.toLongLong() : whenNull;
}

double HXVDBRecord::getDouble(FieldKey field, double whenNull) const
{
    const QVariant number = host::toFieldValue(value(field), FieldType::Double);
    return number.isValid() ? number.toDouble() : whenNull;
}

QString HXVDBRecord::getString(FieldKey field) const
{
    return host::toText(value(field));
}

QByteArray HXVDBRecord::getStream(FieldKey field) const
{
    return value(field).toByteArray();
}

QString HXVDBRecord::getScript(FieldKey key) const
{
    const vtx::CDBField* field = fieldOf(m_record, key);
    return field ? field->d->scripts.at(m_record->slot).toString() : QString();
}

HXVDBRecord HXVDBRecord::masterRecord(FieldKey linkField) const
{
    const vtx::CDBField* field = fieldOf(m_record, linkField);
    const vtx::CDBTable* master = field ? table()->Database()->GetTable(field->LinkTable()) : nullptr;
    // The link's value is looked up as an id in the linked table; an unknown field or table gives
    // a null record.
    return master ? master->Find(host::kIdField, value(field->Index())) : HXVDBRecord();
}

bool HXVDBRecord::setValue(FieldKey key, const QVariant& value) const
{
    vtx::CDBField* field = writableField(m_record, key);
    if (!field)
        return false;

    vtx::CDatabase& database = *table()->Database();
    const QVariant after = host::toFieldValue(value, field->Type());
    // Done before the test for a live record, so that an id given ahead of add() is reserved as
    // well. A null id passes as 0.
    if (field->Index() == host::kIdField)
        database.d->reserveNumber(after.toLongLong());
    // No observers, indexes or report yet: add() enters all fields in the indexes and reports the
    // record as a whole.
    if (!exists()) {
        field->d->values.set(m_record->slot, after);
        return true;
    }

    const QVariant before = field->d->values.at(m_record->slot);
    // Compared after the conversion to the field's type, so that writing the same value again
    // wakes no observer and reports no change.
    if (host::sameFieldValue(before, after))
        return true;

    // Stays open over both hooks. The first runs while the column still holds the old value, the
    // second once value, indexes and report are done.
    const Connection::Write write(database);
    notifyObservers(&vtx::CUpdateRecordObserver::BeforeUpdateRecord, field, m_record);
    field->d->values.set(m_record->slot, after);
    field->d->addToIndexes(m_record);
    write.report({Change::Value, *this, field, before, after});
    notifyObservers(&vtx::CUpdateRecordObserver::AfterUpdateRecord, field, m_record);
    return true;
}

bool HXVDBRecord::setScript(FieldKey key, const QString& script) const
{
    vtx::CDBField* field = writableField(m_record, key);
    if (!field)
        return false;

    const QString before = getScript(key);
    // An empty script is stored as null, which getScript() gives back as an empty string.
    field->d->scripts.set(m_record->slot, script.isEmpty() ? QVariant() : script);
    if (exists() && before != script)
        Connection::Write(*table()->Database()).report({Change::Script, *this, field, before, script});
    return true;
}

void HXVDBRecord::add() const
{
    // An erased record passes this test too, so add() can bring it back; erase() itself does not
    // clear its columns.
    if (!m_record || exists())
        return;

    const Connection::Write write(*table()->Database());
    m_record->state = CDBRecord::Live;
    ++table()->d->liveCount;
    for (const auto& field : table()->d->fields)
        field->d->addToIndexes(m_record);
    write.report({Change::Added, *this});
}

void HXVDBRecord::erase() const
{
    if (!exists())
        return;

    const Connection::Write write(*table()->Database());
    // Announced while the record is still live, so that observers can read it. If one of them
    // erases it, the second test keeps liveCount from falling twice, say from 5 to 3, for one
    // record.
    write.announceErasure(*this);
    if (!exists()) // an observer was quicker
        return;
    m_record->state = CDBRecord::Erased;
    --table()->d->liveCount;
    write.report({Change::Erased, *this});
}
