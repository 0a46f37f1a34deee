#pragma once

#include "Host/store/Expression.h"

#include <QStringList>

class IHXVEObject;

namespace host {

/// A property as the grid offers it.
struct PropertySchema
{
    enum Input { ReadOnly, Typed, Chosen };

    /// Whether the object has the property, and meets its condition.
    bool isShownFor(IHXVEObject* object) const;
    /// Whether the constraint holds with the text as the property's value.
    bool allows(IHXVEObject* object, const QString& text) const;

    QString name;
    QString label;
    Input input = ReadOnly;
    /// What can be chosen; for a typed property, suggestions.
    QStringList choices = {};
    std::optional<Expression> condition = {};
    std::optional<Expression> constraint = {};
    QString refusal = {};
};

/// In the order of the grid's rows.
const std::vector<PropertySchema>& propertySchemas();
/// Null for a property that the grid does not show.
const PropertySchema* findPropertySchema(const QString& name);

} // namespace host
