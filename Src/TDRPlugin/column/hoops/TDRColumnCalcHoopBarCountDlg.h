#pragma once

#include "host/HXVControls.h"

#include <memory>

class IHXVService;
class IWNZUIService;

namespace Ui {
class TDRColumnCalcHoopBarCountDlg;
}

/// Calculates the hoops of the column elements that the user ticks in the project tree.
class TDRColumnCalcHoopBarCountDlg : public HXVDialog
{
    Q_OBJECT

public:
    TDRColumnCalcHoopBarCountDlg(IHXVService* service, IWNZUIService* uiService, QWidget* parent);
    ~TDRColumnCalcHoopBarCountDlg() override;

public slots:
    void onCalc();

private:
    const std::unique_ptr<Ui::TDRColumnCalcHoopBarCountDlg> ui;
    IHXVService* m_pService;
};
