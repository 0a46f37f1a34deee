#pragma once

#include "host/HXVProject.h"

/// Section bars gained their formulas.
class TDRSBEFormulaUpgradeExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
