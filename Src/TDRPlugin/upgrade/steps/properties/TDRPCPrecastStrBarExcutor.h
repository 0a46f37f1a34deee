#pragma once

#include "host/HXVProject.h"

/// The straight bars of precast elements changed from a text to a stream.
class TDRPCPrecastStrBarExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1203"; }
    bool execUpgrade() override;

private:
    bool convertPrecastStrBars(QStringView table);
};
