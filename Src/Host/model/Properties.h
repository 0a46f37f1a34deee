#pragma once

#include "host/ZNModel.h"

namespace host {

class Model;

/// The fields of an object's record, and behind them those of its element's.
class Properties final : public IHXVProperties
{
public:
    Properties(Model& model, IHXVEObject& object)
        : m_model(model)
        , m_object(object)
    {
    }

    IHXVEObject* object() const override { return &m_object; }
    bool has(QStringView name) const override;
    std::shared_ptr<IHXVProperty> property(QStringView name) override;

    bool boolValue(QStringView name) const override { return source(name).getBool(name); }
    int intValue(QStringView name) const override { return source(name).getInt(name); }
    /// A drawn object also has "BottomElev" and "TopElev", which are read from its shape.
    double doubleValue(QStringView name) const override;
    QString stringValue(QStringView name) const override { return source(name).getString(name); }

    void setBool(QStringView name, bool value, HXVNotifyMode mode) override { write(name, value, mode); }
    void setInt(QStringView name, int value, HXVNotifyMode mode) override { write(name, value, mode); }
    void setString(QStringView name, const QString& value, HXVNotifyMode mode) override
    {
        write(name, value, mode);
    }
    void reset(QStringView name) override { m_object.record().setNull(name); }

private:
    /// Null for an element itself.
    HXVDBRecord elementRecord() const;
    /// The record that the value is read from.
    HXVDBRecord source(QStringView name) const;
    void write(QStringView name, const QVariant& value, HXVNotifyMode mode);

    Model& m_model;
    IHXVEObject& m_object;
};

/// One property of one object.
class Property final : public IHXVProperty, public IHXVPropertySchema
{
public:
    Property(IHXVProperties& owner, const QString& name)
        : m_owner(owner)
        , m_name(name)
    {
    }

    QString name() const override { return m_name; }
    bool hasDefaultValue() const override { return field() && !field()->GetDefaultExpr().isEmpty(); }
    QString defaultValue() const override;
    QString formula() const override { return field() ? field()->GetNullExpr() : QString(); }

    IHXVProperties* owner() const override { return &m_owner; }
    const IHXVPropertySchema* schema() const override { return this; }
    QString valueText() const override { return m_owner.stringValue(m_name); }
    int intValue() const override { return m_owner.intValue(m_name); }
    void setValue(const QString& text, HXVNotifyMode mode) override { m_owner.setString(m_name, text, mode); }
    void setIntValue(int value, HXVNotifyMode mode) override { m_owner.setInt(m_name, value, mode); }
    void setValueText(const QString& text) override
    {
        setValue(text.isEmpty() ? defaultValue() : text, Notify);
    }
    void resetValue() override { m_owner.reset(m_name); }

private:
    /// Null when only the object's element has it.
    const vtx::CDBField* field() const;

    IHXVProperties& m_owner;
    QString m_name;
};

} // namespace host
