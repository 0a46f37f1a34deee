#pragma once

#include "host/HXVProject.h"

/// Projects made with the builds just before this one still got a single value for the bend of their dowels.
class TDRColumnNonCornerDowelBarBendLengthProjectSettingUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1233"; }
    bool execUpgrade() override;
};
