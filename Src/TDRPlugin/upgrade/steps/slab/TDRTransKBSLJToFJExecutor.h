#pragma once

#include "host/HXVProject.h"

/// Bars across several slabs became negative reinforcement.
class TDRTransKBSLJToFJExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1214"; }
    bool execUpgrade() override { return true; }
    void beforeFillShapeScript(vtx::CDatabase* target, vtx::CDatabase* source) override;
};
