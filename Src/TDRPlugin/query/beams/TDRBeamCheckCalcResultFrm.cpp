/*
 * Shows beams of one name grouped by calculation result, with a bar diagram of the chosen tile. A
 * pick ends in a posted event, whose handler shows the window and loads the beams through the base
 * class; the splitter made here then deals them into classes. Changes of group, clicks on tiles
 * and changes of selection all lead to showArrangeDiagram, which picks its tile anew each time and
 * keeps no current beam.
 */
#include "TDRBeamCheckCalcResultFrm.h"

#include "column/panel/TDRCalcResultGroupListDelegate.h"
#include "column/panel/Tiles.h"
#include "common/HostUtils.h"
#include "host/TDRBars.h"
#include "host/TDRBeamBarArrangeDiagram.h"
#include "host/TDRBusinessOper.h"
#include "ui_TDRBeamCheckCalcResultFrm.h"

#include <QMenu>

namespace {

using Self = TDRBeamCheckCalcResultFrm;

constexpr QSize kPreferredSize(1654, 788);
constexpr QSize kMinimumSize(1512, 500);

const auto g_nBeamCheckSelectChangedEventType = QEvent::Type(QEvent::registerEventType());

/// Carries a pick out of its callback, since showing a diagram interrupts the host's command.
struct TDRBeamCheckCalcResultSelectChangedEvent : QEvent
{
    explicit TDRBeamCheckCalcResultSelectChangedEvent(const TDRBeams& beams)
        : QEvent(g_nBeamCheckSelectChangedEventType)
    {
        // Ids are stored instead of pointers, because the event is handled later and an object may
        // have left the model by then.
        edos.assign(beams);
    }

    RememberedIds edos;
};

} // namespace

TDRBeamCheckCalcResultFrm::TDRBeamCheckCalcResultFrm(IHXVService* service, QWidget* parent)
    : TDRBeamCheckFrmBase(
        service, parent,
        {u"BeamCalcResultChecked",
         GroupOrder::ByNumberThenSpans,
         TDRBeamCheckOperation::copyBeamCalcResult,
         {"撤消 [更换梁方向] 的操作", "恢复 [更换梁方向] 的操作"}},
        {"梁计算结果格式刷",
         "正在将计算结果刷到其他梁……",
         "格式刷结果",
         "格式刷成功%1条梁",
         "格式刷成功%1条梁！",
         {"撤消 <梁计算结果校核> [格式刷] 的操作", "恢复 <梁计算结果校核> [格式刷] 的操作"}})
    , ui(std::make_unique<Ui::TDRBeamCheckCalcResultFrm>())
    , m_pProject(GetTDRProjectExtra(service))
    , m_nElementType(beamTypeInContext(service))
{
    ui->setupUi(this);
    setUpFrame(kPreferredSize, kMinimumSize, RefitsOnResize | FollowsPrimaryScreen | HoldsHostPanels);
    if (minimumSize() != kMinimumSize) {
        // On a small screen the diagram gives way, or it would cover the tiles.
        ui->widget->setMinimumSize(0, 0);
        ui->m_pCollapsedItemsView->setMinimumHeight(0);
    }
    m_helper.init(this, ui.get());
    setUpCheck(
        &m_helper, new TDRCalcResultGroupListDelegate(this),
        {ui->pickUpBtn, ui->brushBtn, ui->hintLabel, ui->forceCheckBtn, ui->cancelCheckBtn, ui->refreshBtn});
    m_helper.initDiagramWidget(this);
    m_helper.setSelectionChangedFunc([this] { showArrangeDiagram(); });
    // After the helper's own connection, which switches the tiles to the new group.
    connect(ui->m_pClassifyView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Self::onClassifyItemChanged);
}

// Deleting the form through its unique_ptr needs the complete Ui type, which the ui header
// included above provides.
TDRBeamCheckCalcResultFrm::~TDRBeamCheckCalcResultFrm() = default;

void TDRBeamCheckCalcResultFrm::closeEvent(QCloseEvent* event)
{
    processEventsWithoutInput();
    // Detached before the base class closes the window, so that a selection change during closing
    // no longer reaches showArrangeDiagram.
    m_helper.setSelectionChangedFunc({});
    m_helper.setMenuFunc({});
    TDRBeamCheckFrmBase::closeEvent(event);
}

void TDRBeamCheckCalcResultFrm::onPickResult(const TDRBeams& beams)
{
    // A refused pick brings the window back as an empty one does.
    const bool accepted = TDRBeamModelCommon::beamCheckEmptyCalcResult(beams, m_pProject);
    QCoreApplication::postEvent(this,
                                new TDRBeamCheckCalcResultSelectChangedEvent(accepted ? beams : TDRBeams()));
}

void TDRBeamCheckCalcResultFrm::customEvent(QEvent* event)
{
    // The type was registered at run time for this event alone, which is what makes the
    // static_cast below valid.
    if (event->type() != g_nBeamCheckSelectChangedEventType)
        return;
    show();
    const RememberedIds& picked = static_cast<TDRBeamCheckCalcResultSelectChangedEvent*>(event)->edos;
    loadEdos(picked.existing([this](qint64 id) { return findBeam(id); }));
}

Self::Splitter TDRBeamCheckCalcResultFrm::makeSplitter() const
{
    // The lambda owns the merger and can outlive this call. The results form the inner level under
    // a single outer class, so three different results give one support class with three lists of
    // beams.
    return [merger = TDREdoMergeService(m_pProject, {})](const TDRBeams& beams) {
        return BeamClasses{splitByResult(beams, merger)};
    };
}

// Widens the base class's beams to all their namesakes on the first beam's floor, then keeps the
// objects that have bars. The filter comes before firstOwnersOf, so a beam counts as calculated as
// soon as one object of its chain has bars, even if the first has none.
TDRBeams TDRBeamCheckCalcResultFrm::beamsToRefresh() const
{
    QList<IHXVElementDrawObj*> calculated;
    for (IHXVElementDrawObj* object :
         namesakesOf(TDRBeamCheckFrmBase::beamsToRefresh(), m_nElementType, service())) {
        if (const std::unique_ptr<ITDRBars> bars = m_pProject->GetModelBars(object);
            bars && bars->count() > 0)
            calculated << object;
    }
    return firstOwnersOf(calculated);
}

void TDRBeamCheckCalcResultFrm::extendMenu(QMenu& menu)
{
    menu.addSeparator();
    menu.addAction("切换梁方向", this, &Self::onChangeBeamDirection)->setToolTip("切换后请重新计算梁图元！");
}

// The diagram

void TDRBeamCheckCalcResultFrm::onClassifyItemChanged()
{
    clearStatePictures();
    // A new group behaves as if its first tile had been clicked.
    onBeamItemClicked(ui->m_pItemsView->model()->index(0, 0));
}

void TDRBeamCheckCalcResultFrm::onBeamItemClicked(const QModelIndex& index)
{
    TDRBeamCheckFrmBase::onBeamItemClicked(index);
    showArrangeDiagram();
}

const TDRClassifyItemData* TDRBeamCheckCalcResultFrm::diagramTile() const
{
    const QModelIndexList selected = m_helper.selectedIndexes();
    // Model indexes order by row first, so the topmost selected tile is taken, whatever the order
    // of selection. With nothing selected it is the first tile of the list.
    return tileAt(selected.isEmpty() ? ui->m_pItemsView->model()->index(0, 0)
                                     : *std::min_element(selected.begin(), selected.end()));
}

void TDRBeamCheckCalcResultFrm::showArrangeDiagram()
{
    // A refresh during the window's own pick shows a diagram too, and must not end the pick.
    if (!pickLink().isHeldByPick())
        service()->commandManager()->interruptCommand(IHXVCommandManager::AsIfEscape);

    TDRBeamBarArrangeDiagramWidget* diagram = m_helper.diagramWidget();
    const TDRClassifyItemData* tile = diagramTile();
    // Cleared before any check, so a missing tile, beam or floor, or a beam that cannot be shown
    // on the current floor, leaves an empty diagram and not the previous beam's.
    diagram->clearData();
    // Editing needs a tile whose object is not locked. It is set on each call because the diagram
    // widget is reused from beam to beam.
    diagram->setEditEnable(tile && !m_helper.hasLockEdo({tile->edoId()}));

    IHXVElementDrawObj* beam = tile ? findBeam(tile->edoId()) : nullptr;
    const IHXVFloor* floor = service()->state()->currentFloor();
    if (beam && floor
        && TDRBarArrangeDiagramFactory::findCanShowArrangeDiagramEdo(
            beam, floor->id(), {TElementType::Beam, TElementType::FoundationBeam}))
        diagram->refreshData(beam, false);
}
