#pragma once

#include "TDRNumberFrmBase.h"

class IWNZUIService;

namespace Ui {
class TDRColumnNumberFrm;
}

/// Numbers the picked columns line by line, in one of eight orders.
class TDRColumnNumberFrm final : public TDRNumberFrmBase
{
    Q_OBJECT

public:
    TDRColumnNumberFrm(IHXVService* service, IWNZUIService* uiService, QWidget* parent);
    ~TDRColumnNumberFrm() override;

public slots:
    void onPickUpColumn() { onPickUpEdos(); }
    void onClearColumnNum() { onClearEdosNum(); }
    void onOrderModelChanged(int index);

private:
    void loadSettings() override;
    bool settingsDiffer() const override;
    void storeSettings() override;
    QStringList mergeRules() const override;
    QString pickCommandName() const override { return "TDRCMD_EDIT_COLUMNNUMBEREDIT"; }
    int pickMode() const override { return 12; }
    void numberPicked(Edos picked) override;
    bool isNumbered(const IHXVElementDrawObj* edo) const override { return isColumnElementType(edo); }

    void showOrderPicture(int index);

    const std::unique_ptr<Ui::TDRColumnNumberFrm> ui;
};
