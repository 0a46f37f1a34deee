#include "Columns.h"
#include "MemberDetails.h"
#include "Sample.h"
#include "Storey.h"

namespace sample {
namespace {

const Axes kAxes{{0, 6000, 12000, 19200, 25200, 31200}, {0, 6000, 8700, 14700}};

struct Level
{
    const char* name;
    double height;
};

constexpr Level kStoreys[] = {{"首层", 4200}, {"第2层", 3600}, {"第3层", 3600}};

void buildFoundation(host::ModelBuilder& builder)
{
    IHXVFloor* floor = builder.addFloor("基础层", -1500, 1500);
    Storey level(builder, floor, kAxes);
    level.addRaft(600);
    addDeepRaft(builder, floor, {kAxes.at({2, 2}), kAxes.at({3, 3})});
    level.addBeams(TElementType::FoundationBeam, Storey::WholeAxis);
    level.addSupportBars(TElementType::RaftNegReinforcement);
    detailFoundation(builder, floor, kAxes);
}

void buildStorey(Storey& storey)
{
    storey.addBeams(TElementType::Beam, Storey::WholeAxis);
    storey.addSlabs();
    storey.addSupportBars(TElementType::NegReinforcement);

    // The two gable walls, and three sides of the stair core.
    storey.addWalls("Q1", 250, {{{0, 0}, {0, 1}}, {{0, 2}, {0, 3}}, {{5, 0}, {5, 1}}, {{5, 2}, {5, 3}}});
    storey.addWalls("Q2", 200, {{{2, 2}, {2, 3}}, {{2, 3}, {3, 3}}, {{3, 2}, {3, 3}}});
}

/// A toilet's slab sunk 50 mm on 第2层, and on the roof an upturned beam that stands on its top, as a
/// detailer meets them. Both keep to the top of their storey when its height changes.
void addSunkenSlabAndUpturnedBeam(host::ModelBuilder& builder, const QList<IHXVFloor*>& floors)
{
    const IHXVFloor* second = floors.at(floors.size() - 2);
    const HXVDBRecord toilet =
        second->drawObjs({TElementType::Slab}).front()->record().masterRecord(u"ShapeID");
    host::setValues(toilet, {{u"BottomOffset", toilet.getDouble(u"BottomOffset") - 50},
                             {u"TopOffset", toilet.getDouble(u"TopOffset") - 50}});

    IHXVFloor* roof = floors.last();
    const IHXVElement* element = builder.addElement(roof, TElementType::Beam, "WL1",
                                                    {{u"Type1", 1},
                                                     {u"SectionWidth", 250},
                                                     {u"SectionHeight", 600},
                                                     {u"TopThroughBar", "2C16"},
                                                     {u"BottomThroughBar", "3C18"},
                                                     {u"HoopBar", "C8@200"},
                                                     {u"SpanCount", 1}});
    const double x = (kAxes.x[4] + kAxes.x[5]) / 2;
    IHXVElementDrawObj* beam = builder.addLinear(element, {x, kAxes.y[2], x, kAxes.y[3]},
                                                 {{u"Identified", true}, {u"BeamDirection", 0}});
    host::setValues(beam->record().masterRecord(u"ShapeID"),
                    {{u"BottomOffset", roof->height()}, {u"TopOffset", roof->height() + 600}});
}

} // namespace

void buildShowcase(IHXVService& service)
{
    host::ModelBuilder builder(service.model());
    buildFoundation(builder);

    double elevation = 0;
    int storeyNumber = 0;
    for (const Level& level : kStoreys) {
        Storey storey(builder, builder.addFloor(level.name, elevation, level.height), kAxes);
        addShowcaseColumns(builder, storey, kAxes, ++storeyNumber);
        buildStorey(storey);
        detailStorey(builder, service.model()->floors().last(), kAxes);
        elevation += level.height;
    }
    varyBeams(service.model()->floors().last());
    addSunkenSlabAndUpturnedBeam(builder, service.model()->floors());
    // Unmarked columns get only their hoops, so their longitudinal bars are left for the user to calculate.
    calculateMembers(service);
    markColumns(service);
}

} // namespace sample
