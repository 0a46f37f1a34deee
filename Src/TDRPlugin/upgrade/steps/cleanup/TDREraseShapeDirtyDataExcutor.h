#pragma once

#include "host/HXVProject.h"

/// Earlier builds left stray shapes behind: without a drawn object, of another type than its element, and
/// texts attached to the shapes of columns.
class TDREraseShapeDirtyDataExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1206"; }
    bool execUpgrade() override;
};
