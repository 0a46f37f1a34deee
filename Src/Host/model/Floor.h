/*
 * Presents a floor record as an object. Values are read from the record on each call and setters
 * write straight to it, so a change made through the record elsewhere shows here at once.
 */
#pragma once

#include "host/ZNModel.h"

namespace host {

class Floor final : public IHXVFloor
{
public:
    Floor(IHXVModel& model, HXVDBRecord record)
        : m_model(model)
        , m_record(record)
    {
    }

    qint64 id() const override { return m_record.id(); }
    QString name() const override { return m_record.getString(u"Description"); }
    double bottomElevation() const override { return m_record.getDouble(u"BottomElev"); }
    double height() const override { return m_record.getDouble(u"Height"); }
    void setName(const QString& name) override { m_record.setString(u"Description", name); }
    HXVFloorValues values() const override;
    void setValues(const HXVFloorValues& values) override;
    // A floor stands for one storey unless its record says otherwise; HXVFloorList multiplies the
    // height by this count.
    int standardCount() const override { return m_record.getInt(u"StandardCount", 1); }
    void setStandardCount(int count) override { m_record.setInt(u"StandardCount", count); }
    // Goes through the model, as the floor keeps no list of its objects.
    QList<IHXVElementDrawObj*> drawObjs(const QSet<int>& elementTypes) const override
    {
        return m_model.drawObjManager()->query(id(), elementTypes);
    }

private:
    IHXVModel& m_model;
    HXVDBRecord m_record;
};

} // namespace host
