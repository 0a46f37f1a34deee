#include "Properties.h"

#include "Model.h"

namespace host {

HXVDBRecord Properties::elementRecord() const
{
    if (m_object.objectType() != IHXVEObject::DrawObject)
        return {};
    return static_cast<IHXVElementDrawObj&>(m_object).element()->record();
}

HXVDBRecord Properties::source(QStringView name) const
{
    return m_object.record().isNull(name) ? elementRecord() : m_object.record();
}

bool Properties::has(QStringView name) const
{
    return m_object.record().hasField(name) || elementRecord().hasField(name);
}

std::shared_ptr<IHXVProperty> Properties::property(QStringView name)
{
    return has(name) ? std::make_shared<Property>(*this, name.toString()) : nullptr;
}

void Properties::write(QStringView name, const QVariant& value, HXVNotifyMode mode)
{
    const HXVDBRecord target = m_object.record().hasField(name) ? m_object.record() : elementRecord();
    if (mode == Notify)
        target.setValue(name, value);
    else
        m_model.notifier().writeQuietly(target, name, value);
}

} // namespace host
