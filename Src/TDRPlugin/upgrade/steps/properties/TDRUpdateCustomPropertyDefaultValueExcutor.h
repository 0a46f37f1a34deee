#pragma once

#include "host/HXVProject.h"

/// Custom properties got a default group.
class TDRUpdateCustomPropertyDefaultValueExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
