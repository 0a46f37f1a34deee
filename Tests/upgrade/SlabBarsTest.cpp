/*
 * Checks the conversion of bars across slabs and the lookup of the slab that a support bar depends
 * on. The fixture builds a floor with two slabs, a test edits raw records to create the edge
 * cases, runs a step with the same database on both sides and compares geometry and slab links.
 * The model has to be complete before the step runs, because the checks use its ids and records.
 */
#include "Host/model/ModelBuilder.h"
#include "StepTest.h"
#include "host/HXVGeometry.h"
#include "host/TDRUpgradeData.h"
#include "upgrade/steps/slab/CrossSlabBars.h"
#include "upgrade/steps/slab/TDRProjFixedDependSlabIDUpgradeExecutor.h"
#include "upgrade/steps/slab/TDRTransKBSLJToFJExecutor.h"

using namespace test;

namespace {

/// Two slabs side by side, from x = 0 to 8000 and y = 0 to 3000. One database serves as source and target.
class SlabBarsTest : public FolderTest
{
protected:
    SlabBarsTest()
    {
        const IHXVElement* slabs = builder.addElement(floor, TElementType::Slab, "LB1");
        left = builder.addSlab(slabs, QPolygonF(QRectF(0, 0, 4000, 3000)));
        right = builder.addSlab(slabs, QPolygonF(QRectF(4000, 0, 4000, 3000)));
    }

    IHXVElementDrawObj* addCrossSlabBar(const QLineF& bar, const QRectF& area)
    {
        IHXVElementDrawObj* edo =
            builder.addSlabBars(crossSlab, left, bar, {{u"Type", 1}, {u"LeftLabel", 500}});
        // Entries end with a semicolon and start with a slab id. The entry "odd" has no comma and
        // must not show up in the DependSlabID that the conversion writes.
        edo->record().setString(u"ReinforcementInfo",
                                QStringLiteral("%1,0;odd;%2,0;").arg(left->id()).arg(right->id()));
        edo->record().masterRecord(u"ShapeID").setStream(u"WorldPoly", vtx::toStream(QPolygonF(area)));
        return edo;
    }

    // The order of these members matters: C++ initializes them as declared, so database and
    // builder need service first, and floor and crossSlab need builder.
    std::unique_ptr<IHXVService> service = openProject(writeProject([](IHXVService&) {}));
    vtx::CDatabase& database = *service->model()->database();
    host::ModelBuilder builder{service->model()};
    IHXVFloor* floor = builder.addFloor("首层", 0, 3000);
    // The quote in the name would end a quoted string early if a step pasted it unescaped into a
    // filter.
    IHXVElement* crossSlab = builder.addElement(floor, TElementType::SlabForceBar, "K\") || true",
                                                {{u"Type", 1}, {u"BarInfo", "C10@150"}});
    IHXVElementDrawObj* left;
    IHXVElementDrawObj* right;
};

TEST_F(SlabBarsTest, CrossSlabBarsBecomeNegativeReinforcement)
{
    const QLineF bar(1000, 1000, 7000, 1000);
    const QRectF farAway(90000, 0, 10, 10);
    const qint64 firstId = addCrossSlabBar(bar, {3000, 500, 2000, 1500})->id();
    addCrossSlabBar(bar, {6500, 200, 1000, 1000});
    addCrossSlabBar(bar, farAway);
    addCrossSlabBar(bar.translated(20000, 0), farAway);
    addCrossSlabBar(bar, {})->record().masterRecord(u"ShapeID").setNull(u"WorldPoly");
    addCrossSlabBar(bar, {})->record().setInt64(u"ShapeID", 404);
    addCrossSlabBar({}, farAway);

    run(*make<TDRTransKBSLJToFJExecutor>(), database, database);

    const auto converted = floor->drawObjs({TElementType::NegReinforcement});
    // The first two areas give an upright line at their middle x, 3000 + 1000 = 4000 and 6500 +
    // 500 = 7000. An area far away, a null one or a missing shape leads to the shared slab edge at
    // x = 4000, and a bar off both slabs keeps its own line. The seventh bar has no curve and
    // yields nothing.
    const QLineF lines[] = {{4000, 500, 4000, 2000},  {7000, 200, 7000, 1200}, {4000, 0, 4000, 3000},
                            bar.translated(20000, 0), {4000, 0, 4000, 3000},   {4000, 0, 4000, 3000}};
    ASSERT_EQ(converted.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(converted[i]->shape()->line(), lines[i]) << i;
        EXPECT_EQ(converted[i]->element(), converted[0]->element());
    }
    EXPECT_EQ(converted[0]->properties()->stringValue(u"BarInfo"), "C10@150");
    EXPECT_EQ(converted[0]->record().getString(u"DependSlabID"),
              QStringLiteral("%1,%2").arg(left->id()).arg(right->id()));
    const auto curve = vtx::CCurve2d::fromStream(converted[0]->record().getStream(u"CurveData"));
    EXPECT_EQ(QLineF(curve->StartPoint(), curve->EndPoint()), bar);
    EXPECT_EQ(curve->StartT(), -500);

    EXPECT_EQ(left->record().getString(u"ReinforcementInfo"), "") << "not even the bar without a curve";
    EXPECT_TRUE(crossSlab->isDeleted());
    EXPECT_EQ(TDRDeleteBarDataRecordUpdateExecutor::m_setOfEDOID.count(firstId), 1u);
}

TEST_F(SlabBarsTest, AConvertedArcKeepsItsCurveAndOnRequestItsId)
{
    const vtx::CCurve2d arc({1000, 2000}, {3000, 2000}, M_PI);
    const IHXVElementDrawObj* bar = addCrossSlabBar({}, {1900, 0, 200, 3000});
    bar->record().setStream(u"CurveData", arc.toStream());
    // The half circle has its centre at (2000, 2000) and a radius of 1000, so this midpoint pins
    // the side it bulges to.
    EXPECT_LT(QLineF(arc.GetPoint(arc.Length() / 2), {2000, 1000}).length(), 1e-6);

    transCrossSlabBarsToNegReinforcement(&database, &database, CrossSlabBarIds::Keep);

    EXPECT_EQ(database.GetTable(u"NegReinforcementSubEdo")->FindByID(bar->id()).getStream(u"CurveData"),
              arc.toStream());
}

TEST_F(SlabBarsTest, NegativeReinforcementFindsItsSlab)
{
    // The id is above 4294967295, so a value cut to 32 bits would not match. The shape gets the
    // same id to stay linked.
    right->record().setInt64(u"ID", 5000000000);
    right->record().masterRecord(u"ShapeID").setInt64(u"EDOID", right->id());
    const IHXVElement* element = builder.addElement(floor, TElementType::NegReinforcement, "FJ1");
    for (const auto& [leftLabel, rightLabel] : {std::pair(900, 900), std::pair(0, 900), std::pair(0, 0)})
        builder.addSupportBars(
            element, {4000, 0, 4000, 3000},
            {{u"LeftLabel", leftLabel}, {u"RightLabel", rightLabel}, {u"DependSlabID", -1}});

    run(*make<TDRProjFixedDependSlabIDUpgradeExecutor>(), database, database);

    // Labels on both sides pick the left slab, a label on the right alone picks the right one, and
    // two zero labels leave -1.
    EXPECT_EQ(contents(database, "NegReinforcementEdo DependSlabID"),
              QStringLiteral("%1 / 5000000000 / -1").arg(left->id()));
}

} // namespace
