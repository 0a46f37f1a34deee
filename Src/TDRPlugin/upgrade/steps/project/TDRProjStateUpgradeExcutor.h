#pragma once

#include "host/HXVProject.h"

/// The remembered layer became an element type, and its group is remembered with it.
class TDRProjStateUpgradeExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
