#pragma once

#include "host/HXVService.h"
#include "host/TDRClassifyData.h"

/// What the column windows show of a column's hoop settings.
struct TDRColumnHoopHelper
{
    /// The picture tells whether the column has location counts, node counts, and a lock.
    static QString columnIconPath(IHXVService* service, IHXVElementDrawObj* column);
    /// New tiles for the group's columns, in one group per hoop classification.
    static std::unique_ptr<TDRCalcClassification> createHoopClassification(IHXVService* service,
                                                                           TDRClassifyGroupData* group);
};
