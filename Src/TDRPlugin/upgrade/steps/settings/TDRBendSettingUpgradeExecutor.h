#pragma once

#include "host/HXVProject.h"

/// Each project got bend settings of its own, from the dictionary.
class TDRBendSettingUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
