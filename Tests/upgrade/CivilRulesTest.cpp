/*
 * Checks the rules that turn one project database into another, on small in-memory tables. Each
 * database test describes its source and target as text for declare, where "table A : B" derives A
 * from B, then runs the transfer steps, the record copy or the repairs and compares the target
 * through contents. That text parts rows with " / " and fields with "|" and shows null as "-", so
 * an empty string and a null stay distinguishable. Dropped or altered objects are read back from
 * the shared error collector, whose entries outlive a single call and must be freed between
 * checks.
 */
#include "StepTest.h"
#include "host/BeamSpans.h"
#include "host/CVKImport.h"
#include "host/CVKModelExtension.h"
#include "host/HXVGeometry.h"
#include "shell/TDRPluginUtils.h"
#include "upgrade/civil/RecordCopy.h"
#include "upgrade/civil/Repairs.h"
#include "upgrade/civil/TDROpenCVKUpgrade.h"
#include "upgrade/civil/TransferSteps.h"

namespace test {
namespace {

struct CivilRulesTest : testing::Test
{
    // The collector is a singleton, so entries left by one test would show up in the reported() of
    // the next.
    ~CivilRulesTest() override { TDROpenCVKErrorCollector::freeInstance(); }

    void transfer()
    {
        // Each step works on the same two databases, so a later step sees what earlier ones wrote;
        // setAllDB has to come before execute.
        for (const auto& step : makeTransferSteps()) {
            step->setAllDB(&source, &target, nullptr, nullptr);
            step->execute();
        }
    }

    /// "id:reason" of each entry.
    static QString reported()
    {
        // Entries keep the collector's order and the reason is printed as its enum number, so
        // renumbering TDROpenCVKReason changes the expected texts below.
        QStringList entries;
        for (const TDROpenCVKProcessInfo& info : TDROpenCVKErrorCollector::getInstance()->getProcessInfoVec())
            entries << QStringLiteral("%1:%2").arg(info.id).arg(int(info.reason));
        return entries.join(' ');
    }

    vtx::CDatabase source;
    vtx::CDatabase target;
};

TEST_F(CivilRulesTest, VersionsCompareByTheirNumbers)
{
    using Upgrade = TDROpenCVKUpgrade;
    // Parts compare as numbers, so 10 is above 9. Parts that one side lacks are ignored: 1.0.1
    // equals 1.0.1.5. A fifth part, a non-number or an empty text makes the pair Invalid, not Less
    // or Greater.
    const std::tuple<const char*, const char*, Upgrade::EnVersionCompareResult> cases[] = {
        {"CVK 1.0.1.5058", "CVK 10.0.1.5033", Upgrade::Less},
        {"CVK 1.0.10", "CVK 1.0.9", Upgrade::Greater},
        {"CVK 1.0.1", "CVK 1.0.1.5", Upgrade::Equal},
        {"CVK 1.0.1.5.1", "CVK 1.0.1.5", Upgrade::Invalid},
        {"CVK 1.x", "CVK 1.0", Upgrade::Invalid},
        {"", "CVK 1", Upgrade::Invalid},
    };
    for (const auto& [a, b, expected] : cases)
        EXPECT_EQ(Upgrade::compareCVKVersion(a, b), expected) << a;
    // Both ends of a supported range belong to it.
    for (const char* bound : {"CVK 1.2", "CVK 1.5"})
        EXPECT_TRUE(TDRPluginUtils::isCanOpenRBQ({{"CVK 1.2", "CVK 1.5"}}, bound));
    // The limit lies between 258 and 259 characters: 259 is already too long.
    EXPECT_FALSE(TDRPluginUtils::isFileNameLenExceedMaxPath(QString(258, 'a')));
    EXPECT_TRUE(TDRPluginUtils::isFileNameLenExceedMaxPath(QString(259, 'a')));
}

TEST_F(CivilRulesTest, TheRepeatModeDecidesBetweenTheTemplateAndTheProject)
{
    struct Repeats : HXVDealRepeatMethod
    {
        Mode repeatMode(const QString& table, QString& keyField) const override
        {
            // keyField is an output: rows are matched on Key here instead of on their ID. The mode
            // is the last character of the table name, so T3 runs mode 3.
            keyField = "Key";
            return Mode(table.rightRef(1).toInt());
        }
    };
    const QString tables = "table T0 T1 T2 T3 T4 / text Key Value / rows Key Value / ";
    declare(source, tables + R"("a", "new" / "b", "new")");
    declare(target, tables + R"("a", "old" / "c", "old")");
    EXPECT_TRUE(copyCivilRecords(source, target, Repeats(), CVKReplaceScriptMethod()));

    // Indexed by mode, from source a, b and target a, c. 0 lets the source win for a repeated key,
    // 1 lets the target win, and both add b. 2 leaves just the source rows, 3 leaves the target as
    // it was, and 4 appends the source rows without matching keys.
    const char* expected[] = {"a|new / c|old / b|new", "a|old / c|old / b|new", "a|new / b|new",
                              "a|old / c|old", "a|old / c|old / a|new / b|new"};
    for (int mode = 0; mode < 5; ++mode)
        EXPECT_EQ(contents(target, QStringLiteral("T%1 Key Value").arg(mode)), expected[mode]);
}

TEST_F(CivilRulesTest, FieldsAreCopiedByTheirTypesAndShapesGetNewScripts)
{
    const QString shapes = "table Shape Other / script Line";
    declare(source,
            shapes
                + " / rows ID / 5 / table T / int Wide Kind / text TopElevStr Note / rows Wide Kind / 1, 2"
                  " / table ElementDrawObjBase / int64 ShapeID / table BeamEdo : ElementDrawObjBase / rows "
                  "ShapeID / 5");
    // Wide grows from int to int64 while Kind changes from int to text, and Note has a default in
    // the target. The two strategy rows share type 15 and differ in subtype, so a lookup by type
    // alone could pick "wrong".
    declare(
        target,
        shapes
            + R"( / table T / int64 Wide / text Kind TopElevStr Note / default Note = "x")"
              " / table ElementDrawObjBase / int64 ShapeID / table BeamEdo : ElementDrawObjBase"
              R"( / table ElementSubTypeDict / text Code / int ElementTypeID / rows ID Code ElementTypeID / 3, "Beam", 15)"
              " / table ShapeStrategies / int ElementTypeID ElementSubTypeID / text FieldName Strategy"
              R"( / rows ElementTypeID ElementSubTypeID FieldName Strategy / 15, 3, "Line", "ours" / 15, 4, "Line", "wrong")");
    for (const QString table : {"Shape", "Other"})
        source.GetTable(table)->FindByID(5).setScript(u"Line", "theirs");

    EXPECT_TRUE(copyCivilRecords(source, target, CVKDealRepeatMethod(), CVKReplaceScriptMethod()));
    // The widened number arrives, the int is not turned into text, a null TopElevStr becomes an
    // empty string, and a null Note stays null despite the default "x".
    EXPECT_EQ(contents(target, "T Wide Kind TopElevStr Note"), "1|-||-");
    // A script in an ordinary table is copied as it is, while the one in Shape is left out.
    EXPECT_EQ(contents(target, "Other Line") + contents(target, "Shape Line"), "{theirs}-");
    // Runs after the copy because it needs the copied rows: BeamEdo 5 names shape 5, and the
    // dictionary row "Beam" gives type 15 and subtype 3, which selects "ours".
    writeShapeStrategies(&target);
    EXPECT_EQ(contents(target, "Shape Line"), "{ours}");
}

TEST_F(CivilRulesTest, PartsGoWithAnInvisibleWholeAndARingOfParentsEnds)
{
    const QString layout =
        "table Element / int ElementTypeID / link PID : Element / table ElementDrawObjBase"
        " / link ElementID : Element / table PileElement : Element / table RoundPileElement : PileElement";
    declare(target, layout);
    // Element 1 is the invisible whole, 2 hangs on 1 and 3 on 2. Elements 4 and 5 are each other's
    // parent, so a walk up the parents must stop by itself, and 6 names a parent that does not
    // exist.
    declare(source, "table Element / int ElementTypeID / link PID : Element / rows ID ElementTypeID PID"
                    " / 1, 33, null / 2, 25, 1 / 3, 25, 2 / 4, 25, 5 / 5, 25, 4 / 6, 25, 99"
                    " / table ElementDrawObjBase / link ElementID : Element / rows ID ElementID / 11, 1 / "
                    "13, 3 / 14, 4 / 15, 99"
                    " / table PileElement : Element / table RoundPileElement : PileElement / rows ID / 7");

    EXPECT_TRUE(copyCivilRecords(source, target, CVKDealRepeatMethod(), CVKReplaceScriptMethod()));
    // Removal reaches 3 through 2, and row 7 of the derived pile table is gone too. The ring and
    // the element with a missing parent survive.
    EXPECT_EQ(contents(target, "Element ID"), "4 / 5 / 6");
    EXPECT_EQ(contents(target, "ElementDrawObjBase ID"), "14 / 15");
    // Reports carry the drawn object's ID, not the element's: 11 stands for element 1 and 13 for
    // its indirect part 3, with different reasons. Elements 2 and 7 have no drawn object and leave
    // no entry.
    EXPECT_EQ(reported(), "11:1 13:7");
}

TEST_F(CivilRulesTest, ACrossSlabBarWhoseLineCannotBeReadIsReportedAsDropped)
{
    const QString layout =
        "table Element / int ElementTypeID Type / table NormalReinforcementElement : Element"
        " / table ElementDrawObjBase / link ElementID : Element / int Type / stream CurveData"
        " / table NormalReinforcementEdo : ElementDrawObjBase";
    declare(target, layout);
    declare(source, layout
                        + " / table NormalReinforcementElement / rows ID ElementTypeID Type / 1, 22, 1"
                          " / table NormalReinforcementEdo / rows ID ElementID Type / 21, 1, 1 / 22, 1, 1");
    vtx::CDBTable* bars = source.GetTable(u"NormalReinforcementEdo");
    // Both bars belong to the same element and differ just in whether their curve can be read.
    bars->FindByID(21).setStream(u"CurveData", vtx::CCurve2d({0, 0}, {5000, 0}).toStream());
    bars->FindByID(22).setStream(u"CurveData", "unreadable");

    EXPECT_TRUE(copyCivilRecords(source, target, CVKDealRepeatMethod(), CVKReplaceScriptMethod()));
    EXPECT_EQ(contents(target, "ElementDrawObjBase ID"), "");
    // Neither bar is copied; the readable one gets its own reason, the unreadable one the general
    // reason.
    EXPECT_EQ(reported(), QStringLiteral("21:%1 22:%2")
                              .arg(int(TDROpenCVKReason::CrossSlabBar))
                              .arg(int(TDROpenCVKReason::Dropped)));
}

TEST_F(CivilRulesTest, RepairsLeaveWhatTheyCannotPlace)
{
    declare(
        source,
        R"(table Element / text CustomPropData / default CustomPropData = "d" / table WallElement : Element / rows ID / 40)");
    // Rows 40 and 41 share RecNo 9, the attachment to element 7 points nowhere, and of the three
    // ExtData texts just the first has a value ahead of a "|".
    declare(
        target,
        "table Element / text CustomPropData / int64 RecNo / table WallElement : Element / int Grade"
        " / rows ID RecNo Grade / 40, 9, 3 / 41, 9, 4 / table WallEdo / int64 ElementID / int Grade / rows "
        "ElementID / 41"
        R"( / table CustomPropertyGroup / text GroupName / rows GroupName / "G")"
        R"( / table CustomElementPropertyDict / text ExtData / rows ExtData / "a=old|b" / "a=b" / "a|b=c")"
        " / table ElementAttach / link MainElementID AttachElementID : Element / rows MainElementID "
        "AttachElementID / 40, 41 / 40, 7");

    specialProcessForUpgradeDB(&source, &target);
    // The value before the bar becomes the group name; a text without a bar, or without "=" ahead
    // of it, is left alone.
    EXPECT_EQ(contents(target, "CustomElementPropertyDict ExtData"), "a=G|b / a=b / a|b=c");
    // The default comes from the source's base table and lands on the derived table's field, still
    // in its quotes.
    EXPECT_EQ(target.GetTable(u"WallElement")->GetField(u"CustomPropData")->GetDefaultExpr(), R"("d")");
    // One row of the clashing pair gets another number and the other keeps 9.
    EXPECT_EQ(contents(target, "Element RecNo"), "1 / 9");
    // The grade is looked up through ElementID 41, whose wall has grade 4.
    EXPECT_EQ(contents(target, "WallEdo Grade"), "4");
    EXPECT_EQ(contents(target, "ElementAttach AttachElementID"), "41");
}

TEST_F(CivilRulesTest, SettingsBecomeThisProducts)
{
    // CalcRuleID and BaseBeamSideJointType are compared later; the first is not declared here, so
    // the steps have to add it.
    declare(target,
            "table RBQProjSetting / bool HookAseismicSettingByElement / rows ID / 1"
            " / table CalcParamSetting / int CalcParamID / rows CalcParamID / 1 / 798 / null"
            " / table HookSetting / int HookID Seismic Aseismic / rows HookID / 9"
            " / table JointSetting / int JointSettingID BarLevel ColumnJointType BaseJointType "
            "BaseBeamSideJointType"
            " / rows JointSettingID BarLevel ColumnJointType BaseJointType / 7, 3, 1, 2 / 1, 6, 4, null / 9, "
            "3, 0, 2 / 2, 5, 10, 2"
            " / table Element / table ColumnElement : Element / text AnchorJoint CornerBar"
            R"( / table RectColumnElement : ColumnElement / rows ID AnchorJoint CornerBar / 90, "x", "4C20")"
            " / table SBEBarModel / text BarNumbers / link ElementID : Element / rows ElementID / 90 / 91");
    transfer();
    EXPECT_EQ(contents(target, "RBQProjSetting CalcRuleID"), "3");
    EXPECT_TRUE(target.GetTable(u"RBQProjSetting")->GetPropRecord().getBool(u"HookAseismicSettingByElement"));
    EXPECT_EQ(contents(target, "CalcParamSetting CalcParamID"), "798");
    // The old hook row 9 is discarded and a fixed set of four takes its place.
    EXPECT_EQ(contents(target, "HookSetting HookID Seismic Aseismic"), "0|5|10 / 1|3|3 / 2|5|10 / 3|5|10");
    // Rows 1 and 2 are renumbered 13 and 12, column joint types 1 and 4 become 3 and 5 while 0 and
    // 10 stay, and a null base joint gives -1. Level 4 had no rows, so 10 and 11 are added with
    // the values of the level 3 rows 7 and 9.
    EXPECT_EQ(contents(target, "JointSetting JointSettingID BarLevel ColumnJointType BaseBeamSideJointType"),
              "7|3|3|2 / 13|6|5|-1 / 9|3|0|2 / 12|5|10|2 / 10|4|3|2 / 11|4|0|2");
    EXPECT_EQ(contents(target, "Element AnchorJoint"), "");
    // The corner bars "4C20" of column 90 yield the numbers 1 to 4; element 91 does not exist, so
    // its model keeps null.
    EXPECT_EQ(contents(target, "SBEBarModel BarNumbers"), "1,2,3,4 / -");
}

TEST_F(CivilRulesTest, ThroughBarsLoseTheirParentheses)
{
    // A later part holding parentheses goes entirely, but the first part just loses its suffix:
    // 2C20(2)+4C25 keeps 2C20. A text that would end up empty, or whose parenthesis is not closed,
    // stays as it was.
    const std::pair<QString, QString> cases[] = {
        {"2C20+(2C12)", "2C20"},       {"2C20+2C12(2)+4C25", "2C20+4C25"},
        {"2C20(2)+4C25", "2C20+4C25"}, {"(2C12)+4C25+(2C14)", "4C25"},
        {"4C25(2)", "4C25"},           {"(2C12)", "(2C12)"},
        {"2C20+(2C12", "2C20+(2C12"},
    };
    declare(target, "table FDBeamElement / text BottomThroughBar / rows ID / 1");
    for (const auto& [text, expected] : cases) {
        // The loop runs inside a single fixture, so without this the entry of one case would be
        // counted in the next.
        TDROpenCVKErrorCollector::freeInstance();
        target.GetTable(u"FDBeamElement")->FindByID(1).setString(u"BottomThroughBar", text);
        transfer();
        EXPECT_EQ(contents(target, "FDBeamElement BottomThroughBar"), expected);
        EXPECT_EQ(reported(), text == expected ? "" : "1:8");
    }
}

TEST_F(CivilRulesTest, OnlyUnreadableHoopsAreReplacedAndDamagedSpansStay)
{
    declare(
        target,
        R"(table ColumnElement / text HoopBar NodeHoopBar / rows ID HoopBar NodeHoopBar / 1, "PlaceAsSection", "9C8")"
        R"x( / 2, "C10@100(4*4)+C8@200", "" / table BeamEdo / stream BeamSpans / rows ID / 3 / 4)x");
    TRBQBeamSpans spans;
    spans.add({1000, {}, {}, {}, TBaseBarInfo("9C8"), TRBQCustomHoopBars("mine")});
    spans.add({1000});
    // Cutting off the last three bytes leaves a stream that cannot be read to its end.
    const QByteArray damaged = spans.saveToStream().chopped(3);
    const HXVDBRecords beams = target.GetTable(u"BeamEdo")->GetAllRecords();
    beams[0].setStream(u"BeamSpans", spans.saveToStream());
    beams[1].setStream(u"BeamSpans", damaged);

    transfer();
    EXPECT_EQ(contents(target, "ColumnElement HoopBar NodeHoopBar"),
              "PlaceAsSection|C8@200 / C10@100(4*4)+C8@200|");
    // Column 1 has one entry for its node hoop; beam 3 has two, as both its hoop text and its
    // custom hoops changed. Damaged beam 4 has none.
    EXPECT_EQ(reported(), "1:2 3:5 3:4");
    ASSERT_TRUE(spans.loadFromStream(beams[0].getStream(u"BeamSpans")));
    // Joining both texts also proves that the custom hoops are now empty.
    EXPECT_EQ(spans.getItems(0).hoopBar.getAsString() + spans.getItems(0).customHoopBars.getAsString(),
              "C8@200");
    EXPECT_EQ(beams[1].getStream(u"BeamSpans"), damaged);
}

} // namespace
} // namespace test
