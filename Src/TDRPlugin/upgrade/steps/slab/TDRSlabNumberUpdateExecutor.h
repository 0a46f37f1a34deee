#pragma once

#include "host/HXVProject.h"

/// The numbers of slabs moved into the split element number.
class TDRSlabNumberUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1212"; }
    bool execUpgrade() override;
};
