#pragma once

#include "host/HXVProject.h"

/// The project's identifier moved from the project information into "DBInfo".
class TDRProjectGUIDUpgradeExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;
};
