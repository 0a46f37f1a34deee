#pragma once

#include "host/HXVProject.h"

/// A column's beam height became a text, so that it can also say "read from the model".
class TDRColumnPropertyBeamHeightUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1191"; }
    bool execUpgrade() override;
};
