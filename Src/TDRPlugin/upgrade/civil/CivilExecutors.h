#pragma once

#include "host/HXVProject.h"

/// Turns the cross-slab bars, which the copy has dropped, into negative reinforcement with the same ids.
class TDRTransCVKKBSLJToTDRFJExecutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "CVK 10.0.1.5033"; }
    bool execUpgrade() override { return true; }
    void beforeFillShapeScript(vtx::CDatabase* target, vtx::CDatabase* source) override;
};

/// The civil product's own upgrade steps and then ours, in the order in which they run.
std::vector<std::unique_ptr<HXVUpgradeExecutor>> makeCivilExecutors();
