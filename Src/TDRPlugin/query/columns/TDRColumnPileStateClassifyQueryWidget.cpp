/*
 * Counts for each column how many bars have the same high or low pile as the bar below, and puts
 * the column's tile into one of a fixed set of groups by these counts. initGroups makes the groups
 * once; loadEdos empties and refills them from a pick or, through refreshEdos, from the columns
 * already shown. Changes in the model only raise m_bNeedRefresh, and onCalculate then recounts the
 * tiles where they stand. Both menu actions run through changeSelected, which differs between them
 * only in the function applied to a column and in the texts.
 */
#include "TDRColumnPileStateClassifyQueryWidget.h"

#include "host/TDRColumnModel.h"
#include "query/QueryProgress.h"
#include "ui_TDRColumnPileStateClassifyQueryWidget.h"

#include <QMenu>

namespace {

using Self = TDRColumnPileStateClassifyQueryWidget;

constexpr int kPickMode = 1;
constexpr QStringView kIsPileStateCopy = u"IsPileStateCopy";

// The values serve as indexes into kCards and m_groups, so a change of order here has to be made
// in kCards as well.
enum Group { MostlyConsistent, Balanced, MostlyInconsistent, AllConsistent, AllInconsistent, Unconnected };

struct Card
{
    const char* name;
    int offset;
};

/// By Group.
constexpr Card kCards[] = {
    {"一致>不一致", 66}, {"一致=不一致", 66}, {"一致<不一致", 66},
    {"全一致", 26},      {"全不一致", 36},    {"无连通", 26},
};

// The zero counts are tested first, so that 4/0 gives AllConsistent and not MostlyConsistent.
// Likewise 0/2 gives AllInconsistent and 0/0 Unconnected, while 3/1, 2/2 and 1/3 fall to the
// comparison at the end.
Group groupOf(int consistent, int inconsistent)
{
    if (inconsistent == 0)
        return consistent == 0 ? Unconnected : AllConsistent;
    if (consistent == 0)
        return AllInconsistent;
    return consistent > inconsistent    ? MostlyConsistent
           : consistent == inconsistent ? Balanced
                                        : MostlyInconsistent;
}

QString countsText(int consistent, int inconsistent)
{
    return QStringLiteral("%1/%2").arg(consistent).arg(inconsistent);
}

QVector<ITDRColumnStraightBar*> barsOf(const IHXVElementDrawObj* column)
{
    return TDRColumnStraightBarManager::instance()->findByOwnerId(column->id());
}

// Bars without a bar below count on neither side: of 8 bars, 6 with one below and 4 of these
// agreeing, the result is 4/2. A null column gives 0/0.
void countPileState(const IHXVElementDrawObj* column, int& consistent, int& inconsistent)
{
    consistent = inconsistent = 0;
    if (!column)
        return;
    for (const ITDRColumnStraightBar* bar : barsOf(column)) {
        if (const ITDRColumnStraightBar* lower = TDRColumnStraightBarCommon::downStraightBar(bar))
            ++(bar->isHighPile() == lower->isHighPile() ? consistent : inconsistent);
    }
}

QString columnIconPath(const IHXVElementDrawObj* column)
{
    return column && column->isLocked() ? ":/PluginRes/images/ColumnLock.png"
                                        : ":/PluginRes/images/Column.png";
}

/// The column is null when it is gone.
void updatePileItem(IHXVElementDrawObj* column, TDRClassifyItemData* item)
{
    // The cast holds because the tiles of this query are made by createPileItem.
    auto* tile = static_cast<TDRColumnPileData*>(item);
    // For a column that is gone the name and marks keep their last values, while the counts below
    // fall to 0/0.
    if (column) {
        tile->setPicTopRight(column->properties()->boolValue(kIsPileStateCopy) ? "随" : "");
        tile->setPicBottomLeft(TDRColumnCommon::isColumnLeftBottomIsHighPile(column) ? "高" : "低");
        tile->setEdoName(column->element()->name());
    }
    countPileState(column, tile->consistent, tile->inconsistent);
    tile->setBottomRight(countsText(tile->consistent, tile->inconsistent));
    tile->setPicFilePath(columnIconPath(column));
}

TDRColumnPileData* createPileItem(IHXVElementDrawObj* column)
{
    auto* tile = new TDRColumnPileData;
    tile->setEdoId(column->id());
    // Fills in the counts by which loadEdos then chooses the group.
    updatePileItem(column, tile);
    return tile;
}

// Flips each bar by itself, so a mixed column stays mixed: high, low, high becomes low, high, low.
// Against unchanged bars below, the counts trade places, 3/1 becoming 1/3.
void switchPiles(IHXVElementDrawObj* column)
{
    for (const ITDRColumnStraightBar* bar : barsOf(column))
        bar->setHighPile(!bar->isHighPile());
}

// Bars without a bar below keep their pile.
void copyPilesFromBelow(IHXVElementDrawObj* column)
{
    bool copied = false;
    for (const ITDRColumnStraightBar* bar : barsOf(column)) {
        if (const ITDRColumnStraightBar* lower = TDRColumnStraightBarCommon::downStraightBar(bar)) {
            bar->setHighPile(lower->isHighPile());
            copied = true;
        }
    }
    // Set only when at least one bar took its pile from below; updatePileItem shows this property
    // as a mark at the top right of the tile.
    if (copied)
        column->properties()->setBool(kIsPileStateCopy, true, Notify);
}

} // namespace

TDRColumnPileStateClassifyQueryWidget::TDRColumnPileStateClassifyQueryWidget(IHXVService* service,
                                                                             QWidget* parent)
    : TDRColumnQueryFrmBase(service, parent)
    , ui(std::make_unique<Ui::TDRColumnPileStateClassifyQueryWidget>())
{
    ui->setupUi(this);
    setUpQuery(ui->m_pClassifyWidget, "高低桩分类", new TDRColumnListModel(this));
    connect(ui->m_pPickUp, &QPushButton::clicked, this, &Self::onPickUpExecute);
    connect(ui->m_pRefresh, &QPushButton::clicked, this, &Self::refreshEdos);

    // Needs the panel stored by setUpQuery. The groups made here stay for the life of the window;
    // later loads replace only their tiles.
    reload(0, [this] { initGroups(); });
    // The counts depend on both the pile and the connection of a bar, so a change to either field
    // asks for a refresh.
    watchBarFields({"IsHighPile", "UpBarID"});
}

TDRColumnPileStateClassifyQueryWidget::~TDRColumnPileStateClassifyQueryWidget() = default;

// Loading

void TDRColumnPileStateClassifyQueryWidget::initGroups()
{
    // Pushed in the order of Group, as loadEdos uses the result of groupOf as an index.
    for (const Card& card : kCards)
        m_groups.push_back(innerCreateClassifyData(card.name, {}, "0", "0/0", card.offset, service()));
}

void TDRColumnPileStateClassifyQueryWidget::onPickUpExecute()
{
    startPick("TDRCMD_EDIT_MODIFYPILECLASSIFYQUERY", {pickLink().resultCallback(this, &Self::onPickResult)},
              kPickMode);
}

void TDRColumnPileStateClassifyQueryWidget::onPickResult(Columns& columns)
{
    // The window was hidden for the pick and returns in any case; an empty pick keeps the present
    // tiles.
    show();
    if (!columns.empty())
        reload(0, [&] { loadEdos(columns); });
}

void TDRColumnPileStateClassifyQueryWidget::refreshEdos()
{
    // The columns are collected before the reload, because loadEdos clears the tiles through which
    // they are found. Columns that are gone drop out here.
    Columns columns;
    forEachTile([&](TDRClassifyItemData*, IHXVElementDrawObj* column) {
        if (column)
            columns.push_back(column);
    });
    reload(ui->m_pClassifyWidget->currentIndex(), [&] { loadEdos(columns); });
}

void TDRColumnPileStateClassifyQueryWidget::loadEdos(const Columns& columns)
{
    // Empties the groups but keeps them, so that their indexes stay those of Group.
    for (TDRClassifyGroupData* group : m_groups)
        group->clearItems();
    for (IHXVElementDrawObj* column : columns) {
        TDRColumnPileData* tile = createPileItem(column);
        m_groups[groupOf(tile->consistent, tile->inconsistent)]->items().push_back(tile);
    }
    sortTilesByName();
    for (int index = 0; index < int(m_groups.size()); ++index)
        updateGroupTexts(index);
}

// An emptied group stays in the list, since removing it would shift the indexes of the others.
void TDRColumnPileStateClassifyQueryWidget::updateGroupTexts(int index)
{
    TDRClassifyGroupData* group = groupAt(index);
    if (!group)
        return;
    int consistent = 0;
    int inconsistent = 0;
    for (const TDRClassifyItemData* item : group->items()) {
        const auto* tile = static_cast<const TDRColumnPileData*>(item);
        consistent += tile->consistent;
        inconsistent += tile->inconsistent;
    }
    // Two tiles with 3/1 and 2/0 give 2 on the left and 5/1 on the right.
    group->setBottomLeft(QString::number(group->items().size()));
    group->setBottomRight(countsText(consistent, inconsistent));
}

// Following the model

void TDRColumnPileStateClassifyQueryWidget::onNotify(int event, IHXVProperties* properties, void* payload,
                                                     bool)
{
    static const QStringList kWatched{"Description", kIsPileStateCopy.toString()};
    // Which object changed does not matter, as the refresh goes through all tiles.
    if (changedColumn(event, properties, payload, kWatched))
        m_bNeedRefresh = true;
}

void TDRColumnPileStateClassifyQueryWidget::onCalculate()
{
    // Cleared first, so that a request raised during the refresh is kept for the next call.
    if (std::exchange(m_bNeedRefresh, false))
        refreshAllItems();
}

// A tile keeps its group even when its new counts fit another: one that goes from 4/0 to 2/2 stays
// under AllConsistent until refreshEdos, though the group's totals follow at once.
void TDRColumnPileStateClassifyQueryWidget::refreshAllItems()
{
    const SuspendedPainting suspended(ui->m_pClassifyWidget);
    forEachTile([](TDRClassifyItemData* tile, IHXVElementDrawObj* column) { updatePileItem(column, tile); });
    for (int index = 0; index < int(m_groups.size()); ++index)
        updateGroupTexts(index);
}

// Actions

void TDRColumnPileStateClassifyQueryWidget::extendMenu(QMenu& menu)
{
    menu.addSeparator();
    menu.addAction("上层柱高低桩切换(整体)", this, &Self::antiEdosPileState);
    menu.addAction("上层高低桩随本层(连通)", this, &Self::copyPileStateToUpper);
}

void TDRColumnPileStateClassifyQueryWidget::antiEdosPileState()
{
    changeSelected(
        switchPiles, "正在进行高低桩切换……", "高低桩切换完成",
        {QCoreApplication::translate("TDRClassifyQuery", "撤消 <高低桩分类> [上层柱高低桩切换] 的操作"),
         QCoreApplication::translate("TDRClassifyQuery", "恢复 <高低桩分类> [上层柱高低桩切换] 的操作")});
}

void TDRColumnPileStateClassifyQueryWidget::copyPileStateToUpper()
{
    changeSelected(copyPilesFromBelow, "正在进行高低桩复制……", "高低桩复制完成",
                   {QCoreApplication::translate("TDRClassifyQuery",
                                                "撤消 <高低桩分类> [上层柱高低桩随本层(连通)] 的操作"),
                    QCoreApplication::translate("TDRClassifyQuery",
                                                "恢复 <高低桩分类> [上层柱高低桩随本层(连通)] 的操作")});
}

void TDRColumnPileStateClassifyQueryWidget::changeSelected(void (*change)(IHXVElementDrawObj*),
                                                           const QString& progressText,
                                                           const QString& finishText, const UndoTexts& texts)
{
    // Declared first and so destroyed last, after the progress and all edits.
    const OwnChange ownChange(this, texts);
    const QModelIndexList selected = ui->m_pClassifyWidget->selectedIndexes();
    const QueryProgress progress(this, "高低桩分类查询", progressText,
                                 selected.size() >= QueryProgress::kFewestTilesShown);
    for (int i = 0; i < selected.size(); ++i) {
        // Counted before the check below, so that passed-over columns advance the progress too and
        // it ends at the full number.
        progress.update(i + 1, selected.size());
        TDRClassifyItemData* tile = tileAt(selected[i]);
        IHXVElementDrawObj* column = edoOfTile(service(), tile);
        if (!column || column->isLocked())
            continue;
        change(column);
        // Has to follow the change, as it counts anew from the bars.
        updatePileItem(column, tile);
    }
    progress.finish(finishText);
    // The selection lies within the current group and no tile has moved, so the other groups keep
    // their texts.
    updateGroupTexts(ui->m_pClassifyWidget->currentIndex());
}
