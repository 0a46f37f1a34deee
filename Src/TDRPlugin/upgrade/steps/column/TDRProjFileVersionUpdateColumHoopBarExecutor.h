#pragma once

#include "host/HXVProject.h"

/// Column hoops came to be given by their spacing. Texts in the older form get a spacing of 200, and the
/// user is told.
class TDRProjFileVersionUpdateColumHoopBarExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1181"; }
    bool execUpgrade() override;
};
