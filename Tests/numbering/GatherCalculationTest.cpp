/*
 * Runs the bar calculation on the project that open() provides and compares the results, read from
 * the project's bar command model, as lines of text. The tests cover the first results, a changed
 * model, a locked object, unreadable input and undo. Reading beam spans from a byte stream is
 * tested apart, without a window, since the calculation has to tell a damaged stream from a whole
 * one.
 */
#include "Host/rebar/members/MemberBars.h"
#include "host/HXVControls.h"
#include "support/WorkbenchTest.h"

using namespace test;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class GatherCalculationTest : public WorkbenchTest
{
protected:
    void SetUp() override { open(); }

    // Gives one line per bar entry, with name, count x diameter and length: "2x22 31860" is two
    // bars of diameter 22, each 31860 long.
    QStringList barsOf(const IHXVElementDrawObj* object)
    {
        QStringList lines;
        for (const ITDRMainBar& bar : GetTDRProjectExtra(service())->barCommandModel()->bars(object->id()))
            lines << QStringLiteral("%1 %2x%3 %4")
                         .arg(bar.name)
                         .arg(bar.count)
                         .arg(bar.diameter)
                         .arg(bar.length);
        return lines;
    }
};

TEST_F(GatherCalculationTest, TheShowcaseComesCalculatedByTheRules)
{
    const auto beams = objects(TElementType::Beam);
    EXPECT_THAT(barsOf(beams[0]), IsSupersetOf({"上部通长筋 2x22 31860", "1跨左支座筋 2x20 2700",
                                                "3跨下部钢筋 4x20 8600", "1跨箍筋 43x8 1992"}));
    EXPECT_THAT(barsOf(beams[1]), ElementsAre());
    EXPECT_THAT(barsOf(objects(TElementType::ShearWall)[0]),
                ElementsAre("竖向分布筋 62x12 4704", "水平分布筋 44x10 6300"));
    EXPECT_THAT(barsOf(objects(TElementType::SlabForceBar)[4]), ElementsAre("受力筋 31x10 7300"));
    EXPECT_THAT(barsOf(objects(TElementType::NegReinforcement)[2]), ElementsAre("负筋 37x8 2640"));

    // Only the longitudinal bars of the columns are left to be calculated.
    const IHXVElementDrawObj* column = objects(TElementType::Column)[0];
    EXPECT_THAT(barsOf(column), ElementsAre("外箍 33x8 2392", "内箍 66x8 1699"));
    press("CVK_GatherCalcAc");
    EXPECT_EQ(barsOf(column).value(0), "插筋 2x22 2920");
    EXPECT_EQ(window().statusBar()->currentMessage(), "汇总计算完成");

    saveAndReopen();
    // Results equal to the stored ones must write nothing: no modified mark and no undo step.
    press("CVK_GatherCalcAc");
    EXPECT_FALSE(service()->project()->isModified());
    EXPECT_EQ(service()->commandLog()->undoCount(), 0);
}

TEST_F(GatherCalculationTest, ResultsFollowTheModelInOneUndoStep)
{
    const auto beams = objects(TElementType::Beam);
    const QStringList before = barsOf(beams[0]);
    service()->model()->drawObjManager()->remove(beams[2]);
    IHXVElementDrawObj* locked = objects(TElementType::NegReinforcement)[2];
    // A locked object keeps its bars even though its input now says something else.
    locked->setLocked(true);
    locked->record().setString(u"BarInfo", "C12@100");

    press("CVK_GatherCalcAc");
    EXPECT_EQ(barsOf(beams[0]).value(0), "上部通长筋 2x22 12660");
    EXPECT_EQ(barsOf(beams[3]).value(0), "上部通长筋 2x22 12660");
    EXPECT_THAT(barsOf(locked), ElementsAre("负筋 37x8 2640"));
    EXPECT_FALSE(progressIsVisible());
    // One step takes back the results of both beams: beams[0] regains its long bar, and beams[3],
    // which had none before, loses its own.
    undo();
    EXPECT_EQ(barsOf(beams[0]), before);
    EXPECT_THAT(barsOf(beams[3]), ElementsAre());
}

TEST_F(GatherCalculationTest, WhatCannotBeReadIsReportedAndKeepsItsBars)
{
    IHXVElementDrawObj* beam = objects(TElementType::Beam)[0];
    IHXVElementDrawObj* wall = objects(TElementType::ShearWall)[0];
    const QStringList before = barsOf(beam) + barsOf(wall);
    // Three bytes short, the stream no longer reads; below, a spacing of 0 makes the wall's bar
    // text unusable.
    beam->record().setStream(u"BeamSpans", beam->record().getStream(u"BeamSpans").chopped(3));
    wall->properties()->setString(u"VerticalBar", "C12@0", Notify);

    press("CVK_GatherCalcAc");
    // mid(1) drops the first line of the message, which leaves one line for each object that
    // failed.
    EXPECT_THAT(user.takeSeen().join('\n').split('\n').mid(1),
                ElementsAre("首层 Q1：无法识别竖向分布筋“C12@0”", "首层 KL1：梁跨数据已损坏"));
    EXPECT_EQ(barsOf(beam) + barsOf(wall), before);
}

TEST(BeamSpansTest, OnlyAWholeStreamCountsAsRead)
{
    TRBQBeamSpans spans;
    spans.add({6000});
    spans.add({2700});
    spans.getItems(1).customHoopBars.setAsString("custom");
    const QByteArray stream = spans.saveToStream();

    TRBQBeamSpans read;
    for (int size = 1; size < stream.size(); ++size)
        EXPECT_FALSE(read.loadFromStream(stream.left(size))) << size;
    // The failed reads leave one span, not a partial list of the two in the stream.
    EXPECT_EQ(read.getCount(), 1);
    // One byte too many is refused as well, and none of the failures keeps the same object from
    // reading the whole stream afterwards.
    EXPECT_FALSE(read.loadFromStream(stream + '\0'));
    ASSERT_TRUE(read.loadFromStream(stream));
    EXPECT_EQ(read.getItems(1).length, 2700);
    EXPECT_EQ(read.getItems(1).customHoopBars.getAsString(), "custom");
}

} // namespace
