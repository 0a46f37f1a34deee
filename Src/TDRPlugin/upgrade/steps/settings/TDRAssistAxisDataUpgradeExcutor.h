#pragma once

#include "host/HXVProject.h"

/// The data of an assist axis were rearranged, and gained a flag for axes that refer to an arc grid.
class TDRAssistAxisDataUpgradeExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
