#include "host/HXVPropInfo.h"

#include "PropertySchemas.h"

#include <typeinfo>

namespace {

template <class Handler>
class Registry
{
public:
    void add(std::unique_ptr<Handler> handler)
    {
        const Handler& added = *handler;
        const auto isTwin = [&](const auto& other) { return typeid(*other) == typeid(added); };
        m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(), isTwin), m_handlers.end());
        m_handlers.push_back(std::move(handler));
    }

    Handler& find(const IHXVProperty& prop)
    {
        const int elementType = prop.owner()->object()->elementType();
        for (const auto& handler : m_handlers) {
            if (handler->acceptTypes().contains(elementType)
                && handler->acceptProps().contains(prop.schema()->name()))
                return *handler;
        }
        return m_plain;
    }

private:
    std::vector<std::unique_ptr<Handler>> m_handlers;
    Handler m_plain;
};

Registry<HXVPropInfoBuilder> s_builders;
Registry<HXVPropInfoWriter> s_writers;

} // namespace

HXVPropInfo HXVPropInfoBuilder::getPropInfo(const HXVPropertyList& props) const
{
    HXVPropInfo info;
    for (int i = 0; i < props.size(); ++i)
        info.value =
            i == 0 ? value(props[i]) : HXVPropInfoManager::builderFor(*props[i]).mergeValue(&info, props[i]);
    return {displayValue(info.value, props)};
}

QString HXVPropInfoBuilder::mergeValue(const HXVPropInfo* info, const HXVPropertyPtr& prop) const
{
    return value(prop) == info->value ? info->value : "?";
}

bool HXVPropInfoWriter::validatePropValue(const HXVPropertyPtr& prop, const QString& value,
                                          QString& error) const
{
    const host::PropertySchema* schema = host::findPropertySchema(prop->schema()->name());
    if (!schema || schema->allows(prop->owner()->object(), value))
        return true;
    error = schema->refusal;
    return false;
}

bool HXVPropInfoWriter::writePropValue(const HXVPropertyPtr& prop, const QString& value, QString& error)
{
    if (!validatePropValue(prop, value, error))
        return false;
    prop->setValue(value.trimmed(), Notify);
    return true;
}

void HXVPropInfoManager::registerPropInfoBuilder(std::unique_ptr<HXVPropInfoBuilder> builder)
{
    s_builders.add(std::move(builder));
}

void HXVPropInfoManager::registerPropInfoWriter(std::unique_ptr<HXVPropInfoWriter> writer)
{
    s_writers.add(std::move(writer));
}

const HXVPropInfoBuilder& HXVPropInfoManager::builderFor(const IHXVProperty& prop)
{
    return s_builders.find(prop);
}

HXVPropInfoWriter& HXVPropInfoManager::writerFor(const IHXVProperty& prop)
{
    return s_writers.find(prop);
}
