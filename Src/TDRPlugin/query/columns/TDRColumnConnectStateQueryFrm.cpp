/*
 * Sorts the picked columns by how their bars connect on this storey and lets the user copy one
 * column's bar marks to others. loadEdos() makes a group for each state and divides it into
 * sub-groups of columns that can take each other's state. The menu command and the brush both end
 * in copyState(), which needs a fully marked source. Changes to the model show up as new tile
 * pictures in onCalculate(), while columns move between groups only on a refresh or a new pick.
 */
#include "TDRColumnConnectStateQueryFrm.h"

#include "column/panel/TDRColumnDataSort.h"
#include "column/panel/TDRGroupColumnListModel.h"
#include "host/TDRColumnOperations.h"
#include "query/QueryProgress.h"
#include "ui_TDRColumnConnectStateQueryFrm.h"

#include <QMenu>

namespace {

using Operation = TDRColumnStraightBarConnectStateOperation;
using Self = TDRColumnConnectStateQueryFrm;

constexpr char kPickCommand[] = "TDRCMD_EDIT_COLUMNSELECT";
constexpr int kPickMode = 12;
constexpr int kCardOffset = 26;

/// By TDRColumnConnectType.
constexpr const char* kStateNames[] = {"本层部分连通柱", "本层完全封顶柱", "本层完全连通柱", "本层局部插筋柱",
                                       "本层新生根柱"};

/// By EnColumnMarkedState.
constexpr const char* kStatePictures[] = {
    ":/PluginRes/images/ColumnStateAll.png",  ":/PluginRes/images/ColumnStateNone.png",
    ":/PluginRes/images/ColumnStateUFDN.png", ":/PluginRes/images/ColumnStateUFDP.png",
    ":/PluginRes/images/ColumnStateUPDN.png", ":/PluginRes/images/ColumnStateUPDP.png",
    ":/PluginRes/images/ColumnStateUPDF.png", ":/PluginRes/images/ColumnStateUNDP.png",
    ":/PluginRes/images/ColumnStateUNDF.png",
};

bool isFullyMarked(const IHXVElementDrawObj* column)
{
    // A missing column counts as not fully marked, so callers need not test for null first.
    return column && TDRColumnCommon::judgeColumnMarkedState(column) == EnStraightBarMarkState::FullyMarked;
}

bool acceptSource(const IHXVElementDrawObj* column, const QString& refusal)
{
    if (isFullyMarked(column))
        return true;
    HXVMessageBox::warning(g_pMainWindow, "错误", refusal);
    return false;
}

/// Each column joins the first list whose first member it goes with, or else opens a new one.
template <class GoesWith>
std::vector<Operation::Columns> splitIntoLists(const Operation::Columns& columns, GoesWith goesWith)
{
    std::vector<Operation::Columns> lists;
    for (IHXVElementDrawObj* column : columns) {
        // Names A, B, A give the lists {A, A} and {B}, in order of first appearance. Only the
        // first member of a list is compared, so the order of the columns can matter if the
        // relation does not carry over from one pair to the next.
        const auto list = std::find_if(lists.begin(), lists.end(), [&](const Operation::Columns& candidate) {
            return goesWith(column, candidate.first());
        });
        (list == lists.end() ? lists.emplace_back() : *list) << column;
    }
    return lists;
}

/// The columns of a sub-group have one name, and can take each other's state.
std::vector<Operation::Columns> subGroupsOf(const Operation::Columns& columns)
{
    const auto haveSameName = [](const IHXVElementDrawObj* a, const IHXVElementDrawObj* b) {
        return a->element()->name() == b->element()->name();
    };
    std::vector<Operation::Columns> subGroups;
    // The names are separated first, so checkCouldCopyState() is only asked about columns of the
    // same name. Two names with two incompatible kinds each make four sub-groups.
    for (const Operation::Columns& sameName : splitIntoLists(columns, haveSameName)) {
        for (const Operation::Columns& alike : splitIntoLists(sameName, Operation::checkCouldCopyState))
            subGroups.push_back(alike);
    }
    return subGroups;
}

int subGroupOf(const TDRClassifyItemData* tile)
{
    // The cast relies on the tile having been made by innerCreateGroupClassifyItemData(), as
    // loadEdos() does.
    return static_cast<const TDRGroupClassifyItemData*>(tile)->m_nGroupIndex;
}

} // namespace

TDRColumnConnectStateQueryFrm::TDRColumnConnectStateQueryFrm(IHXVService* service, IWNZUIService*,
                                                             QWidget* parent)
    : TDRColumnQueryFrmBase(service, parent)
    , ui(std::make_unique<Ui::TDRColumnConnectStateQueryFrm>())
{
    ui->setupUi(this);
    setWindowTitle("连通分类查询");
    setMouseTracking(true);

    TDRMultiSelectListView* tiles = ui->m_pClassifyWidget->itemsView();
    auto* model = new TDRGroupColumnListModel(this);
    model->m_pView = tiles;
    setUpQuery(ui->m_pClassifyWidget, "连通分类", model);
    auto* delegate = new TDRGroupColumnListDelegate(this);
    delegate->setService(service);
    ui->m_pClassifyWidget->setItemDelegate(delegate);
    ui->m_pClassifyWidget->m_itemRemovedFunc = [this](TDRClassifyItemData* tile) {
        handleEdosRemoving(tile);
    };

    // The last argument vets a source when it is chosen, so a column without full marks is refused
    // before any target is selected.
    m_brush.emplace(
        service, FormatBrush::Controls{tiles, ui->brushBtn, ui->hintLabel},
        FormatBrush::Hints{"格式刷：左键单击选择源柱", "格式刷：单选或多选目的柱，之后按右键执行"},
        [](IHXVElementDrawObj* column) { return acceptSource(column, "纵筋未被完全标记，不能格式刷"); });

    connect(ui->pickUpBtn, &QPushButton::clicked, this, &Self::onPickUpExecute);
    connect(ui->refreshBtn, &QPushButton::clicked, this, &Self::refreshEdos);
    connect(ui->brushBtn, &QToolButton::clicked, this, &Self::onBrushClicked);
    connect(tiles, &TDRMultiSelectListView::multiSelectFinish, this, &Self::onBrushFinishApply);
    connect(tiles, &QListView::clicked, this, &Self::onDetailColumnClicked);

    // Before the first pick, the list shows the five states as empty groups.
    reload(0, [this] {
        for (size_t state = 0; state < std::size(kStateNames); ++state)
            addGroup(int(state));
    });
    watchBarFields({"HasDowelBar", "HasTopBend", "UpBarID"});
}

TDRColumnConnectStateQueryFrm::~TDRColumnConnectStateQueryFrm() = default;

QString TDRColumnConnectStateQueryFrm::stateName(int state)
{
    // The cast turns a negative state into a huge number, so one comparison covers both ends: 4
    // gives the last name, while 5 and -1 give an empty text.
    return size_t(state) < std::size(kStateNames) ? kStateNames[state] : "";
}

QString TDRColumnConnectStateQueryFrm::stateIconPath(const IHXVElementDrawObj* column)
{
    // A missing column gets the index just past the table, 9, and so takes the plain picture
    // below. The lock test further down is therefore reached only with a column.
    const size_t state =
        column ? size_t(TDRColumnCommon::judgeColumnMarkedAllState(column)) : std::size(kStatePictures);
    if (state >= std::size(kStatePictures))
        return ":/PluginRes/images/Column.png";
    QString path = kStatePictures[state];
    // The locked picture has an L before the extension: ColumnStateAll.png becomes
    // ColumnStateAllL.png.
    return column->isLocked() ? path.replace(".png", "L.png") : path;
}

// Loading

void TDRColumnConnectStateQueryFrm::onPickUpExecute()
{
    if (service()->commandManager()->runningCommandName() == kPickCommand)
        service()->commandManager()->endRunningCommand();
    startPick(kPickCommand, {pickLink().resultCallback(this, &Self::onPickResult)}, kPickMode);
}

void TDRColumnConnectStateQueryFrm::onPickResult(Columns& columns)
{
    // Comes before the test, so the window returns after an empty pick too, with its former groups
    // and remembered ids.
    show();
    if (columns.empty())
        return;
    reload(0, [&] { loadEdos(columns); });
    // loadEdos() has sorted the columns in place, so the ids are remembered in order of name.
    m_edoIds.assign(columns);
}

void TDRColumnConnectStateQueryFrm::refreshEdos()
{
    // Columns deleted since the pick drop out here.
    Columns columns = m_edoIds.existing([this](qint64 id) { return findColumn(id); });
    reload(ui->m_pClassifyWidget->currentIndex(), [&] { loadEdos(columns); });
}

void TDRColumnConnectStateQueryFrm::loadEdos(Columns& columns)
{
    // A stable sort, so columns that compare equal keep the order they came in.
    std::stable_sort(columns.begin(), columns.end(), TDRColumnDataSort::compareEdoByName);
    // The old groups go first, because addGroup() appends and the last index is then used to find
    // the new group.
    deleteGroups();
    const auto byState = Operation::sortTypeForColumn({columns.begin(), columns.end()});
    for (auto state = byState.begin(); state != byState.end(); ++state) {
        TDRClassifyGroupData* group = addGroup(int(state.key()));
        const std::vector<Operation::Columns> subGroups = subGroupsOf(state.value());
        for (size_t index = 0; index < subGroups.size(); ++index) {
            for (IHXVElementDrawObj* column : subGroups[index]) {
                // The sub-group numbers start again at 0 in each state, so they can be compared
                // only between tiles of one group.
                TDRGroupClassifyItemData* tile = innerCreateGroupClassifyItemData(column, int(index));
                tile->m_nSeparatorWidth = ui->m_pClassifyWidget->itemsView()->width();
                tile->setPicFilePath(stateIconPath(column));
                group->items().push_back(tile);
            }
        }
        // addGroup() has already written a count, but that was 0, before the tiles were added.
        updateGroupTexts(int(m_groups.size()) - 1);
    }
}

TDRClassifyGroupData* TDRColumnConnectStateQueryFrm::addGroup(int state)
{
    TDRClassifyGroupData* group =
        innerCreateClassifyData(stateName(state), {}, {}, {}, kCardOffset, service());
    // The states above the rule go by the tops of the bars, those below it by their feet.
    group->setSeperator(state == int(TDRColumnConnectType::FullyConnected));
    m_groups.push_back(group);
    updateGroupTexts(int(m_groups.size()) - 1);
    return group;
}

void TDRColumnConnectStateQueryFrm::updateGroupTexts(int index)
{
    if (TDRClassifyGroupData* group = groupAt(index))
        group->setBottomLeft(QString::number(group->items().size()));
}

// Leaves m_bNeedRefresh as it is, so the early call from copyState() does not keep onCalculate()
// from refreshing again when the batch ends.
void TDRColumnConnectStateQueryFrm::refreshPlaneEdosState()
{
    if (!m_bNeedRefresh)
        return;
    const SuspendedPainting suspended(ui->m_pClassifyWidget);
    forEachTile([](TDRClassifyItemData* tile, const IHXVElementDrawObj* column) {
        if (column)
            tile->setPicFilePath(stateIconPath(column));
    });
}

void TDRColumnConnectStateQueryFrm::onCalculate()
{
    // The flag is cleared afterwards, since the refresh does nothing without it.
    refreshPlaneEdosState();
    m_bNeedRefresh = false;
}

// Copying

void TDRColumnConnectStateQueryFrm::extendMenu(QMenu& menu)
{
    m_brush->putAway();
    for (QAction* action : menu.actions()) {
        // The sorting entries are found by their wording, so a change to those texts has to be
        // made here too.
        if (action->text() == "按名称排序" || action->text() == "按编号排序")
            action->setVisible(false);
    }
    menu.addSeparator();
    const QModelIndexList selected = ui->m_pClassifyWidget->selectedIndexes();
    // The number is tested first, because first() must not be called on an empty list.
    menu.addAction("纵筋标记应用到其他同名柱", this, &Self::onApplyToOtherColumn)
        ->setEnabled(selected.size() == 1 && isFullyMarked(edoOfTile(service(), tileAt(selected.first()))));
}

void TDRColumnConnectStateQueryFrm::onApplyToOtherColumn()
{
    // value(0) gives an invalid index when nothing is selected, where first() would read past the
    // list.
    const TDRClassifyItemData* sourceTile = tileAt(ui->m_pClassifyWidget->selectedIndexes().value(0));
    const IHXVElementDrawObj* source = edoOfTile(service(), sourceTile);
    const TDRClassifyGroupData* group = ui->m_pClassifyWidget->currentGroup();
    // A missing source or group ends the command silently. The user is told only about a source
    // that lacks full marks.
    if (!source || !group || !acceptSource(source, "纵筋未被完全标记，不能应用到其他柱"))
        return;

    // The progress counts every tile of the group.
    std::vector<TDRClassifyItemData*> targets;
    // Tiles of other sub-groups leave a null in their place. With 10 tiles, 4 of them in the
    // source's sub-group, the list has 10 entries and 6 are null.
    for (TDRClassifyItemData* tile : group->items())
        targets.push_back(subGroupOf(tile) == subGroupOf(sourceTile) ? tile : nullptr);

    const UndoEntry undo({"撤消 <连通分类> [应用到同名柱] 的操作", "恢复 <连通分类> [应用到同名柱] 的操作"});
    const QueryProgress progress(this, "纵筋分类应用到其他同名柱", "正在应用到其他同名柱……");
    // The copying takes place while the arguments are evaluated, so it is finished before the box
    // opens.
    HXVMessageBox::information(this, "应用结果", copyState(source, targets, progress, "应用成功%1个柱"));
}

void TDRColumnConnectStateQueryFrm::onBrushFinishApply()
{
    std::vector<TDRClassifyItemData*> targets;
    // The selection is gathered before the copying and cleared only after the result has been
    // shown.
    for (const QModelIndex& index : ui->m_pClassifyWidget->selectedIndexes())
        targets.push_back(tileAt(index));
    const IHXVElementDrawObj* source = m_brush->source();
    // Leaves before the undo entry is opened, so that an idle brush records no empty step.
    if (targets.empty() || !source)
        return;

    const UndoEntry undo({"撤消 <连通分类> [格式刷] 的操作", "恢复 <连通分类> [格式刷] 的操作"});
    // A small selection is copied without showing the progress.
    const QueryProgress progress(this, "纵筋分类格式刷", "正在将分类刷到其他柱……",
                                 targets.size() >= QueryProgress::kFewestTilesShown);
    HXVMessageBox::information(this, "格式刷结果", copyState(source, targets, progress, "格式刷成功%1个柱"));
    ui->m_pClassifyWidget->itemsView()->clearSelection();
}

QString TDRColumnConnectStateQueryFrm::copyState(const IHXVElementDrawObj* source,
                                                 const std::vector<TDRClassifyItemData*>& targets,
                                                 const QueryProgress& progress, const QString& successText)
{
    int successes = 0;
    // A set, so a reason shared by several columns appears once in the message.
    std::set<TDRColumnStateCopyErrorType> failures;
    for (size_t i = 0; i < targets.size(); ++i) {
        progress.updatePercent(int(i), int(targets.size()));
        const IHXVElementDrawObj* target = edoOfTile(service(), targets[i]);
        // The source is often among its own targets. It counts neither as a success nor as a
        // failure.
        if (!target || target == source)
            continue;
        if (const auto result = Operation::copyColumnState(source, target);
            result == TDRColumnStateCopyErrorType::Success)
            ++successes;
        else
            failures.insert(result);
    }
    // The batch ends only after the user has read the result.
    refreshPlaneEdosState();

    // With three successes, "应用成功%1个柱" becomes "应用成功3个柱", and the reasons for failures follow
    // after two spaces.
    const QString text = successText.arg(successes) + "  " + Operation::buildErrorMessage(failures);
    progress.finish(text);
    return text;
}
