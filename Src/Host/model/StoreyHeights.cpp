#include "StoreyHeights.h"

#include "Host/store/Records.h"
#include "Model.h"
#include "host/FloorCopy.h"

namespace host {
namespace {

bool isAt(double offset, double level)
{
    return std::abs(offset - level) <= kLevelTolerance;
}

/// A storey of a region, before and after.
struct Storey
{
    IHXVFloor* floor;
    double oldBase;
    double oldHeight;
    double newBase;
    double newHeight;

    double oldTop() const { return oldBase + oldHeight; }
    double newTop() const { return newBase + newHeight; }
    bool changes() const { return newHeight != oldHeight; }
};

/// The storeys of a region with their new heights. They stand on each other: one that grows or shrinks takes
/// those above it along.
std::vector<Storey> storeysOf(const HXVFloorList& list, const StoreyHeights& heights)
{
    std::vector<Storey> storeys;
    double lift = 0;
    for (IHXVFloor* floor : list.floors()) {
        const double height = floor->height();
        const double newHeight = heights.value(floor->id(), height);
        storeys.push_back(
            {floor, floor->bottomElevation(), height, floor->bottomElevation() + lift, newHeight});
        lift += (newHeight - height) * floor->standardCount();
    }
    return storeys;
}

/// New offsets of a shape, from the base of its storey.
struct Move
{
    HXVDBRecord shape;
    std::optional<double> bottom;
    std::optional<double> top;
};

bool isUpright(int type)
{
    return type == TElementType::Column || type == TElementType::OtherColumn
           || type == TElementType::ShearWall;
}

bool isBeamOrSlab(int type)
{
    return type == TElementType::Beam || type == TElementType::FoundationBeam || type == TElementType::Slab;
}

/// Works out, without writing, where the members of one region go.
class RegionPlan
{
public:
    RegionPlan(Model& model, const QSet<qint64>& placedAnew, std::vector<Move>& moves)
        : m_model(model)
        , m_placedAnew(placedAnew)
        , m_moves(moves)
    {
    }

    void planStorey(const std::vector<Storey>& storeys, size_t index)
    {
        const Storey& storey = storeys[index];
        // Only a column or a wall reaches the top of a storey above its own.
        const QList<IHXVElementDrawObj*> objects =
            storey.changes()
                ? m_model.drawObjs().query(storey.floor->id(), kAnyElementType)
                : m_model.drawObjs().query(
                    storey.floor->id(),
                    QSet<int>{TElementType::Column, TElementType::OtherColumn, TElementType::ShearWall});
        const double height = storey.oldHeight;
        const double rise = storey.newHeight - storey.oldHeight;

        // Each object's type and shape, looked up once.
        struct Member
        {
            int type;
            HXVDBRecord shape;
        };
        std::vector<Member> members;
        members.reserve(objects.size());
        // The band of the beams and slabs at the top: down to the foot of the deepest of them. Those that the
        // caller places anew stood there all the same, so they count for the band, though they are not moved.
        double bandFoot = height;
        for (const IHXVElementDrawObj* object : objects) {
            const HXVDBRecord shape = object->record().masterRecord(u"ShapeID");
            if (!shape)
                continue;
            const int type = object->elementType();
            if (isBeamOrSlab(type) && isAt(shape.getDouble(u"TopOffset", height), height))
                bandFoot = std::min(bandFoot, shape.getDouble(u"BottomOffset", height));
            // A shape that several objects share moves once.
            if (!m_placedAnew.contains(object->id()) && !m_seen.contains(shape.id())) {
                m_seen.insert(shape.id());
                members.push_back({type, shape});
            }
        }

        for (const auto& [type, shape] : members) {
            // A shape without offsets of its own lies at the top of its storey, and follows it by itself.
            const double foot = shape.getDouble(u"BottomOffset", height);
            const double top = shape.getDouble(u"TopOffset", height);

            if (storey.changes() && foot >= height - kLevelTolerance) {
                shift(shape, rise); // stands on the top
            } else if (isUpright(type)) {
                if (!followTopAbove(storeys, index, shape, top))
                    stay(storeys, index, top);
            } else if (isBeamOrSlab(type)) {
                if (isAt(top, height) || top > bandFoot + kLevelTolerance)
                    hang(storey, shape, foot);
                else
                    stay(storeys, index, top);
            } else if (isAt(top, height)) {
                if (foot <= kLevelTolerance)
                    stretch(shape, storey.newHeight);
                else
                    hang(storey, shape, foot);
            } else {
                stay(storeys, index, top);
            }
        }
    }

    /// The first storey that cannot take its new height.
    const std::optional<TooLowStorey>& tooLow() const { return m_tooLow; }

private:
    /// The first storey found too low, with the highest of its lowest heights, which is the one that helps.
    void refuse(const TooLowStorey& tooLow)
    {
        if (!m_tooLow || (m_tooLow->floor == tooLow.floor && m_tooLow->lowestHeight < tooLow.lowestHeight))
            m_tooLow = tooLow;
    }

    void shift(HXVDBRecord shape, double rise)
    {
        Move move{shape, {}, {}};
        if (!shape.isNull(u"BottomOffset"))
            move.bottom = shape.getDouble(u"BottomOffset") + rise;
        if (!shape.isNull(u"TopOffset"))
            move.top = shape.getDouble(u"TopOffset") + rise;
        if (move.bottom || move.top)
            m_moves.push_back(move);
    }

    void stretch(HXVDBRecord shape, double top)
    {
        if (!shape.isNull(u"TopOffset") && shape.getDouble(u"TopOffset") != top)
            m_moves.push_back({shape, {}, top});
    }

    /// Moves with the top, keeping its depth and its distance from it; it may not come below the base.
    void hang(const Storey& storey, HXVDBRecord shape, double foot)
    {
        if (foot + storey.newHeight - storey.oldHeight < -kLevelTolerance)
            refuse({storey.floor, storey.oldHeight - foot, TooLowStorey::HungBelowBase});
        shift(shape, storey.newHeight - storey.oldHeight);
    }

    /// Keeps its place, such as a lintel or a column that ends halfway up: it may not come to reach above the
    /// new top of the storey in which it ends, its own or, for a column that goes on through the top, one
    /// above.
    void stay(const std::vector<Storey>& storeys, size_t index, double top)
    {
        const Storey& own = storeys[index];
        for (size_t at = index; at < storeys.size(); ++at) {
            const Storey& ending = storeys[at];
            if (own.oldBase + top > ending.oldTop() + kLevelTolerance)
                continue;
            const double newTop = own.newBase + top;
            if (newTop > ending.newTop() + kLevelTolerance)
                refuse({ending.floor, std::ceil(newTop - ending.newBase - kLevelTolerance),
                        TooLowStorey::StaysAboveTop});
            return;
        }
    }

    /// A column or wall whose top stood at the top of its storey or of one above follows that top, which
    /// must stay above its foot: one that stands on a transfer beam halfway up may not turn upside down.
    /// Whether the member follows a top.
    bool followTopAbove(const std::vector<Storey>& storeys, size_t index, HXVDBRecord shape, double top)
    {
        const Storey& own = storeys[index];
        for (size_t above = index; above < storeys.size(); ++above) {
            const Storey& followed = storeys[above];
            if (!isAt(own.oldBase + top, followed.oldTop()))
                continue;
            const double foot = shape.getDouble(u"BottomOffset", 0);
            if (followed.newTop() - own.newBase < foot + kLevelTolerance)
                refuse({followed.floor, std::floor(foot + own.newBase - followed.newBase) + 1,
                        TooLowStorey::StandsUpsideDown});
            stretch(shape, followed.newTop() - own.newBase);
            return true;
        }
        return false;
    }

    Model& m_model;
    const QSet<qint64>& m_placedAnew;
    std::vector<Move>& m_moves;
    QSet<qint64> m_seen;
    std::optional<TooLowStorey> m_tooLow;
};

} // namespace

QString TooLowStorey::text() const
{
    const QString why = harm == HungBelowBase ? QStringLiteral("挂在层顶的梁板将低于本层底部")
                        : harm == StandsUpsideDown ? QStringLiteral("立在层中的柱墙将高不过其底部")
                                                   : QStringLiteral("不随层顶移动的构件将高出层顶");
    return QStringLiteral("%1的层高不能小于%2，否则%3")
        .arg(floor->name(), QString::number(lowestHeight), why);
}

QHash<qint64, double> basesAfter(IHXVModel* model, const StoreyHeights& heights)
{
    QHash<qint64, double> bases;
    for (const HXVFloorList& list : HXVFloorList::listsOf(model)) {
        for (const Storey& storey : storeysOf(list, heights))
            bases.insert(storey.floor->id(), storey.newBase);
    }
    return bases;
}

std::optional<TooLowStorey> setStoreyHeights(IHXVModel* model, const StoreyHeights& heights,
                                             const QSet<qint64>& placedAnew)
{
    Model& own = Model::of(model);
    std::vector<Move> moves;
    std::vector<Storey> regions; // their storeys, one region after the other
    for (const HXVFloorList& list : HXVFloorList::listsOf(model)) {
        const std::vector<Storey> storeys = storeysOf(list, heights);
        const auto lastChange = std::find_if(storeys.rbegin(), storeys.rend(), std::mem_fn(&Storey::changes));
        if (lastChange == storeys.rend())
            continue;

        RegionPlan plan(own, placedAnew, moves);
        // A storey below the last that changes may hold columns that reach up to a top that moves.
        for (size_t index = 0; index < storeys.size() - (lastChange - storeys.rbegin()); ++index)
            plan.planStorey(storeys, index);
        if (plan.tooLow())
            return plan.tooLow();
        regions.insert(regions.end(), storeys.begin(), storeys.end());
    }

    // One notice for each shape that moves, however many of its offsets change.
    for (const Move& move : moves) {
        if (move.bottom && move.top)
            own.notifier().writeQuietly(move.shape, u"BottomOffset", *move.bottom);
        else if (move.bottom)
            move.shape.setDouble(u"BottomOffset", *move.bottom);
        if (move.top)
            move.shape.setDouble(u"TopOffset", *move.top);
    }
    for (const Storey& storey : regions) {
        if (storey.newBase != storey.oldBase)
            own.table(u"Floor").FindByID(storey.floor->id()).setDouble(u"BottomElev", storey.newBase);
        if (storey.changes()) {
            HXVFloorValues values = storey.floor->values();
            values.height = storey.newHeight;
            storey.floor->setValues(values);
        }
    }
    return std::nullopt;
}

} // namespace host
