#pragma once

#include "host/HXVProject.h"

/// A column's foundation thickness became a text, so that it can also say "read from the model".
class TDRColumnPropertyFoundationThicknessUpdateExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1199"; }
    bool execUpgrade() override;
};
