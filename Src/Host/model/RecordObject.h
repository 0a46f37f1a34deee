/*
 * Reads the identity, floor and lock from the record at each call, so the object holds no separate
 * copy of them, and offers the record's fields through Properties.
 */
#pragma once

#include "Properties.h"

namespace host {

/// What elements and drawn objects have in common: a record, its properties and its lock.
template <class Interface>
class RecordObject : public Interface
{
public:
    RecordObject(Model& model, HXVDBRecord record)
        : m_model(model)
        , m_record(record)
        , m_properties(model, *this)
    {
    }

    qint64 id() const override { return m_record.id(); }
    qint64 floorId() const override { return m_record.getInt64(u"FloorID", -1); }
    IHXVProperties* properties() override { return &m_properties; }
    HXVDBRecord record() const override { return m_record; }
    bool isDeleted() const override { return !m_record.exists(); }
    bool isLocked() const override { return m_record.getBool(u"Locked"); }
    void setLocked(bool locked) override
    {
        // A lock that stays the same is not written, which spares the store a change.
        if (locked != isLocked())
            m_record.setBool(u"Locked", locked);
    }

protected:
    Model& m_model;
    HXVDBRecord m_record;

private:
    // Holds a reference to this object, and so relies on the object staying in place.
    Properties m_properties;
};

} // namespace host
