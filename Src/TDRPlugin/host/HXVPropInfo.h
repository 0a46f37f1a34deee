#pragma once

// How the property grid shows a property of the selected objects, and how it stores what is entered.

#include "host/ZNModel.h"

using HXVPropertyPtr = std::shared_ptr<IHXVProperty>;
using HXVPropertyList = QList<HXVPropertyPtr>;

struct HXVPropInfo
{
    QString value;
};

/// Is asked about the named properties of the given element types.
class HXVPropInfoHandler
{
public:
    HXVPropInfoHandler() = default;
    HXVPropInfoHandler(const QSet<int>& types, const QSet<QString>& props)
        : m_types(types)
        , m_props(props)
    {
    }
    virtual ~HXVPropInfoHandler() = default;

    const QSet<int>& acceptTypes() const { return m_types; }
    const QSet<QString>& acceptProps() const { return m_props; }

private:
    QSet<int> m_types;
    QSet<QString> m_props;
};

class HXVPropInfoBuilder : public HXVPropInfoHandler
{
public:
    using HXVPropInfoHandler::HXVPropInfoHandler;

    /// Merges the values, each through the builder of its own property, into the text that is shown.
    HXVPropInfo getPropInfo(const HXVPropertyList& props) const;

    virtual QString value(const HXVPropertyPtr& prop) const { return prop->valueText(); }
    /// The value of `info` once it covers this property too: "?" when the two differ.
    virtual QString mergeValue(const HXVPropInfo* info, const HXVPropertyPtr& prop) const;
    virtual QString displayValue(const QString& value, const HXVPropertyList& /*props*/) const
    {
        return value;
    }
};

/// An edit validates every property first. Then it calls beforeWriteProp(), writePropValue() for each
/// property, and afterWriteProp(), all inside one undo entry.
class HXVPropInfoWriter : public HXVPropInfoHandler
{
public:
    using HXVPropInfoHandler::HXVPropInfoHandler;

    /// Applies the constraint of the property's schema. A refusal need not give an error text.
    virtual bool validatePropValue(const HXVPropertyPtr& prop, const QString& value, QString& error) const;
    virtual void beforeWriteProp(const HXVPropertyList& /*props*/, const QString& /*value*/) {}
    virtual bool writePropValue(const HXVPropertyPtr& prop, const QString& value, QString& error);
    virtual void afterWriteProp(const HXVPropertyList& /*props*/, const QString& /*value*/) {}
};

/// For the properties of variable sections. This host has none, so it is never asked.
class CVKVariSecPropInfoWriter : public HXVPropInfoWriter
{
public:
    explicit CVKVariSecPropInfoWriter(const QSet<int>& types)
        : HXVPropInfoWriter(types, {})
    {
    }
};

/// Serves every project. A builder or writer takes the place of an earlier one of its class.
struct HXVPropInfoManager
{
    static void registerPropInfoBuilder(std::unique_ptr<HXVPropInfoBuilder> builder);
    static void registerPropInfoWriter(std::unique_ptr<HXVPropInfoWriter> writer);

    /// The plain one when none accepts the property.
    static const HXVPropInfoBuilder& builderFor(const IHXVProperty& prop);
    static HXVPropInfoWriter& writerFor(const IHXVProperty& prop);
};
