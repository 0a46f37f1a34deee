#pragma once

#include "PropertySchemas.h"
#include "host/HXVPropInfo.h"
#include "host/HXVService.h"

namespace host {

/// The properties that some drawn objects have in common, through the registered builders and writers.
class PropertySheet
{
public:
    struct Row
    {
        const PropertySchema* schema;
        QString text;
    };

    PropertySheet(IHXVService* service, std::vector<IHXVElementDrawObj*> objects);

    std::vector<Row> rows() const;
    /// One undo step, for the objects and the rest of their chains. When one of them is locked or refuses
    /// the text, none is changed; when one accepts it and then cannot be written, the others still are.
    HXVResult write(const PropertySchema& schema, const QString& text) const;

private:
    std::vector<IHXVElementDrawObj*> wholeChains() const;

    IHXVService* m_service;
    std::vector<IHXVElementDrawObj*> m_objects;
};

/// Registers the host's own builder and writer, for properties that are stored as the index of a choice.
void registerChoiceHandlers();

} // namespace host
