#pragma once

#include "host/HXVProject.h"

/// Elements gained records of their section bars.
class TDRSBEUpgradeExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
