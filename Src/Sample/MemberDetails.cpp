#include "MemberDetails.h"

#include "Host/rebar/GatherCalculation.h"
#include "Host/rebar/members/MemberBars.h"
#include "host/SlabBars.h"

namespace sample {
namespace {

struct LesserBeam
{
    int elementType;
    int subType;
    const char* name;
    int bay; ///< it runs along Y through this bay of the first row
};

void addLesserBeams(host::ModelBuilder& builder, IHXVFloor* floor, const Axes& axes,
                    std::initializer_list<LesserBeam> beams)
{
    QHash<QString, IHXVElement*> elements;
    for (const LesserBeam& beam : beams) {
        IHXVElement*& element = elements[beam.name];
        if (!element)
            element = builder.addElement(floor, beam.elementType, beam.name,
                                         {{u"Type1", beam.subType},
                                          {u"SectionWidth", 250},
                                          {u"SectionHeight", 450},
                                          {u"TopThroughBar", "2C16"},
                                          {u"BottomThroughBar", "3C18"},
                                          {u"HoopBar", "C8@200"},
                                          {u"SpanCount", 1}});
        // Off the middle, where the slab has its labels.
        const double x = axes.x[beam.bay] + 0.75 * (axes.x[beam.bay + 1] - axes.x[beam.bay]);
        builder.addLinear(element, {x, axes.y[0], x, axes.y[1]},
                          {{u"Identified", true}, {u"BeamDirection", 0}});
    }
}

/// Every frame beam gets bars over its supports. Of those named "KL4", the third then differs in its hoops
/// and the fourth in its bottom bars.
void annotateBeams(const IHXVFloor* floor)
{
    int namesakes = 0;
    for (IHXVElementDrawObj* beam : floor->drawObjs({TElementType::Beam})) {
        if (beam != beam->firstOwner())
            continue;
        TRBQBeamSpans spans = host::spansOf(beam).value();
        for (int i = 0; i < spans.getCount() && beam->properties()->intValue(u"Type1") == 0; ++i)
            spans.getItems(i).startSupportBars = spans.getItems(i).endSupportBars = TBaseBarInfo("2C20");

        const int place = beam->element()->name() == "KL4" ? ++namesakes : 0;
        if (place == 3)
            spans.getItems(1).hoopBar.setAsString("C10@100");
        if (place == 4)
            spans.getItems(0).bottomBars.setAsString("4C25");
        beam->record().setStream(u"BeamSpans", spans.saveToStream());
    }
}

/// Temperature bars, with distribution bars across them, in the back row of slabs; closer in the last slab.
void addTemperatureBars(host::ModelBuilder& builder, IHXVFloor* floor, const Axes& axes)
{
    const IHXVElement* element = builder.addElement(floor, TElementType::SlabForceBar, "WDJ1",
                                                    {{u"BarInfo", "C8@200"},
                                                     {u"DistributedBar", "A6@250"},
                                                     {u"Position", SlabBarPosition::Temperature},
                                                     {u"Type", 0}});
    const QList<IHXVElementDrawObj*> slabs = floor->drawObjs({TElementType::Slab});
    for (IHXVElementDrawObj* slab : slabs.mid(slabs.size() - axes.lastNode().x())) {
        const vtx::CBox3d box = slab->shape()->box();
        const double y = box.min.y + 0.7 * (box.max.y - box.min.y);
        IHXVElementDrawObj* bars = builder.addSlabBars(element, slab, {box.min.x, y, box.max.x, y});
        if (slab == slabs.last())
            bars->record().setString(u"BarInfo", "C8@150");
    }
}

/// The first set of bars lies closer than its namesakes, and the last is thicker.
void varySupportBars(const IHXVFloor* floor)
{
    const QList<IHXVElementDrawObj*> bars = floor->drawObjs({TElementType::NegReinforcement});
    bars.first()->record().setString(u"BarInfo", "C8@150");
    bars.last()->record().setString(u"BarInfo", "C10@200");
}

} // namespace

void detailFoundation(host::ModelBuilder& builder, IHXVFloor* floor, const Axes& axes)
{
    constexpr int kType = TElementType::FoundationBeam;
    addLesserBeams(builder, floor, axes,
                   {{kType, 1, "JCL1", 1}, {kType, 1, "JCL1", 3}, {kType, 2, "CTL1", 2}});
}

void detailStorey(host::ModelBuilder& builder, IHXVFloor* floor, const Axes& axes)
{
    constexpr int kType = TElementType::Beam;
    addLesserBeams(builder, floor, axes, {{kType, 1, "L1", 1}, {kType, 1, "L1", 3}});
    annotateBeams(floor);
    addTemperatureBars(builder, floor, axes);
    varySupportBars(floor);
}

void varyBeams(const IHXVFloor* floor)
{
    const auto changeLast = [floor](const QString& name, void (*change)(TRBQBeamSpans&)) {
        const QList<IHXVElementDrawObj*> beams = floor->drawObjs({TElementType::Beam});
        const auto isNamed = [&](const IHXVElementDrawObj* beam) { return beam->element()->name() == name; };
        IHXVElementDrawObj* beam = (*std::find_if(beams.rbegin(), beams.rend(), isNamed))->firstOwner();
        TRBQBeamSpans spans = host::spansOf(beam).value();
        change(spans);
        beam->record().setStream(u"BeamSpans", spans.saveToStream());
    };
    changeLast("KL4", [](TRBQBeamSpans& spans) {
        spans.getItems(0).length -= 600;
        spans.getItems(1).length += 600;
    });
    // These are the beam's own bottom bars, so the result stays that of its namesake.
    changeLast("KL2", [](TRBQBeamSpans& spans) { spans.getItems(2).bottomBars.setAsString("4C22"); });
}

void calculateMembers(IHXVService& service)
{
    std::optional<TDRProject> own;
    ITDRProject* project = GetTDRProjectExtra(&service);
    host::GatherCalculation(project ? *project : own.emplace(&service)).run();
}

} // namespace sample
