/*
 * The numbering window for columns, which supplies the ordering and the column-specific answers
 * while its grid base class handles the order controls and their settings.
 */
#pragma once

#include "TDRGridNumberFrmBase.h"

namespace Ui {
class TDRColumnNumberFrm;
}

/// Numbers the picked columns line by line, in one of eight orders.
class TDRColumnNumberFrm final : public TDRGridNumberFrmBase
{
    Q_OBJECT

public:
    TDRColumnNumberFrm(IHXVService* service, IWNZUIService* uiService, QWidget* parent);
    // Defined in the source file, because the unique_ptr can only delete the Ui class where that
    // type is complete.
    ~TDRColumnNumberFrm() override;

public slots:
    void onPickUpColumn() { onPickUpEdos(); }
    void onClearColumnNum() { onClearEdosNum(); }

private:
    QStringList mergeRules() const override;
    QString pickCommandName() const override { return "TDRCMD_EDIT_COLUMNNUMBEREDIT"; }
    void numberPicked(Edos picked) override;
    bool isNumbered(const IHXVElementDrawObj* edo) const override { return isColumnElementType(edo); }

    const std::unique_ptr<Ui::TDRColumnNumberFrm> ui;
};
