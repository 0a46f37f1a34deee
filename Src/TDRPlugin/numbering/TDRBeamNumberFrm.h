#pragma once

#include "TDRChainNumberFrmBase.h"

namespace Ui {
class TDRBeamNumberFrm;
}

/// Numbers the picked beams, or foundation beams, of the chosen direction and sub-types.
class TDRBeamNumberFrm final : public TDRChainNumberFrmBase
{
    Q_OBJECT

public:
    TDRBeamNumberFrm(IHXVService* service, IWNZUIService* uiService, QWidget* parent, int elementType);
    ~TDRBeamNumberFrm() override;

private:
    void loadSettings() override;
    bool settingsDiffer() const override;
    void storeSettings() override;
    QStringList mergeRules() const override;
    QString pickCommandName() const override;
    void narrowPick(HXVPickCallbacks& callbacks) const override;

    bool isFoundation() const { return elementType() == TElementType::FoundationBeam; }
    /// Those that count for the window's kind of beam.
    QList<QCheckBox*> subTypeBoxes() const;
    QString subTypeText() const;
    int subTypeMask() const;
    std::function<int()> subTypeMaskCallback() const;

    const std::unique_ptr<Ui::TDRBeamNumberFrm> ui;
};
