/*
 * Reads the element types from the schema's own data into a list that lasts for the whole run.
 */
#include "ElementKinds.h"

#include "Host/store/Schema.h"

namespace host {
namespace {

std::vector<ElementKind> readKinds()
{
    // The database is only a temporary source; the kinds copy what they need before it goes.
    vtx::CDatabase info;
    applySchema(info, schemaOf("ModelInfo.ZVS"));
    std::vector<ElementKind> kinds;
    for (const HXVDBRecord type : info.GetTable(u"ElementTypeDict")->GetAllRecords()) {
        const HXVDBRecord subType = info.GetTable(u"ElementSubTypeDict")->Find(u"ElementTypeID", type.id());
        kinds.push_back({int(type.id()), type.getString(u"Description"), type.getInt(u"ContextCode", -1),
                         subType.getString(u"Code")});
    }
    return kinds;
}

} // namespace

const std::vector<ElementKind>& elementKinds()
{
    // Filled on the first call, so later calls cost no reading.
    static const std::vector<ElementKind> kinds = readKinds();
    return kinds;
}

ElementKind elementKind(int elementType)
{
    for (const ElementKind& kind : elementKinds()) {
        if (kind.elementType == elementType)
            return kind;
    }
    // Its type and context code are -1.
    return {};
}

} // namespace host
