/*
 * Works out the bars of beams, walls and sets of slab bars from their properties and geometry, and
 * stores them through a BarList. A beam or wall is calculated as a whole chain when its first
 * object is passed in; for the other objects an empty list is stored, which clears what they held.
 * Beams are further divided into the spans that spansOf returns, each placed by its distance from
 * the start of the chain. When the spans or the bar line cannot be used, the functions return
 * before storing, so earlier bars stay.
 */
#include "MemberBars.h"

#include "BarList.h"

#include <QTransform>

#include <numeric>

namespace host {
namespace {

// In diameters.
constexpr double kAnchorage = 35;
constexpr double kLap = 42;
constexpr double kBend = 15;
constexpr double kHoopHook = 12;
constexpr double kSlabBearing = 5;

// In millimetres, unlike the lengths above.
constexpr double kCover = 25;
constexpr double kDenseEndInDepths = 1.5;
constexpr int kWallFaces = 2;

// This only walks forward, so it must be given the first object to cover the whole chain.
std::vector<double> lengthsOfChain(IHXVElementDrawObj* first)
{
    std::vector<double> lengths;
    for (IHXVElementDrawObj* object = first; object; object = object->nextOwner())
        lengths.push_back(object->shape()->line().length());
    return lengths;
}

double sumOf(const std::vector<double>& lengths)
{
    return std::accumulate(lengths.begin(), lengths.end(), 0.0);
}

double lengthOf(const TRBQBeamSpans& spans)
{
    return std::accumulate(spans.begin(), spans.end(), 0.0,
                           [](double sum, const TRBQBeamSpan& span) { return sum + span.length; });
}

void addSpanBars(BarList& list, const IHXVProperties& beam, const TRBQBeamSpan& span, int number,
                 double start)
{
    const auto named = [number](const char* bars) { return QStringLiteral("%1跨%2").arg(number).arg(bars); };
    // An annotation on the span itself takes precedence over the property of the whole beam.
    const auto inSitu = [&](const TBaseBarInfo& annotation, QStringView property) {
        return annotation.isEmpty() ? beam.stringValue(property) : annotation.getAsString();
    };
    const double depth = beam.doubleValue(u"SectionHeight");
    // Each of the four sides loses the cover at both of its ends: a section of 300 x 600 gives
    // 1800 - 200 = 1600.
    const double perimeter = 2 * (beam.doubleValue(u"SectionWidth") + depth) - 8 * kCover;

    const double end = start + span.length;
    // A course holds for all bars added after it, so it is set before each group; the hoops share
    // that of the bottom bars. Support bars reach a third into the span: from 0 to 2000 and from
    // 4000 to 6000 in one of 6000.
    list.setCourse({start, start + span.length / 3});
    list.addCounted(named("左支座筋"), span.startSupportBars.getAsString(), {span.length / 3, kAnchorage});
    list.setCourse({end - span.length / 3, end});
    list.addCounted(named("右支座筋"), span.endSupportBars.getAsString(), {span.length / 3, kAnchorage});
    list.setCourse({start, end});
    list.addCounted(named("下部钢筋"), inSitu(span.bottomBars, u"BottomThroughBar"),
                    {span.length, 2 * kAnchorage});
    list.addSpaced(ITDRMainBar::Hoop, named("箍筋"), inSitu(span.hoopBar, u"HoopBar"),
                   {perimeter, 2 * kHoopHook}, {span.length, 1, kDenseEndInDepths * depth});
}

/// One bar of a set, and how far the set reaches across it.
struct Layout
{
    explicit Layout(const IHXVElementDrawObj* bars)
    {
        const QLineF bar = vtx::lineFromStream(bars->record().getStream(u"CurveData"));
        // Both sizes stay 0, which calculateSet reports as a missing bar line.
        if (bar.isNull())
            return;
        QPolygonF area = bars->shape()->outline();
        // A set without an outline reaches as far as its own line does.
        if (area.isEmpty())
            area << bars->shape()->line().p1() << bars->shape()->line().p2();
        barLength = bar.length();
        // The rotation lays the bar along the x axis, so the height of the box is the extent
        // across it. A vertical bar in an area 4000 wide and 3000 high gives 4000.
        width = QTransform().rotate(bar.angle()).map(area).boundingRect().height();
    }

    double barLength = 0;
    double width = 0;
};

/// A set of bars in a slab or a raft. `ends` is what each bar adds to its line, in diameters.
HXVResult calculateSet(ITDRProject& project, IHXVElementDrawObj* bars, const QString& name, double ends,
                       const QString& distributionBars)
{
    const Layout layout(bars);
    if (layout.barLength == 0)
        return HXVResult::failure("缺少钢筋线");
    BarList list;
    // The two directions swap roles: main bars are counted over the width, distribution bars over
    // the length of a main bar. For a bar of 3000 and a width of 4000, a spacing of 200 gives 21
    // main bars, and one of 250 gives 13 distribution bars of 4000.
    list.addSpaced(ITDRMainBar::Longitudinal, name, bars->properties()->stringValue(u"BarInfo"),
                   {layout.barLength, ends}, {layout.width});
    // Like hoops, distribution bars run across the main bars and hold them in place.
    list.addSpaced(ITDRMainBar::Hoop, "分布筋", distributionBars, {layout.width, 0}, {layout.barLength});
    return list.store(project, bars);
}

} // namespace

std::optional<TRBQBeamSpans> spansOf(IHXVElementDrawObj* beam)
{
    IHXVElementDrawObj* first = beam->firstOwner();
    TRBQBeamSpans stored;
    if (!stored.loadFromStream(first->record().getStream(u"BeamSpans")))
        return std::nullopt;
    const std::vector<double> lengths = lengthsOfChain(first);
    // The tolerance of 1 absorbs rounding; a larger difference means that the stored spans no
    // longer fit the objects.
    if (stored.getCount() > 0 && std::abs(lengthOf(stored) - sumOf(lengths)) < 1)
        return stored;

    TRBQBeamSpans spans;
    // Annotations are matched by position and their old lengths overwritten. With three stored
    // spans and two objects, the third annotation is dropped; with more objects than spans, the
    // rest start out blank.
    for (const double length : lengths) {
        const int index = spans.getCount();
        spans.add(index < stored.getCount() ? stored.getItems(index) : TRBQBeamSpan());
        spans.getItems(index).length = length;
    }
    return spans;
}

HXVResult calculateBeam(ITDRProject& project, IHXVElementDrawObj* beam)
{
    BarList list;
    if (beam == beam->firstOwner()) {
        const std::optional<TRBQBeamSpans> spans = spansOf(beam);
        if (!spans)
            return HXVResult::failure("梁跨数据已损坏");
        const IHXVProperties& properties = *beam->properties();
        list.setCourse({0, lengthOf(*spans)});
        list.addCounted("上部通长筋", properties.stringValue(u"TopThroughBar"),
                        {lengthOf(*spans), 2 * kBend});
        double start = 0;
        for (int i = 0; i < spans->getCount(); ++i) {
            addSpanBars(list, properties, spans->getItems(i), i + 1, start);
            // Each span starts where the one before ends: spans of 6000 and 5000 run from 0 to
            // 6000 and from 6000 to 11000.
            start += spans->getItems(i).length;
        }
    }
    return list.store(project, beam);
}

HXVResult calculateWall(ITDRProject& project, IHXVElementDrawObj* wall)
{
    BarList list;
    if (wall == wall->firstOwner()) {
        const double length = sumOf(lengthsOfChain(wall));
        const vtx::CBox3d box = wall->shape()->box();
        const double height = box.max.z - box.min.z;
        // Vertical bars are counted along the wall and horizontal ones up its height, both on two
        // faces. A wall 6000 long with a spacing of 200 has 31 vertical bars on each face, so 62.
        list.addSpaced(ITDRMainBar::Longitudinal, "竖向分布筋",
                       wall->properties()->stringValue(u"VerticalBar"), {height, kLap}, {length, kWallFaces});
        list.addSpaced(ITDRMainBar::Hoop, "水平分布筋", wall->properties()->stringValue(u"HorizontalBar"),
                       {length, 2 * kBend}, {height, kWallFaces});
    }
    return list.store(project, wall);
}

HXVResult calculateSlabBars(ITDRProject& project, IHXVElementDrawObj* bars)
{
    return calculateSet(project, bars, "受力筋", 2 * kSlabBearing,
                        bars->properties()->stringValue(u"DistributedBar"));
}

HXVResult calculateSupportBars(ITDRProject& project, IHXVElementDrawObj* bars)
{
    // Distribution bars are left out, or bars over supports of different lengths could never merge.
    return calculateSet(project, bars, "负筋", 2 * kBend, {});
}

} // namespace host
