#pragma once

// Groups columns whose storeys agree, so that each group can be calculated with one storey record.

#include "host/TDRCalculator.h"

using StructFloorHeights = std::vector<std::shared_ptr<TDRColumnStructFloorHeight>>;

/// The storey of one column, which is the record's only one.
TDRColumnStructFloorHeight structFloorHeightOf(IHXVElementDrawObj* column);
bool isSameStructFloorHeight(const TDRColumnStructFloorHeight& a, const TDRColumnStructFloorHeight& b);
/// The largest group comes first.
StructFloorHeights groupByStructFloorHeight(const QList<IHXVElementDrawObj*>& columns);

/// A key that the map does not have yet. Different storeys can print alike; the later one gets a suffix.
QString structFloorHeightKey(const TDRColumnStructFloorHeight& record, const TDRFloorHeightMap& taken);
