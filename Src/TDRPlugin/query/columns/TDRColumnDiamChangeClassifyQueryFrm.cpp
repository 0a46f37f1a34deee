/*
 * Turns picked straight bars into groups of tiles by diameter change and carries the choices made
 * in the menu back into the bars. A pick reaches onPickResult, loadEdos builds the groups, and the
 * ids kept in m_barIds let onAfterUndoRedo build them again after undo, redo or the refresh
 * button. Property changes take another path: onNotify gathers ids in m_changedIds, and
 * onCalculate updates the tiles concerned before it does the full reload that m_bNeedRefresh may
 * ask for. The bar selection follows the selected tiles and is emptied on a model reset and on
 * closing.
 */
#include "TDRColumnDiamChangeClassifyQueryFrm.h"

#include "TDRColumnDiamChangeListDelegate.h"
#include "TileJoint.h"
#include "ui_TDRColumnDiamChangeClassifyQueryFrm.h"

#include <QMenu>

namespace {

using Operation = TDRColumnStraightBarDiamChangeOperation;
using Self = TDRColumnDiamChangeClassifyQueryFrm;

constexpr int kPickMode = 13;

struct JointEntry
{
    const char* text;
    TRBQJointType type;
};

constexpr JointEntry kJointEntries[] = {
    {"电渣压力焊连接", JointElectroslag},
    {"绑扎连接", JointLap},
    {"直螺纹连接", JointThreaded},
    {"直螺纹正反丝", JointThreadedRightLeft},
    {"直螺纹反正丝", JointThreadedLeftRight},
};

// Also handed to m_barIds.existing, which turns the remembered ids back into bars for a reload.
ITDRColumnStraightBar* findBar(qint64 id)
{
    return TDRColumnStraightBarManager::instance()->find(id);
}

/// The host puts no other kind of tile into its groups.
TDRColumnDiamChangeData* asDiamChange(TDRClassifyItemData* tile)
{
    return static_cast<TDRColumnDiamChangeData*>(tile);
}

/// Those that still exist.
std::vector<ITDRColumnStraightBar*> barsOf(const TDRColumnDiamChangeData* tile)
{
    // The tile holds ids rather than pointers, so the bars are looked up anew on each call.
    std::vector<ITDRColumnStraightBar*> bars;
    for (const qint64 id : tile->m_barIds) {
        if (ITDRColumnStraightBar* bar = findBar(id))
            bars.push_back(bar);
    }
    return bars;
}

void clearBarSelection()
{
    TDRColumnStraightBarSelUpdate()->clear();
}

} // namespace

TDRColumnDiamChangeClassifyQueryFrm::TDRColumnDiamChangeClassifyQueryFrm(IHXVService* service,
                                                                         QWidget* parent)
    : TDRColumnQueryFrmBase(service, parent)
    , ui(std::make_unique<Ui::TDRColumnDiamChangeClassifyQueryFrm>())
{
    ui->setupUi(this);
    setWindowTitle("变径分类查询");

    TDRColumnClassifyWidget* panel = ui->m_pClassifyWidget;
    auto* model = new TDRColumnListModel(this);
    // Comes before the other panel calls and before any reload: it stores the panel that the base
    // class works on.
    setUpQuery(panel, "变径分类", model);
    auto* delegate = new TDRColumnDiamChangeListDelegate(service, this);
    delegate->setService(service);
    panel->setItemDelegate(delegate);
    panel->setSelectEdoFunc(
        [this](const QModelIndex& index, bool select) { selectBarsOfItem(index, select); });
    panel->m_itemRemovedFunc = [this](TDRClassifyItemData* tile) { forgetRemovedBars(tile); };
    // The list is still empty, so there is no index to make current.
    panel->setGroups(&m_groups, -1);

    connect(ui->m_pPickUp, &QPushButton::clicked, this, &Self::onPickUpExecute);
    connect(ui->m_pRefresh, &QPushButton::clicked, this, &Self::onAfterUndoRedo);
    // Undo and redo can change how the bars are classed, so the tiles are built anew from
    // m_barIds.
    connect(HXVCmdLogTool::getInstance(), &HXVCmdLogTool::afterUndoRedo, this, &Self::onAfterUndoRedo);
    // A reset unselects the tiles without a word to the select hook.
    connect(model, &QAbstractItemModel::modelReset, this, clearBarSelection);
}

// Defined here because the header only declares the Ui class, and the unique_ptr needs the
// complete type to delete it.
TDRColumnDiamChangeClassifyQueryFrm::~TDRColumnDiamChangeClassifyQueryFrm() = default;

void TDRColumnDiamChangeClassifyQueryFrm::closeEvent(QCloseEvent* event)
{
    // The bar selection is not part of this window, so it has to be emptied by hand.
    clearBarSelection();
    TDRColumnQueryFrmBase::closeEvent(event);
}

// Loading

void TDRColumnDiamChangeClassifyQueryFrm::onPickUpExecute()
{
    HXVPickCallbacks callbacks;
    callbacks.pickedBars = pickLink().resultCallback(this, &Self::onPickResult);
    startPick("TDRCMD_EDIT_DIAMCHANGSELECT", callbacks, kPickMode);
}

void TDRColumnDiamChangeClassifyQueryFrm::onPickResult(Bars& bars)
{
    // startPick hid the window, so it comes back even when nothing was picked; the old tiles then
    // stay.
    show();
    if (bars.empty())
        return;
    reload(0, [&] { loadEdos(bars); });
    // From now on the refresh button, undo and redo load these bars.
    m_barIds.assign(bars);
}

void TDRColumnDiamChangeClassifyQueryFrm::onAfterUndoRedo()
{
    // The index is read before reload takes the groups from the panel. Bars that no longer exist
    // are left out.
    reload(ui->m_pClassifyWidget->currentIndex(), [this] { loadEdos(m_barIds.existing(findBar)); });
}

// Has to run inside reload, which detaches the panel first; deleteGroups would otherwise free
// tiles that the panel still shows.
void TDRColumnDiamChangeClassifyQueryFrm::loadEdos(const Bars& bars)
{
    deleteGroups();
    // The groups built here belong to this window: the empty ones are deleted at once, the others
    // later by deleteGroups or updateGroupTexts.
    for (TDRClassifyGroupData* group : Operation::buildDataSource(bars, service())) {
        if (group->items().empty())
            delete group;
        else
            m_groups.push_back(group);
    }
    Operation::sortDataSource(m_groups);
    sortTilesByName();
    // No group is empty by now, so updateGroupTexts only writes texts here. Its removal branch
    // would start a reload inside the running one and shift the indexes under this loop.
    for (int index = 0; index < int(m_groups.size()); ++index)
        updateGroupTexts(index);
}

void TDRColumnDiamChangeClassifyQueryFrm::updateGroupTexts(int index)
{
    TDRClassifyGroupData* group = groupAt(index);
    if (!group)
        return;
    if (group->items().empty()) {
        // The group leaves the list and the panel before it is freed. Of three groups, emptying
        // the one at 1 makes the former third current at 1; emptying the one at 2 leaves no such
        // index, and the last group, now 1, becomes current.
        return reload(index, [&] {
            m_groups.erase(m_groups.begin() + index);
            delete group;
        });
    }
    int bars = 0;
    for (TDRClassifyItemData* tile : group->items())
        bars += asDiamChange(tile)->m_barIds.size();
    // Tiles on the left, bars on the right: two tiles with 3 and 2 bars give 2 and 5.
    group->setBottomLeft(QString::number(group->items().size()));
    group->setBottomRight(QString::number(bars));
}

// Without this the next reload would bring back tiles that the user has removed, since it starts
// from m_barIds.
void TDRColumnDiamChangeClassifyQueryFrm::forgetRemovedBars(TDRClassifyItemData* item)
{
    for (const qint64 id : qAsConst(asDiamChange(item)->m_barIds))
        m_barIds.forget(id);
}

void TDRColumnDiamChangeClassifyQueryFrm::selectBarsOfItem(const QModelIndex& index, bool select)
{
    // A tile whose column is gone is passed over, for selecting and unselecting alike.
    if (!edoOfTile(service(), tileAt(index)))
        return;
    const TDRColumnStraightBarSelUpdate selection;
    for (const ITDRColumnStraightBar* bar : barsOf(asDiamChange(tileAt(index)))) {
        if (select)
            selection->add(*bar);
        else
            selection->remove(*bar);
    }
}

// Following the model

void TDRColumnDiamChangeClassifyQueryFrm::onNotify(int event, IHXVProperties* properties, void* payload, bool)
{
    // Only ids are gathered here. The tiles wait for onCalculate, so that several changes to one
    // object in a batch update its tile once.
    static const QStringList kWatched{"Description", "JointType", "DiamDiffMode"};
    const IHXVEObject* changed = changedColumn(event, properties, payload, kWatched);
    if (!changed || changed->isDeleted())
        return;
    if (changed->objectType() == IHXVEObject::DrawObject) {
        m_changedIds << changed->id();
    } else {
        // A column's name is its element's.
        for (const IHXVElementDrawObj* column : static_cast<const IHXVElement*>(changed)->drawObjs())
            m_changedIds << column->id();
    }
}

void TDRColumnDiamChangeClassifyQueryFrm::onCalculate()
{
    if (!m_changedIds.isEmpty())
        updateChangedTiles();
    // The flag is cleared before the reload, so a request raised meanwhile is kept for the next
    // call. Only this reload can move tiles to other groups; the update above leaves them where
    // they are.
    if (std::exchange(m_bNeedRefresh, false))
        onAfterUndoRedo();
}

void TDRColumnDiamChangeClassifyQueryFrm::updateChangedTiles()
{
    // Takes the ids out of the member first, so that those reported during the update are kept for
    // the next call.
    const auto isChanged = [ids = std::exchange(m_changedIds, {})](qint64 id) { return ids.contains(id); };
    const SuspendedPainting suspended(ui->m_pClassifyWidget);
    forEachTile([&](TDRClassifyItemData* item, IHXVElementDrawObj*) {
        TDRColumnDiamChangeData* tile = asDiamChange(item);
        // A tile is concerned when its column or one of its bars is among the changed ids.
        if (isChanged(tile->edoId())
            || std::any_of(tile->m_barIds.cbegin(), tile->m_barIds.cend(), isChanged))
            Operation::updateColumnData(tile, service());
    });
}

// Actions

void TDRColumnDiamChangeClassifyQueryFrm::extendMenu(QMenu& menu)
{
    menu.addSeparator();
    const TDRClassifyGroupData* group = ui->m_pClassifyWidget->currentGroup();
    if (!group)
        return;

    const QModelIndexList selected = ui->m_pClassifyWidget->selectedIndexes();
    // The first selected tile, or row 0 when none is selected, decides which diameter actions are
    // offered.
    const std::vector<double> diameters =
        Operation::getDiamVector(group, selected.isEmpty() ? 0 : selected.first().row());
    // Entry 1 is the diameter on this floor and entry 2 the one above. With 20 and 25 all three
    // actions appear, with 25 and 20 only the capping one, and with an upper value of 0 none of
    // them.
    if (diameters.size() > 2) {
        const double own = diameters[1];
        const double upper = diameters[2];
        if (upper > own) {
            menu.addAction("取上层直径", this, &Self::useUpperFloorDiam);
            menu.addAction("取本层直径", this, &Self::useThisFloorDiam);
        }
        if (upper > 1.0)
            menu.addAction("本层封顶上层插筋", this, &Self::capAndDowelUpper);
    }
    // The joint types are offered whatever the diameters are. The type is captured by value
    // because the action outlives the loop.
    for (const JointEntry& entry : kJointEntries)
        menu.addAction(entry.text, this, [this, type = entry.type] { changeJointType(type); });
}

// The pointers hold only until the next reload, which deletes the tiles.
std::vector<TDRColumnDiamChangeData*> TDRColumnDiamChangeClassifyQueryFrm::selectedTiles() const
{
    std::vector<TDRColumnDiamChangeData*> tiles;
    for (const QModelIndex& index : ui->m_pClassifyWidget->selectedIndexes())
        tiles.push_back(asDiamChange(tileAt(index)));
    return tiles;
}

// A column that is gone counts as unchangeable too, so callers can pass any id.
bool TDRColumnDiamChangeClassifyQueryFrm::isChangeable(qint64 columnId) const
{
    const IHXVElementDrawObj* column = findColumn(columnId);
    return column && !column->isLocked();
}

void TDRColumnDiamChangeClassifyQueryFrm::useUpperFloorDiam()
{
    useFloorDiam(DiamOfUpperFloor,
                 {"撤消 <变径分类> [取上层直径] 的操作", "恢复 <变径分类> [取上层直径] 的操作"});
}

void TDRColumnDiamChangeClassifyQueryFrm::useThisFloorDiam()
{
    useFloorDiam(DiamOfThisFloor,
                 {"撤消 <变径分类> [取本层直径] 的操作", "恢复 <变径分类> [取本层直径] 的操作"});
}

void TDRColumnDiamChangeClassifyQueryFrm::useFloorDiam(TDRDiamDiffMode mode, const UndoTexts& texts)
{
    // Lives to the end of the function and so covers the edits to all selected tiles.
    const OwnChange change(this, texts);
    for (TDRColumnDiamChangeData* tile : selectedTiles())
        Operation::useFloorDiam(tile, mode, service());
}

void TDRColumnDiamChangeClassifyQueryFrm::capAndDowelUpper()
{
    const OwnChange change(
        this, {"撤消 <变径分类> [本层封顶上层插筋] 的操作", "恢复 <变径分类> [本层封顶上层插筋] 的操作"});
    for (TDRColumnDiamChangeData* tile : selectedTiles()) {
        for (const ITDRColumnStraightBar* bar : barsOf(tile)) {
            // A connection is a mark of both its bars, and locked columns keep their marks.
            const ITDRColumnStraightBar* upper = TDRColumnStraightBarCommon::upStraightBar(bar);
            if (!upper || !isChangeable(bar->ownerId()) || !isChangeable(upper->ownerId()))
                continue;
            // The bar above is looked up before this cut, since it is found through the
            // connection.
            bar->disconnectUp();
            bar->setTopBend(true);
            upper->setDowelBar(true);
            // Set within the bar loop, so a tile whose bars were all passed over keeps its
            // picture. Nothing here moves the tile to another group.
            tile->m_bConnectedUp = false;
            tile->setPicFilePath(":/PluginRes/images/DiamColumnTopBend.png");
            tile->setPicTopLeft({});
            tile->setPicBottomLeft({});
        }
    }
}

void TDRColumnDiamChangeClassifyQueryFrm::changeJointType(TRBQJointType type)
{
    const OwnChange change(
        this, {"撤消 <变径分类> [修改搭接方式] 的操作", "恢复 <变径分类> [修改搭接方式] 的操作"});
    for (TDRColumnDiamChangeData* tile : selectedTiles()) {
        const std::optional<TileJoint> joint = jointOfTile(findColumn(tile->edoId()), *tile);
        if (!joint || !isChangeable(tile->edoId()))
            continue;
        // Choosing the default stores JointAsSet instead of the type, so the bar goes on following
        // the default. With JointLap as default, choosing JointThreaded stores JointThreaded,
        // while choosing JointLap stores JointAsSet.
        const bool differs = type != joint->byDefault;
        for (const ITDRColumnStraightBar* bar : barsOf(tile))
            bar->setJointType(differs ? type : JointAsSet);
        // The delegate writes this text again when it next paints the tile.
        tile->setPicBottomLeft(Operation::jointTypeToStr(type, differs));
    }
}
