#pragma once

#include <QString>

#include <vector>

namespace host {

/// An element type as "ModelInfo.ZVS" describes it.
struct ElementKind
{
    int elementType = -1;
    QString name;
    int contextCode = -1; ///< -1 for a type that the workbench does not list
    QString tableStem;    ///< with "Element" or "Edo" after it, the tables that new objects go into
};

const std::vector<ElementKind>& elementKinds();

/// An empty kind for an unknown type.
ElementKind elementKind(int elementType);

} // namespace host
