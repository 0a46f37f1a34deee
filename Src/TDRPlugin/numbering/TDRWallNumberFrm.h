/*
 * Declares the shear wall window, which leaves the run to its chain base and supplies the
 * commands, a single fixed merge rule and a save that also empties the sub-type information.
 */
#pragma once

#include "TDRChainNumberFrmBase.h"

namespace Ui {
class TDRWallNumberFrm;
}

/// Numbers the picked shear walls.
class TDRWallNumberFrm final : public TDRChainNumberFrmBase
{
    Q_OBJECT

public:
    TDRWallNumberFrm(IHXVService* service, IWNZUIService* uiService, QWidget* parent);
    ~TDRWallNumberFrm() override;

private:
    bool settingsDiffer() const override;
    void storeSettings() override;
    QStringList mergeRules() const override { return {"同名墙纵筋结果相同，同编号"}; }
    QString pickCommandName() const override;
    TDREdoMergeService createMergeService() const override;

    const std::unique_ptr<Ui::TDRWallNumberFrm> ui;
};
