/*
 * Reads a property from the object's own record, or from its element's when the own value is null,
 * and writes it to the own record whenever that has the field. Property is a view by name that
 * goes back to its Properties for the values.
 */
#include "Properties.h"

#include "Host/store/Expression.h"
#include "Host/store/Values.h"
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

double Properties::doubleValue(QStringView name) const
{
    const bool isTop = sameName(name, u"TopElev");
    if (m_object.objectType() == IHXVEObject::DrawObject && (isTop || sameName(name, u"BottomElev"))) {
        const vtx::CBox3d box = static_cast<IHXVElementDrawObj&>(m_object).shape()->box();
        return isTop ? box.max.z : box.min.z;
    }
    return source(name).getDouble(name);
}

void Properties::write(QStringView name, const QVariant& value, HXVNotifyMode mode)
{
    // The field decides here, not the value as in source(): a null own field is read from the
    // element but written on the object, which from then on shows its own value.
    const HXVDBRecord target = m_object.record().hasField(name) ? m_object.record() : elementRecord();
    if (mode == Notify)
        target.setValue(name, value);
    else
        m_model.notifier().writeQuietly(target, name, value);
}

const vtx::CDBField* Property::field() const
{
    const vtx::CDBTable* table = m_owner.object()->record().table();
    return table ? table->GetField(m_name) : nullptr;
}

QString Property::defaultValue() const
{
    const auto expression = hasDefaultValue() ? Expression::parse(field()->GetDefaultExpr()) : std::nullopt;
    // Each variable reads as a null value here, and an expression that does not parse gives an
    // empty text.
    return expression ? toText(expression->evaluate({[](const QString&) { return QVariant(); }})) : QString();
}

} // namespace host
