#pragma once

#include "TDRNumberFrmBase.h"

namespace Ui {
class TDRNegReinforcementNumberFrm;
}

/// Numbers the picked bars over supports that have been calculated: those of slabs or, in the raft context,
/// those of rafts. Equal bars may share a number whatever their names.
class TDRNegReinforcementNumberFrm final : public TDRNumberFrmBase
{
    Q_OBJECT

public:
    TDRNegReinforcementNumberFrm(IHXVService* service, IWNZUIService* uiService, QWidget* parent);
    ~TDRNegReinforcementNumberFrm() override;

private:
    QStringList mergeRules() const override;
    QString pickCommandName() const override;
    int pickMode() const override;
    void narrowPick(HXVPickCallbacks& callbacks) const override;
    void numberPicked(Edos picked) override;
    bool isNumbered(const IHXVElementDrawObj*) const override { return true; }
    void clearPickedNumbers(const Edos& picked) override;
    TDREdoMergeService createMergeService() const override;

    void removeUncalculatedEdos(Edos& edos) const;

    const std::unique_ptr<Ui::TDRNegReinforcementNumberFrm> ui;
};
