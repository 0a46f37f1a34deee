/*
 * Copies the marks at the bar ends of one column to another, and sorts columns by how their bars
 * are connected. A Stack holds a column's bars and those above and below that can meet them, each
 * layer ordered by place from the column's centre. Once compare has found two stacks alike, an
 * index means the same place in both, and the check for locked neighbours and the copying rest on
 * that. All checks come before the first change, so a refused copy leaves the target as it was.
 */
#include "Columns.h"
#include "Host/store/Records.h"
#include "host/TDRColumnOperations.h"

using namespace host;

namespace {

using Bar = ITDRColumnStraightBar;
using Operation = TDRColumnStraightBarConnectStateOperation;
using Result = TDRColumnStateCopyErrorType;

struct PlacedBar
{
    Bar bar;
    QPoint place; ///< from the centre of the column whose marks are looked at
    bool locked;
};
using Layer = std::vector<PlacedBar>;

/// The two ends that face each other where one layer of bars stands on another.
struct End
{
    // Leads from a bar to the one that meets it at this end.
    Bar (Bar::*other)() const;
    bool (Bar::*isClosed)() const;
};
constexpr End kTop{&Bar::above, &Bar::hasTopBend};
constexpr End kFoot{&Bar::below, &Bar::hasDowelBar};

/// The bars of `columns` in the order of their places, without those whose `facing` end a third column has.
Layer layerOf(const Operation::Columns& columns, const IHXVElementDrawObj* origin,
              const End* facing = nullptr)
{
    Layer layer;
    for (const IHXVElementDrawObj* column : columns) {
        // Moves the bars of a neighbour into the frame of the origin. With its centre 100 further
        // right, a bar at -200 in the neighbour is placed at -100.
        const QPointF shift = footprintOf(column).center() - footprintOf(origin).center();
        for (const Bar bar : straightBarsOf(column)) {
            // Without a facing end the empty bar lets everything through. With one, free ends and
            // those that already meet the origin stay.
            const Bar other = facing ? (bar.*facing->other)() : Bar();
            if (!other || other.ownerId() == origin->id())
                layer.push_back({bar, (shift + bar.offset()).toPoint(), column->isLocked()});
        }
    }
    // Equal places keep the order in which the columns and their bars were read.
    std::stable_sort(layer.begin(), layer.end(), [](const PlacedBar& a, const PlacedBar& b) {
        return std::pair(a.place.x(), a.place.y()) < std::pair(b.place.x(), b.place.y());
    });
    return layer;
}

/// A column's bars with those that they can be connected to.
struct Stack
{
    // The bars above face this column with their feet and those below with their tops, hence kFoot
    // for the upper layer and kTop for the lower. The cast only serves the type of the list, as
    // the column is merely read here.
    explicit Stack(const IHXVElementDrawObj* column)
        : floorId(column->floorId())
        , own(layerOf({const_cast<IHXVElementDrawObj*>(column)}, column))
        , upper(layerOf(TDRColumnCommon::findUpperColumn(column), column, &kFoot))
        , lower(layerOf(TDRColumnCommon::findDownColumn(column), column, &kTop))
    {
    }

    qint64 floorId;
    Layer own;
    Layer upper;
    Layer lower;
};

Result compare(const Stack& a, const Stack& b)
{
    const auto alike = [](const Layer& one, const Layer& other) {
        // This form of std::equal also fails on different lengths, so alike layers can later share
        // one index. The places were rounded to whole units, which makes the exact comparison
        // workable.
        return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                          [](const PlacedBar& x, const PlacedBar& y) { return x.place == y.place; });
    };
    // The first difference in this order is the one reported.
    return a.floorId != b.floorId     ? Result::OtherFloor
           : !alike(a.own, b.own)     ? Result::BarsDiffer
           : !alike(a.upper, b.upper) ? Result::UpperBarsDiffer
           : !alike(a.lower, b.lower) ? Result::LowerBarsDiffer
                                      : Result::Success;
}

/// Where in the layer the bar is; -1 when it is not.
int indexIn(const Layer& layer, Bar bar)
{
    const auto found = std::find_if(layer.begin(), layer.end(), [&](const PlacedBar& placed) {
        return placed.bar.record() == bar.record();
    });
    return found == layer.end() ? -1 : int(found - layer.begin());
}

/// Whether the copy would change the `facing` end of a bar of a locked neighbour.
bool changesLocked(const Stack& source, const Stack& target, Layer Stack::*neighbours, const End& facing)
{
    const auto markOf = [&](const Stack& stack, size_t i) {
        const Bar bar = (stack.*neighbours)[i].bar;
        // The mark is described by index, since the bars themselves differ between the two stacks.
        // A bar connected to the third bar of its column gives 2 in both, and one that is not
        // connected gives -1.
        return std::pair((bar.*facing.isClosed)(), indexIn(stack.own, (bar.*facing.other)()));
    };
    for (size_t i = 0; i < (target.*neighbours).size(); ++i) {
        // The index is used for both stacks, so they must have passed compare. A locked neighbour
        // that already has the right mark is no obstacle.
        if ((target.*neighbours)[i].locked && markOf(source, i) != markOf(target, i))
            return true;
    }
    return false;
}

/// Copies the marks between two layers: the tops of the lower, and the feet of the upper.
void copyMarks(const Stack& source, const Stack& target, Layer Stack::*lower, Layer Stack::*upper)
{
    for (size_t i = 0; i < (source.*lower).size(); ++i) {
        const Bar from = (source.*lower)[i].bar;
        const Bar to = (target.*lower)[i].bar;
        to.setTopBend(from.hasTopBend());
        // The bar above is found by its place in the source layer, and the bar at the same place
        // in the target layer is connected. When there is none, an existing connection of the
        // target is undone.
        if (const int next = indexIn(source.*upper, from.above()); next >= 0)
            to.connectUp((target.*upper)[next].bar);
        else
            to.disconnectUp();
    }
    // The feet need only the dowel mark, as their connections have been set from below.
    for (size_t i = 0; i < (source.*upper).size(); ++i)
        (target.*upper)[i].bar.setDowelBar((source.*upper)[i].bar.hasDowelBar());
}

/// On the lowest floor with columns everything stands on dowels, which then says nothing.
bool hasColumnsOnFloorBelow(const IHXVElementDrawObj* column)
{
    // Beyond the lowest floor there is no floor to ask, which counts as no columns.
    const IHXVFloor* below = floorAbove(Model::of(column), column->floorId(), -1);
    return below && !Model::of(column).drawObjs().query(below->id(), TElementType::Column).isEmpty();
}

TDRColumnConnectType connectTypeOf(const IHXVElementDrawObj* column)
{
    using Type = TDRColumnConnectType;
    const std::vector<Bar> bars = straightBarsOf(column);
    const auto all = [&](auto holds) {
        // std::all_of is true for an empty range. Without this test a column without bars would
        // pass for fully connected.
        return !bars.empty() && std::all_of(bars.begin(), bars.end(), holds);
    };
    const auto isDowelled = std::mem_fn(&Bar::hasDowelBar);
    // Feet are judged before tops. Some dowels settle the type at once, while dowels throughout do
    // so only above other columns; on the lowest floor the tops decide.
    if (all(isDowelled)) {
        if (hasColumnsOnFloorBelow(column))
            return Type::NewlyRooted;
    } else if (std::any_of(bars.begin(), bars.end(), isDowelled)) {
        return Type::PartlyDowelled;
    }
    return all([](Bar bar) { return bool(bar.above()); }) ? Type::FullyConnected
           : all(std::mem_fn(&Bar::hasTopBend))           ? Type::FullyCapped
                                                          : Type::PartlyConnected;
}

} // namespace

QMap<TDRColumnConnectType, Operation::Columns> Operation::sortTypeForColumn(const Columns& columns)
{
    QMap<TDRColumnConnectType, Columns> byType;
    // Only types that occur get an entry, and within one the columns keep their order.
    for (IHXVElementDrawObj* column : columns)
        byType[connectTypeOf(column)] << column;
    return byType;
}

bool Operation::checkCouldCopyState(const IHXVElementDrawObj* a, const IHXVElementDrawObj* b)
{
    // This answers for floor and places only. Missing marks and locks come up in copyColumnState.
    return compare(Stack(a), Stack(b)) == Result::Success;
}

Result Operation::copyColumnState(const IHXVElementDrawObj* source, const IHXVElementDrawObj* target)
{
    // These two tests need no layers, so they come before the stacks are built.
    if (!isFullyMarked(source))
        return Result::SourceNotMarked;
    if (target->isLocked())
        return Result::TargetLocked;
    const Stack from(source);
    const Stack to(target);
    if (const Result difference = compare(from, to); difference != Result::Success)
        return difference;
    // Copying also writes to the feet of the bars above and the tops of those below, which belong
    // to other columns that may be locked.
    if (changesLocked(from, to, &Stack::upper, kFoot) || changesLocked(from, to, &Stack::lower, kTop))
        return Result::NeighbourLocked;

    const ScopedEdit edit(*Model::of(target).database());
    // The first call handles the joint at the column's top, the second the one at its foot, where
    // the column itself is the upper layer.
    copyMarks(from, to, &Stack::own, &Stack::upper);
    copyMarks(from, to, &Stack::lower, &Stack::own);
    return Result::Success;
}

QString Operation::buildErrorMessage(const std::set<Result>& reasons)
{
    static const QMap<Result, QString> texts{
        {Result::SourceNotMarked, "源柱纵筋未完全标记"},
        {Result::TargetLocked, "目的柱已锁定"},
        {Result::OtherFloor, "不在同一楼层"},
        {Result::BarsDiffer, "纵筋根数或位置不同"},
        {Result::UpperBarsDiffer, "上层柱纵筋不同"},
        {Result::LowerBarsDiffer, "下层柱纵筋不同"},
        {Result::NeighbourLocked, "上层柱或下层柱已锁定"},
    };
    QStringList parts;
    for (const Result reason : reasons) {
        // Success has no text, so a set with nothing else gives an empty message.
        if (texts.contains(reason))
            parts << texts[reason];
    }
    return parts.isEmpty() ? QString() : "未成功的原因：" + parts.join("；");
}
