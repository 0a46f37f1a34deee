/*
 * Sorts straight column bars into classes by the diameters below, in and above each bar, and shows
 * each class as a group of tiles, one for each column with such bars. buildDataSource first
 * gathers bar ids into tiles and then lets updateColumnData fill in texts and pictures;
 * useFloorDiam changes the bars behind a tile and has it filled again. Tiles hold ids, not bars,
 * so a bar is looked up anew at each use and may be gone by then.
 */
#include "Columns.h"
#include "host/HXVService.h"
#include "host/TDRColumnOperations.h"

using namespace host;

namespace {

using Bar = ITDRColumnStraightBar;
using Operation = TDRColumnStraightBarDiamChangeOperation;

constexpr int kCardOffset = 26;

/// In the order of the groups.
enum Change { Thicker, Thinner, Same, Capped, Unmarked };
// Indexed by Change, so both lists must keep the same order. That order is also the first sort key
// in sortDataSource.
constexpr const char* kPictures[] = {"DiamColumnThicker", "DiamColumnThinner", "DiamColumnSame",
                                     "DiamColumnTopBend", "Column"};

// The upper bar is measured against this one: 25 above 22 is Thicker, 20 above 22 is Thinner.
Change changeOf(Bar bar)
{
    const Bar upper = bar.above();
    if (!upper)
        return bar.hasTopBend() ? Capped : Unmarked;
    return upper.diameter() > bar.diameter() ? Thicker : upper.diameter() < bar.diameter() ? Thinner : Same;
}

/// As in "插→22→20": below, on this floor and above.
QString classNameOf(Bar bar)
{
    // A connected end shows the neighbour's diameter. A free end shows its closing mark, or "?"
    // while it has none.
    const auto endText = [](Bar other, bool closed, const char* closedText) {
        return other ? QString::number(other.diameter()) : QString(closed ? closedText : "?");
    };
    return QStringList{endText(bar.below(), bar.hasDowelBar(), "插"), QString::number(bar.diameter()),
                       endText(bar.above(), bar.hasTopBend(), "封")}
        .join("→");
}

/// Null when there is no such tile, or its bars are gone.
const Bar* firstBarOf(const TDRClassifyItemData* item)
{
    const auto* tile = dynamic_cast<const TDRColumnDiamChangeData*>(item);
    return tile ? TDRColumnStraightBarManager::instance()->find(tile->m_barIds.value(0, -1)) : nullptr;
}

const Bar* firstBarOf(const TDRClassifyGroupData* group, int row)
{
    return group && row >= 0 && row < int(group->items().size()) ? firstBarOf(group->items()[row]) : nullptr;
}

} // namespace

std::vector<TDRClassifyGroupData*> Operation::buildDataSource(const std::vector<Bar*>& bars,
                                                              IHXVService* service)
{
    std::vector<TDRClassifyGroupData*> groups;
    QHash<QString, TDRClassifyGroupData*> groupsByName;
    QHash<QPair<TDRClassifyGroupData*, qint64>, TDRColumnDiamChangeData*> tiles;
    for (const Bar* bar : bars) {
        if (!service->model()->drawObjManager()->findById(bar->ownerId()))
            continue;
        const QString name = classNameOf(*bar);
        TDRClassifyGroupData*& group = groupsByName[name];
        if (!group)
            group = groups.emplace_back(innerCreateClassifyData(name, {}, {}, {}, kCardOffset, service));
        // Keyed by group and column, since the bars of one column may fall into several classes
        // and then need a tile in each.
        TDRColumnDiamChangeData*& tile = tiles[{group, bar->ownerId()}];
        if (!tile) {
            group->items().push_back(tile = new TDRColumnDiamChangeData);
            tile->setEdoId(bar->ownerId());
        }
        tile->m_barIds << bar->id();
    }
    // Has to wait until all ids are in, because the tile's first bar and bar count come from its
    // list. The hash order does no harm, as the groups already hold the tiles in theirs.
    for (TDRColumnDiamChangeData* tile : qAsConst(tiles))
        updateColumnData(tile, service);
    return groups;
}

void Operation::sortDataSource(std::vector<TDRClassifyGroupData*>& groups)
{
    // The minus sign puts larger diameters first: -25 sorts before -22. One bar can stand for its
    // group because the class name fixes the change and the diameter. A group whose first bar is
    // gone ranks as Unmarked with 0, behind Unmarked groups with a real diameter.
    const auto rank = [](const TDRClassifyGroupData* group) {
        const Bar* bar = firstBarOf(group, 0);
        return std::tuple(bar ? changeOf(*bar) : Unmarked, bar ? -bar->diameter() : 0, group->topLeft());
    };
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
}

// Gives three values in the order below, own, above, or an empty vector when the row is out of
// range or its bar is gone.
std::vector<double> Operation::getDiamVector(const TDRClassifyGroupData* group, int row)
{
    const Bar* bar = firstBarOf(group, row);
    if (!bar)
        return {};
    return {bar->below().diameter(), bar->diameter(), bar->above().diameter()};
}

void Operation::useFloorDiam(TDRColumnDiamChangeData* tile, TDRDiamDiffMode mode, IHXVService* service)
{
    const IHXVElementDrawObj* column = service->model()->drawObjManager()->findById(tile->edoId());
    // The flag dates from the last updateColumnData, not from the bars as they are now.
    if (!column || column->isLocked() || !tile->m_bConnectedUp)
        return;
    for (const qint64 id : qAsConst(tile->m_barIds)) {
        if (const Bar* bar = TDRColumnStraightBarManager::instance()->find(id))
            bar->setDiamDiffMode(mode);
    }
    updateColumnData(tile, service);
}

void Operation::updateColumnData(TDRColumnDiamChangeData* tile, IHXVService* service)
{
    IHXVElementDrawObj* column = service->model()->drawObjManager()->findById(tile->edoId());
    const Bar* bar = firstBarOf(tile);
    if (!column || !bar)
        return;
    const TRBQJointType asSet = jointTypeAsSet(column, *bar);
    // JointAsSet defers to the setting. An explicit type that equals the setting is no difference,
    // so it gets no "!".
    const TRBQJointType joint = bar->jointType() == JointAsSet ? asSet : bar->jointType();
    tile->m_bConnectedUp = bool(bar->above());
    tile->setEdoName(column->element()->name());
    tile->setPicFilePath(QStringLiteral(":/PluginRes/images/%1.png").arg(kPictures[changeOf(*bar)]));
    tile->setPicStateFilePath(column->isLocked() ? ":/PluginRes/images/Lock.png" : "");
    tile->setPicTopLeft(tile->m_bConnectedUp ? QString::number(bar->realDiameter()) : QString());
    tile->setPicBottomLeft(jointTypeToStr(joint, joint != asSet));
    tile->setBottomRight(QStringLiteral("%1根").arg(tile->m_barIds.size()));
}

QString Operation::jointTypeToStr(TRBQJointType type, bool differsFromDefault)
{
    static const QMap<TRBQJointType, QString> texts{
        {JointLap, "绑"},
        {JointElectroslag, "电"},
        {JointThreaded, "直"},
        {JointThreadedRightLeft, "正反"},
        {JointThreadedLeftRight, "反正"},
    };
    return texts.value(type, "?") + (differsFromDefault ? "!" : "");
}
