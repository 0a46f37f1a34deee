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
    QList<IHXVElementDrawObj*> drawObjs(const QSet<int>& elementTypes) const override
    {
        return m_model.drawObjManager()->query(id(), elementTypes);
    }

private:
    IHXVModel& m_model;
    HXVDBRecord m_record;
};

} // namespace host
