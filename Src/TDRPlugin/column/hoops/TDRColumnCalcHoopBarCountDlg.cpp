/*
 * Offers a project tree limited to column elements and, when the user confirms, passes the ids
 * chosen there to the hoop analyzer through calculateHoops and closes as accepted.
 */
#include "TDRColumnCalcHoopBarCountDlg.h"
#include "ui_TDRColumnCalcHoopBarCountDlg.h"

#include "HoopCalculation.h"

TDRColumnCalcHoopBarCountDlg::TDRColumnCalcHoopBarCountDlg(IHXVService* service, IWNZUIService*,
                                                           QWidget* parent)
    : HXVDialog(parent)
    , ui(std::make_unique<Ui::TDRColumnCalcHoopBarCountDlg>())
    , m_pService(service)
{
    ui->setupUi(this);
    ui->treeWidget->init(service, {TElementType::Column});
    connect(ui->confirmBtn, &QPushButton::clicked, this, &TDRColumnCalcHoopBarCountDlg::onCalc);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TDRColumnCalcHoopBarCountDlg::~TDRColumnCalcHoopBarCountDlg() = default;

void TDRColumnCalcHoopBarCountDlg::onCalc()
{
    const std::vector<qint64> ids = ui->treeWidget->getElements();
    // The callback captures the local ids by reference, so it has to run before onCalc returns.
    calculateHoops(
        m_pService, [&](const TDRColumnHoopAnalyzer& analyzer) { return analyzer.calcElement(ids); },
        "计算完成");
    accept();
}
