/*
 * Hosts the hoop count page and feeds it the columns that the user picks in the model. Starting a
 * pick hides the window, and onColumnsPicked shows it again or, when the columns fail the mark
 * check, closes it. Lock changes only set a flag in onNotify, which onCalculate later turns into
 * one signal for the page.
 */
#include "TDRColumnHoopBarCalcFrm.h"
#include "ui_TDRColumnHoopBarCalcFrm.h"

#include "TDRColumnSetLocationHoopBarCountWidget.h"
#include "column/panel/ColumnPick.h"
#include "host/TDRColumnModel.h"

namespace {

using Self = TDRColumnHoopBarCalcFrm;
using Page = TDRColumnSetLocationHoopBarCountWidget;

constexpr QSize kSize(1282, 591);

} // namespace

TDRColumnHoopBarCalcFrm::TDRColumnHoopBarCalcFrm(IHXVService* service, IWNZUIService* uiService,
                                                 QWidget* parent)
    : TDRToolWindow(service, parent)
{
    Ui::TDRColumnHoopBarCalcFrm ui;
    ui.setupUi(this);
    m_pLocationWidget = new Page(service, uiService, this);
    ui.topLayout->addWidget(m_pLocationWidget);
    setUpFrame(kSize, kSize, RefitsToOwnScreen | HoldsHostPanels);

    connect(m_pLocationWidget, &Page::addColumn, this, &Self::onAddColumn);
    connect(this, &Self::edoStateChanged, m_pLocationWidget, &Page::onEdoStateChanged);
    connect(ui.btnSelect, &QPushButton::clicked, this, &Self::onPickUpColumn);

    using namespace HXVListenTo;
    service->model()->listenerManager()->addListener(this, Elements | DrawObjs | Properties);
}

TDRColumnHoopBarCalcFrm::~TDRColumnHoopBarCalcFrm()
{
    // The constructor registered this object with the manager, so it has to be withdrawn before it
    // is destroyed.
    service()->model()->listenerManager()->removeListener(this);
}

void TDRColumnHoopBarCalcFrm::onPickUpColumn()
{
    startColumnPick(service(), pickLink().resultCallback(this, &Self::onColumnsPicked));
    hide();
}

void TDRColumnHoopBarCalcFrm::onAddColumn(bool add)
{
    // Only loadColumns clears this flag, so it outlasts a pick that comes back empty.
    m_bAddColumn = add;
    SelectionUpdate(service())->clear();
    onPickUpColumn();
}

void TDRColumnHoopBarCalcFrm::onColumnsPicked(std::vector<IHXVElementDrawObj*>& edos)
{
    if (edos.empty()) {
        show();
    } else if (TDRColumnCalculateChecker::ColumnAllMarkCheck(edos)) {
        show();
        loadColumns(edos);
    } else {
        close();
    }
}

void TDRColumnHoopBarCalcFrm::loadColumns(const std::vector<IHXVElementDrawObj*>& edos)
{
    for (IHXVElementDrawObj* column : edos)
        m_fillColors.keep(column);
    // Reads and clears the flag in one step, so one add request serves one load and the next load
    // replaces the page's columns again.
    if (std::exchange(m_bAddColumn, false)) {
        m_pLocationWidget->addColumns(edos);
        m_fillColors.restore(service()->model());
    } else {
        m_pLocationWidget->setColumns({edos.begin(), edos.end()});
    }
    SelectionUpdate(service())->clear();
}

void TDRColumnHoopBarCalcFrm::onNotify(int event, IHXVElementDrawObj* edo, void* data, bool)
{
    if (edo && isColumnElementType(edo) && isEdoLockStateChanged(event, data))
        m_bEdoStateChanged = true;
}

void TDRColumnHoopBarCalcFrm::onCalculate()
{
    // Ten columns locked since the last call have set the same flag, so the page refreshes its
    // tiles once, not ten times.
    if (std::exchange(m_bEdoStateChanged, false))
        emit edoStateChanged();
}

void TDRColumnHoopBarCalcFrm::closeEvent(QCloseEvent* event)
{
    // Restoring needs the kept colours, so they are cleared only afterwards.
    m_fillColors.restore(service()->model());
    m_fillColors.clear();
    TDRToolWindow::closeEvent(event);
}
