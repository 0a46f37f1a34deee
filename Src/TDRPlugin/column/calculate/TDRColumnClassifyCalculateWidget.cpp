/*
 * Calculates the longitudinal bars of picked columns. A pick is reduced to the fully marked
 * columns, which are grouped by storey; two maps hold a group's record and its folders of columns
 * under the same key. Showing a group makes it the current one, rebuilds its folders from the
 * record and passes the chosen columns to the diagram. A calculation changes the model within one
 * undo entry, and the diagram is filled again afterwards. Pointers into the maps are held in
 * several places, so they must be let go before the maps are cleared.
 */
#include "TDRColumnClassifyCalculateWidget.h"
#include "ui_TDRColumnClassifyCalculateWidget.h"

#include "StructFloorHeights.h"
#include "TDRColumnStructFloorHeightItemDrawer.h"
#include "column/panel/ColumnPick.h"
#include "column/panel/TDRColumnDataSort.h"
#include "column/panel/TDRColumnEditClassifyWidget.h"
#include "column/panel/TDRColumnHoopHelper.h"
#include "common/HostUtils.h"
#include "host/HXVCore.h"
#include "host/Log64.h"
#include "host/TDRProgressDialog.h"

#include <QMenu>
#include <QScopeGuard>
#include <QSettings>

namespace {

using Self = TDRColumnClassifyCalculateWidget;

QSettings panelSettings()
{
    return QSettings(HXVAppInfo::gAppInfo()->appDataPath() + "ColumnCalc.ini", QSettings::IniFormat);
}

UndoTexts calculationTexts()
{
    return {"撤销 柱纵筋计算 的操作", "恢复 柱纵筋计算 的操作"};
}

// A QSet has no order, while the std::includes() test after undo and redo needs sorted ids.
std::set<qint64> ordered(const QSet<qint64>& ids)
{
    return {ids.begin(), ids.end()};
}

/// Keeps the diagram from following the model while the window itself is about to fill it.
class PausedBarListener : ScopeGuard
{
public:
    explicit PausedBarListener(TDRColumnBarArrangeDiagramWidget* diagram)
        : m_diagram(diagram)
    {
        m_diagram->disableBar3dListener();
    }
    // Runs on every way out of the scope, so early returns need no call of their own.
    ~PausedBarListener() { m_diagram->enableBar3dListener(); }

private:
    TDRColumnBarArrangeDiagramWidget* m_diagram;
};

} // namespace

TDRColumnClassifyCalculateWidget::TDRColumnClassifyCalculateWidget(IHXVService* service, ITDRProject* project,
                                                                   QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TDRColumnClassifyCalculateWidget>())
    , m_pService(service)
    , m_calculator(&m_floorHeightMap, project)
{
    ui->setupUi(this);
    // The panel leaves the main layout before the collapsible side tab takes it over as its
    // content.
    ui->mainHorizontalLayout->removeWidget(ui->widget_StuctFloorHeight);
    ui->structHeightWidget->setContentWidget(ui->widget_StuctFloorHeight, "结\n构\n层\n高\n分\n类");
    ui->splitter->setStretchFactor(0, 1);
    QListWidget* list = ui->structFloorHeightListWidget;
    list->setItemDelegate(new TDRColumnStructFloorHeightItemDrawer(list));
    connect(list, &QListWidget::itemClicked, this, &Self::onStructFloorHeightItemClicked);
    connect(ui->pickColomuBtn, &QPushButton::clicked, this, &Self::onPickUpColumn);
    setUpClassifyPanel();
    setUpDiagram();

    using namespace HXVListenTo;
    service->model()->listenerManager()->addListener(this, Elements | DrawObjs | Properties);
    initStructFloorHeightList();
    connect(HXVCmdLogTool::getInstance(), &HXVCmdLogTool::afterUndoRedo, this, &Self::refreshUIAfterUndoRedo);
    // Comes last, when both side tabs have their contents.
    loadPanelState();
}

TDRColumnClassifyCalculateWidget::~TDRColumnClassifyCalculateWidget()
{
    // Events are processed below, and none may lead back here.
    m_pickLink.cut();
    HXVCmdLogTool::getInstance()->disconnect(this);
    m_pService->model()->listenerManager()->removeListener(this);
    // The diagram is a child widget, and children are destroyed only after this body and the
    // members, so it is still there to be told.
    m_pDiagramWidget->disableBar3dListener();

    m_fillColors.restore(m_pService->model());
    // The item model and the folder view point into m_classificationMap, which goes with the
    // members while the folder view still exists.
    letGoOfClassification();
    // A command of another name is left running. Pending events are handled while the widget is
    // still whole, after the cuts above have closed the ways back into it.
    if (m_pService->commandManager()->runningCommandName() == "TDRCMD_EDIT_STRAIGHTBARONLYSELECT") {
        m_pService->commandManager()->endRunningCommand();
        processEventsWithoutInput();
    }
}

void TDRColumnClassifyCalculateWidget::setUpClassifyPanel()
{
    auto* panel = m_pEditClassifyWidget = new TDRColumnEditClassifyWidget(this, true);
    panel->setObjectName("editClassifyWidget");
    ui->DirWidget->setContentWidget(panel, "业\n务\n分\n类");
    panel->setItemListModel(&m_columnModel);
    panel->setService(m_pService);
    panel->setTitle("业务分类");
    panel->setLayoutMargins(0, 13, 0);

    panel->setMenuFunc([this](QMenu& menu) { showContext(menu); });
    // showFolderAfterUndoRedo() takes this callback out for a moment and then sets an equal one,
    // so a change here must be made there too.
    panel->setSelectFunc([this](TDRClassifyGroupData* group) { onClassificationSelected(group); });
    panel->setEdosRemovedFunc([this](int) { onUpdateColumnItems(); });
    panel->setSelectionChangedFunc([this] { onCloumnSelectedNotify(); });
    folders()->setEmptyFunc([this] { afterClassficationDeleted(); });
    folders()->setAddColumnFunc([this] { onSelectClassifyColumn(); });
}

void TDRColumnClassifyCalculateWidget::setUpDiagram()
{
    m_pDiagramWidget = new TDRColumnBarArrangeDiagramWidget(m_pService, this);
    m_pDiagramWidget->buildRibbonBar();
    connect(m_pDiagramWidget, &TDRColumnBarArrangeDiagramWidget::onCalc, this, &Self::onCalculateClick);
    // This widget brings the diagram up to date after undo and redo by itself, in
    // refreshUIAfterUndoRedo().
    m_pDiagramWidget->disableNeedRefreshAfterUndoRedo();
    ui->diagramLayout->addWidget(m_pDiagramWidget);
}

void TDRColumnClassifyCalculateWidget::loadPanelState()
{
    const QSettings settings = panelSettings();
    // A value that is missing from the settings reads as false, so both tabs are open at first.
    ui->structHeightWidget->setCollapsed(settings.value("Tab1").toBool());
    ui->DirWidget->setCollapsed(settings.value("Tab2").toBool());
}

void TDRColumnClassifyCalculateWidget::savePanelState() const
{
    QSettings settings = panelSettings();
    settings.setValue("Tab1", ui->structHeightWidget->isCollapsed());
    settings.setValue("Tab2", ui->DirWidget->isCollapsed());
}

// Picking

void TDRColumnClassifyCalculateWidget::onPickUpColumn()
{
    // The result arrives in onColumnsPicked(), which shows the hidden window again. Once
    // m_pickLink is cut, that way back is closed.
    startColumnPick(m_pService, m_pickLink.resultCallback(this, &Self::onColumnsPicked));
    parentWidget()->hide();
    m_pDiagramWidget->hideViewOprForm();
}

void TDRColumnClassifyCalculateWidget::onColumnsPicked(std::vector<IHXVElementDrawObj*>& columns)
{
    // The flag holds for one pick. It is cleared even if nothing was picked, so that the next pick
    // from the button loads new groups instead of adding to a folder.
    const bool adds = std::exchange(m_bAddToClassification, false);
    if (!columns.empty()) {
        {
            // The block ends this edit before the checks run and before anything is grouped.
            const ModelEdit edit(m_pService->model());
            TDRColumnAutoCalcBeamHeight::UpdateBeamHeight(columns);
        }
        // A failed check ends the whole window. The link is cut first, and the return skips the
        // show() at the end.
        if (!TDRColumnCalculateChecker::ColumnCheckAll(columns)) {
            m_pickLink.cut();
            parentWidget()->close();
            return;
        }
        if (adds)
            addToCurrentFolder(columns);
        else
            loadColumns(columns);
    }
    if (adds)
        m_fillColors.restore(m_pService->model());
    // An empty pick comes here as well, and the window returns with its groups as they were.
    parentWidget()->show();
}

void TDRColumnClassifyCalculateWidget::loadColumns(const std::vector<IHXVElementDrawObj*>& columns)
{
    QList<IHXVElementDrawObj*> marked;
    for (IHXVElementDrawObj* column : columns) {
        // Columns that are not fully marked are dropped here. If none is left, the list keeps only
        // its header and no group becomes current.
        if (TDRColumnCommon::judgeColumnMarkedState(column) != EnStraightBarMarkState::FullyMarked)
            continue;
        marked << column;
        m_fillColors.keep(column);
    }
    buildStructFloorHeightGroups(marked);
    clearHostSelection();

    // Row 0 is the header, and the groups come sorted by size, so row 1 is the largest. Without
    // groups, item(1) is null.
    if (QListWidgetItem* largest = ui->structFloorHeightListWidget->item(1)) {
        // Called directly, because selecting a row from code does not emit itemClicked.
        onStructFloorHeightItemClicked(largest);
        largest->setSelected(true);
        ui->structFloorHeightListWidget->setCurrentItem(largest);
    }
}

void TDRColumnClassifyCalculateWidget::onSelectClassifyColumn()
{
    // Set before the pick starts, since onColumnsPicked() decides by it what to do with the
    // columns.
    m_bAddToClassification = true;
    clearHostSelection();
    onPickUpColumn();
}

void TDRColumnClassifyCalculateWidget::addToCurrentFolder(std::vector<IHXVElementDrawObj*> columns)
{
    const QSet<qint64> members = m_pCurClassification ? m_pCurClassification->edoIds() : QSet<qint64>();
    const auto isStranger = [&](const IHXVElementDrawObj* column) { return !members.contains(column->id()); };
    // A folder belongs to one storey group, so picked columns outside the current group are
    // dropped. Without a current group the set is empty and none stays. The list was passed by
    // value, so the caller's own keeps them.
    columns.erase(std::remove_if(columns.begin(), columns.end(), isStranger), columns.end());
    const SuspendedPainting suspended(m_pEditClassifyWidget->itemsView());
    folders()->addColumnsToCurrent(columns);
}

// The floor-height groups

void TDRColumnClassifyCalculateWidget::buildStructFloorHeightGroups(const QList<IHXVElementDrawObj*>& columns)
{
    const ModelReset reset(&m_columnModel);
    // Whatever points into the two maps is let go before they are cleared: the item model and
    // folders, the current group, the diagram, and the list, whose items hold plain pointers to
    // the records.
    letGoOfClassification();
    m_pEditClassifyWidget->resetCurrentIndex();
    m_pCurClassification = nullptr;
    m_curFloorHeight.reset();
    showEmptyDiagram();
    initStructFloorHeightList();
    // The columns come in a list of their own, so afterClassficationDeleted() can pass the ones it
    // has just collected from this map.
    m_classificationMap.clear();
    m_floorHeightMap.clear();

    const TDRColumnDataSort sorter(m_pService);
    for (const auto& record : groupByStructFloorHeight(columns)) {
        // The key is made before the record is inserted, or it would find its own text already
        // taken.
        const QString key = structFloorHeightKey(*record, m_floorHeightMap);
        addStructFloorHeightItem(key, record.get());
        // The list item has only a plain pointer. This shared one keeps the record alive once the
        // loop's temporary vector is gone.
        m_floorHeightMap.insert(key, record);
        // Built in place in the map, where it stays as further groups are added, so that
        // m_pCurClassification can point at it.
        TDRCalcClassification& classification =
            m_classificationMap.try_emplace(key, m_pService).first->second;
        classify(classification, *record);
        for (int i = 0; i < classification.size(); ++i)
            classification.item(i)->sortOn([&](auto* a, auto* b) { return sorter.compareByName(a, b); });
    }
}

void TDRColumnClassifyCalculateWidget::initStructFloorHeightList()
{
    // Row 0 is an empty item that serves as the header, so code that goes over the groups starts
    // at row 1.
    ui->structFloorHeightListWidget->clear();
    ui->structFloorHeightListWidget->addItem(new QListWidgetItem);
}

void TDRColumnClassifyCalculateWidget::addStructFloorHeightItem(const QString& key,
                                                                TDRColumnStructFloorHeight* record)
{
    using namespace FloorHeightRole;
    auto* item = new QListWidgetItem;
    // The display role carries the record's address, by which removeUnclassifiedColumns() finds
    // the row. The key leads from a clicked row to both maps.
    item->setData(Qt::DisplayRole, QVariant::fromValue(record));
    item->setData(Key, key);
    item->setData(FoundationBottomElev, record->foundationBottomElev());
    item->setData(FoundationThickness, record->foundationThickness());
    item->setData(BottomElev, record->bottomElev());
    item->setData(NetHeight, record->netHeight());
    item->setData(BeamHeight, record->beamHeight());
    item->setData(UpperNetHeight, record->upperNetHeight());
    item->setData(UpperBeamHeight, record->upperBeamHeight());
    // The count is a copy taken now, so it has to be set again when columns leave the record.
    item->setData(ColumnCount, int(record->columnInfos().size()));
    ui->structFloorHeightListWidget->addItem(item);
}

void TDRColumnClassifyCalculateWidget::onStructFloorHeightItemClicked(QListWidgetItem* item)
{
    clearHostSelection();
    const QString key = item->data(FloorHeightRole::Key).toString();
    const auto classification = m_classificationMap.find(key);
    // The header has no key and ends here, so a click on it leaves the current group in place.
    // Printed keys contain spaces and cannot be mistaken for an empty one.
    if (classification == m_classificationMap.end())
        return;
    // Both members are set together here and reset together in buildStructFloorHeightGroups().
    // Other methods rely on this: they test one and then use the other.
    m_pCurClassification = &classification->second;
    m_curFloorHeight = m_floorHeightMap.value(key);
    showStructFloorHeight();
}

void TDRColumnClassifyCalculateWidget::showStructFloorHeight()
{
    // Declared before the model reset and thus destroyed after it: the diagram listens again only
    // when the folders are complete.
    const PausedBarListener paused(m_pDiagramWidget);
    const ModelReset reset(&m_columnModel);
    m_pEditClassifyWidget->resetCurrentIndex();
    refillCurrentClassification();
    if (m_pCurClassification->size() == 0)
        showEmptyDiagram();
    else
        showInDiagram(*m_curFloorHeight, ordered(m_pCurClassification->edoIds()));
}

void TDRColumnClassifyCalculateWidget::removeUnclassifiedColumns()
{
    // The group is the shown one. The list's current row may be the header, which was clicked since.
    if (!m_curFloorHeight)
        return;
    const QSet<qint64> classified = m_pCurClassification->edoIds();
    // The record has to follow the folders, because refillCurrentClassification() rebuilds them
    // from it and would bring the removed columns back.
    m_curFloorHeight->removeColumnInfosIf([&](qint64 id) { return !classified.contains(id); });

    QListWidget* list = ui->structFloorHeightListWidget;
    for (int row = 1; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::DisplayRole).value<TDRColumnStructFloorHeight*>()
            == m_curFloorHeight.get())
            list->item(row)->setData(FloorHeightRole::ColumnCount,
                                     int(m_curFloorHeight->columnInfos().size()));
    }
}

QList<IHXVElementDrawObj*> TDRColumnClassifyCalculateWidget::collectClassifiedColumns() const
{
    // Goes through all groups and not just the shown one, since the rebuild that takes this list
    // replaces them all.
    QList<IHXVElementDrawObj*> columns;
    for (const auto& [key, classification] : m_classificationMap) {
        for (int i = 0; i < classification.size(); ++i)
            columns << liveEdosOf(m_pService, classification.item(i));
    }
    return columns;
}

// The folders and their tiles

void TDRColumnClassifyCalculateWidget::letGoOfClassification()
{
    // Called before folders are cleared or destroyed. m_pCurClassification is left as it is,
    // because refillCurrentClassification() goes on to use it.
    m_columnModel.setGroup(nullptr);
    folders()->setCalcClassification(nullptr);
}

void TDRColumnClassifyCalculateWidget::classify(TDRCalcClassification& classification,
                                                const TDRColumnStructFloorHeight& record) const
{
    for (const auto& info : record.columnInfos()) {
        // The record stores ids and no pointers, so a column deleted in the meantime is noticed
        // here and gets no tile.
        IHXVElementDrawObj* column = findColumn(info->edoId);
        if (!column)
            continue;
        // The folder's name is a property of the column, so folders can be thrown away and built
        // again from the model. Columns with the same name share a folder.
        const QString name = column->properties()->stringValue(u"CalcClassification");
        classification.calcCalssificationByName(name, true)
            ->items()
            .push_back(
                innerCreateClassifyItemData(column, TDRColumnHoopHelper::columnIconPath(m_pService, column)));
    }
}

void TDRColumnClassifyCalculateWidget::refillCurrentClassification()
{
    const ModelReset reset(&m_columnModel);
    letGoOfClassification();
    m_pCurClassification->clear();
    // The record's names go in before the columns are classified, and the sync follows when the
    // folders have been made.
    m_pCurClassification->setTempClassificationNames(m_curFloorHeight->classificationNames());
    classify(*m_pCurClassification, *m_curFloorHeight);
    m_pCurClassification->syncClassificationIndexFromTemp();
    folders()->setCalcClassification(m_pCurClassification);
}

void TDRColumnClassifyCalculateWidget::onClassificationSelected(TDRClassifyGroupData* pData)
{
    const PausedBarListener paused(m_pDiagramWidget);
    showDiagramForGroup(pData);
}

void TDRColumnClassifyCalculateWidget::onCloumnSelectedNotify()
{
    const PausedBarListener paused(m_pDiagramWidget);
    const QList<TDRClassifyItemData*> tiles = m_pEditClassifyWidget->selectedItems();
    m_pDiagramWidget->clearData();
    if (tiles.isEmpty() || !m_curFloorHeight)
        return showEmptyDiagram();

    Ids ids;
    for (const TDRClassifyItemData* tile : tiles) {
        // The diagram takes its heights from the current record, so only columns of that record
        // may be shown with it.
        if (m_curFloorHeight->getColumnInfoByEDOId(tile->edoId()))
            ids.insert(tile->edoId());
    }
    showInDiagram(*m_curFloorHeight, ids);
}

void TDRColumnClassifyCalculateWidget::onUpdateColumnItems()
{
    // The record is trimmed before the diagram is filled, so its column infos match the folders by
    // then.
    removeUnclassifiedColumns();
    onClassificationSelected(folders()->currentClassification());
}

void TDRColumnClassifyCalculateWidget::afterClassficationDeleted()
{
    // The columns still in a folder are grouped anew across all storeys. No group is current
    // afterwards, and the diagram is empty until one is clicked.
    buildStructFloorHeightGroups(collectClassifiedColumns());
}

void TDRColumnClassifyCalculateWidget::onNotify(int event, IHXVElementDrawObj* edo, void* payload,
                                                bool replaying)
{
    // Changes replayed by undo or redo are left out, because refreshUIAfterUndoRedo() makes the
    // current tiles anew. Others are only noted here; onCalculate() takes the flag and renews the
    // icons once, however many columns changed.
    if (!replaying && isColumnElementType(edo) && isEdoLockStateChanged(event, payload))
        m_bLockChanged = true;
}

void TDRColumnClassifyCalculateWidget::onCalculate()
{
    if (std::exchange(m_bLockChanged, false))
        onEdoStateChanged();
}

void TDRColumnClassifyCalculateWidget::onEdoStateChanged()
{
    const SuspendedPainting suspended(m_pEditClassifyWidget->itemsView());
    for (int i = 0; i < m_pEditClassifyWidget->classificationCount(); ++i) {
        for (TDRClassifyItemData* tile : folders()->classificationAt(i)->items()) {
            // A tile whose column no longer exists keeps the icon it has.
            if (IHXVElementDrawObj* column = findColumn(tile->edoId()))
                tile->setPicFilePath(TDRColumnHoopHelper::columnIconPath(m_pService, column));
        }
    }
}

void TDRColumnClassifyCalculateWidget::showContext(QMenu& oMenu)
{
    using Diagram = TDRColumnBarArrangeDiagramWidget;
    const TDRColumnArrangeInfo& shown = m_pDiagramWidget->arrangeInfo();
    // Part of the bars can be chosen only while the diagram shows a single column with no such
    // choice made yet.
    const bool canNarrow = shown.edoIds.size() == 1 && shown.partialBars.empty();
    oMenu.addAction("选择局部纵筋（上）", m_pDiagramWidget, &Diagram::selectStraightBarUp)
        ->setEnabled(canNarrow);
    oMenu.addAction("选择局部纵筋（下）", m_pDiagramWidget, &Diagram::selectStraightBarDown)
        ->setEnabled(canNarrow);
    oMenu.addAction("计算选中图元", this, &Self::calcSelectedEDO);

    // The lock and unlock entries are already in the menu and are recognised by their text. If
    // that wording changes, onLockChanged() is no longer connected, and nothing reports it.
    for (const QAction* entry : oMenu.actions()) {
        if (entry->text() == "锁定" || entry->text() == "解锁")
            connect(entry, &QAction::triggered, this, &Self::onLockChanged);
    }
}

void TDRColumnClassifyCalculateWidget::onLockChanged()
{
    // Looks at all columns in the diagram: one that is still locked keeps editing off.
    m_pDiagramWidget->setEditEnable(!hasLockedColumn(m_pDiagramWidget->arrangeInfo().edoIds));
    m_pDiagramWidget->CancelAllCommands();
}

void TDRColumnClassifyCalculateWidget::refreshUIAfterUndoRedo()
{
    m_pDiagramWidget->loadEdoViewOperData();
    // The diagram's view data is reloaded in any case, but without a current group there are no
    // folders to refill.
    if (!m_pCurClassification)
        return;

    // The refresh takes the host's selection, which a running pick gets back.
    const PickedSoFar picked(m_pService);
    // Declared after `picked` and so destroyed before it: the running pick gets its selection back
    // last.
    const SelectionUpdate selection(m_pService);
    refillCurrentClassification();
    // No folder is open although there are some, so the first one is opened. The link is off for
    // this call alone.
    if (m_pEditClassifyWidget->currentIndex() == -1 && m_pCurClassification->size() > 0) {
        m_pEditClassifyWidget->setClassificationSelectLinked(false);
        folders()->selectClassification(0);
        m_pEditClassifyWidget->setClassificationSelectLinked(true);
    }
    showFolderAfterUndoRedo(m_pDiagramWidget->arrangeInfo());
}

/// Opens the current folder again, and selects the tiles that the diagram showed if they are some of its own.
void TDRColumnClassifyCalculateWidget::showFolderAfterUndoRedo(const TDRColumnArrangeInfo& info)
{
    TDRColumnEditClassifyWidget* panel = m_pEditClassifyWidget;
    const TDRClassifyGroupData* group = panel->currentGroup();
    if (!group) {
        // The folder is gone: the first takes its place, if there is one.
        panel->resetCurrentIndex();
        folders()->selectClassification(0);
        return;
    }

    const Ids members = ordered(group->edoIds());
    // Both ranges must be sorted. With members {1, 2, 3}, a shown {1, 3} is a true part and gets
    // its tiles selected again; {1, 2, 3} opens the whole folder; {1, 4} does so too, after the
    // diagram was emptied. An empty set counts as a part and selects no tile.
    const bool inFolder =
        std::includes(members.begin(), members.end(), info.edoIds.begin(), info.edoIds.end());
    if (inFolder && info.edoIds.size() < members.size()) {
        // Without its callback, opening the folder does not first fill the diagram with all of its
        // columns. selectEdos() then narrows the selection to those shown before.
        panel->setSelectFunc({});
        folders()->selectClassification(panel->currentIndex());
        panel->setSelectFunc([this](TDRClassifyGroupData* selected) { onClassificationSelected(selected); });
        panel->selectEdos(findColumns(info.edoIds));
    } else {
        m_pDiagramWidget->refreshData(inFolder ? info : TDRColumnArrangeInfo(), true);
        folders()->selectClassification(panel->currentIndex());
    }
}

// The diagram

void TDRColumnClassifyCalculateWidget::showDiagramForGroup(const TDRClassifyGroupData* group)
{
    // Not the list's selected row, which the arrow keys move without showing its group.
    if (m_curFloorHeight && group)
        showInDiagram(*m_curFloorHeight, ordered(group->edoIds()));
    else
        showEmptyDiagram();
}

void TDRColumnClassifyCalculateWidget::showInDiagram(const TDRColumnStructFloorHeight& record, const Ids& ids)
{
    // A single locked column makes the whole diagram read-only, even if the others are free.
    m_pDiagramWidget->setEditEnable(!hasLockedColumn(ids));
    m_pDiagramWidget->refreshData(makeArrangeInfo(record, ids), false);
}

void TDRColumnClassifyCalculateWidget::showEmptyDiagram()
{
    m_pDiagramWidget->setEditEnable(false);
    m_pDiagramWidget->refreshData({}, false);
}

TDRColumnArrangeInfo
TDRColumnClassifyCalculateWidget::makeArrangeInfo(const TDRColumnStructFloorHeight& record,
                                                  const Ids& ids) const
{
    TDRColumnArrangeInfo info;
    info.foundationThickness = record.foundationThickness();
    info.beamHeight = record.beamHeight();
    info.upperBeamHeight = record.upperBeamHeight();
    info.foundationBottomElev = record.foundationBottomElev();
    info.netHeight = record.netHeight();
    info.upperNetHeight = record.upperNetHeight();
    info.edoIds = ids;

    // The first column that is found, the one with the lowest id, supplies the settings and the
    // floor for the whole set. Without one, the floor fields keep their defaults.
    if (IHXVElementDrawObj* first = findColumns(ids).value(0)) {
        const QString setting =
            TDRColumnCalcSettingService(first).getValueByCalcID(TDRCalcParam::EmbeddedFloors);
        const auto isEmbedded = [&](const IHXVFloor* floor) {
            return floor && TDRCalcSettingItemParse::isFloorEmbedded(setting, floor->id());
        };
        IHXVFloor* current = m_pService->state()->currentFloor();
        const QList<IHXVFloor*> floors = m_pService->model()->floors();
        info.floorId = first->floorId();
        info.isFloorEmbedded = isEmbedded(current);
        // Above the last floor value() gives null, which counts as not embedded. Without the test
        // of `current`, indexOf() would give -1 for null and the first floor would be taken for
        // the upper one.
        info.isUpperFloorEmbedded = current && isEmbedded(floors.value(floors.indexOf(current) + 1));
        info.buildFloorInfo(first);
    }
    return info;
}

bool TDRColumnClassifyCalculateWidget::hasLockedColumn(const Ids& ids) const
{
    const QList<IHXVElementDrawObj*> columns = findColumns(ids);
    // An empty set, or one whose columns are all gone, counts as not locked.
    return std::any_of(columns.begin(), columns.end(), std::mem_fn(&IHXVElementDrawObj::isLocked));
}

// The calculation

void TDRColumnClassifyCalculateWidget::onCalculateClick()
{
    HXVLog4Helper::HXVLogMessage(__FILE__, __LINE__, "TDR_BarArrange_Calc", HXVLog4Helper::Debug,
                                 "mainLogger");
    m_pDiagramWidget->setCalcActionEnabled(false);
    // Turns the action on again at the early return below as well as at the end.
    const auto enableAgain = qScopeGuard([this] { m_pDiagramWidget->setCalcActionEnabled(true); });
    m_pEditClassifyWidget->clearColumnSelection();
    const PausedBarListener paused(m_pDiagramWidget);
    {
        const UndoEntry undo(calculationTexts());
        {
            // The edit ends with this inner block, so updateBarsDock() runs on the finished model
            // but still within the undo entry.
            const ModelEdit edit(m_pService->model());
            m_calculator.doCalculate(this);
        }
        updateBarsDock();
    }
    m_pService->project()->setModified(true);
    // Comes after the edit and the undo entry have been closed, so neither is open while failures
    // are reported.
    m_calculator.reportFailures();

    m_pDiagramWidget->clearData();
    if (!m_pCurClassification || m_pCurClassification->size() == 0)
        return;
    // Shows the open folder if there is one, otherwise all columns of the current group.
    if (const TDRClassifyGroupData* group = m_pEditClassifyWidget->currentGroup())
        showDiagramForGroup(group);
    else
        showInDiagram(*m_curFloorHeight, ordered(m_pCurClassification->edoIds()));
}

void TDRColumnClassifyCalculateWidget::calcSelectedEDO()
{
    if (!m_curFloorHeight)
        return;
    const QList<TDRClassifyItemData*> tiles = m_pEditClassifyWidget->selectedItems();
    // A progress dialog that is already up is used as it is, without a new title or range.
    if (!IsProgressDialogVisible()) {
        InitProgressDialog(g_pMainWindow, "纵筋计算", "正在计算柱纵筋...");
        ShowProgressDialog(tiles.size());
    }

    const PausedBarListener paused(m_pDiagramWidget);
    Ids ids;
    {
        const UndoEntry undo(calculationTexts());
        // Declared after the undo entry, so the edit closes first and lies wholly within it.
        const ModelEdit edit(m_pService->model());
        for (int i = 0; i < tiles.size(); ++i) {
            const IHXVElementDrawObj* column = findColumn(tiles[i]->edoId());
            if (!column)
                continue;
            if (const TDRUpperUnderColumnInfo* info = m_curFloorHeight->getColumnInfoByEDOId(column->id())) {
                // A locked column is not calculated, but its id still joins the set. It is shown
                // with the others and makes the diagram read-only.
                if (!column->isLocked())
                    m_calculator.calculateEDO(*info, *m_curFloorHeight);
                ids.insert(column->id());
            }
            UpdateProgressDialog(i + 1);
        }
        m_pService->project()->setModified(true);
    }

    // Runs after the block has closed the edit, so the diagram reads the calculated bars.
    m_pDiagramWidget->clearData();
    showInDiagram(*m_curFloorHeight, ids);
    if (IsProgressDialogVisible())
        FinishedProgressDialog("柱纵筋计算完成");
    m_calculator.reportFailures();
}

IHXVElementDrawObj* TDRColumnClassifyCalculateWidget::findColumn(qint64 id) const
{
    // Callers take null to mean that the column no longer exists, and skip it.
    return m_pService->model()->drawObjManager()->findById(id);
}

QList<IHXVElementDrawObj*> TDRColumnClassifyCalculateWidget::findColumns(const Ids& ids) const
{
    // The columns follow the order of the ids. Ids that are not found are left out, so the list
    // can be shorter than the set or empty.
    QList<IHXVElementDrawObj*> columns;
    for (const qint64 id : ids) {
        if (IHXVElementDrawObj* column = findColumn(id))
            columns << column;
    }
    return columns;
}

TDRColumnCalcClassficationWidget* TDRColumnClassifyCalculateWidget::folders() const
{
    // The folder view belongs to the panel, so this works only once setUpClassifyPanel() has
    // created the panel.
    return m_pEditClassifyWidget->calcClassificationWidget();
}

void TDRColumnClassifyCalculateWidget::clearHostSelection()
{
    // The temporary lives for this statement only, so the selection update is over when the method
    // returns.
    SelectionUpdate(m_pService)->clear();
}
