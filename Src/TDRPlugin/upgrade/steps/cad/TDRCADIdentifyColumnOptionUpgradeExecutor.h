#pragma once

#include "TDRCADIdentifyOptionUpgradeExecutor.h"

/// Constructional columns lost their own code option in the drawing identification: "GZ" became a code of
/// frame columns.
class TDRCADIdentifyColumnOptionUpgradeExecutor final : public TDRCADIdentifyOptionUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1179"; }
    bool execUpgrade() override;

protected:
    void getRemoveOptions(std::set<QString>& removals) const override { removals.insert("构造柱代号:"); }
};
