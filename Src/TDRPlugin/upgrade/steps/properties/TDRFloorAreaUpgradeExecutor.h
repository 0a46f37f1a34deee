#pragma once

#include "host/HXVProject.h"

/// The floor area of a construct object came to be computed from its outline.
class TDRFloorAreaUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1203"; }
    bool execUpgrade() override;
};
