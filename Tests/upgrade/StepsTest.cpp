/*
 * Runs single upgrade steps on small databases declared as text and compares the target afterwards
 * with expected strings. In the table-driven tests check() makes a new source and target for each
 * case, so no case sees the data of the one before. The tests on the fixture fill two databases by
 * hand, because they deal with binary data, records held across a run or several runs on one
 * target. System options lie outside these databases and outlast a case.
 */
#include "Host/store/Records.h"
#include "StepTest.h"
#include "common/HostUtils.h"
#include "host/BeamSpans.h"
#include "upgrade/steps/beam/TDRBeamCalcParamSettingStaggerTypeUpdateExecutor.h"
#include "upgrade/steps/beam/TDRBeamPropertyBeamDirectionUpdateExecutor.h"
#include "upgrade/steps/beam/TDRBeamPropertyNumberUpdateExecutor.h"
#include "upgrade/steps/beam/TDRBeamSettingUpdateExecutor.h"
#include "upgrade/steps/beam/TDRBeamUpgradeExecutor.h"
#include "upgrade/steps/beam/TDRClearOtherHoopBarExecutor.h"
#include "upgrade/steps/cad/TDRCADIdentifyColumnOptionUpgradeExecutor.h"
#include "upgrade/steps/cleanup/TDRAirDefenseColumCapRemoveExcutor.h"
#include "upgrade/steps/cleanup/TDREraseShapeDirtyDataBeforVersion1191Excutor.h"
#include "upgrade/steps/cleanup/TDREraseShapeDirtyDataExcutor.h"
#include "upgrade/steps/cleanup/TDRParentEdoNotExistUpdateExecutor.h"
#include "upgrade/steps/column/TDRColumnHXV5JointSettingExecutor.h"
#include "upgrade/steps/column/TDRColumnJointAdjustLengthUpdateExecutor.h"
#include "upgrade/steps/column/TDRColumnNonCornerDowelBarBendLengthProjectSettingUpgradeExecutor.h"
#include "upgrade/steps/column/TDRColumnNonCornerDowelBarBendLengthUpgradeExecutor.h"
#include "upgrade/steps/column/TDRColumnPropertyBeamHeightUpdateExecutor.h"
#include "upgrade/steps/column/TDRColumnPropertyFoundationThicknessUpdateExecutor.h"
#include "upgrade/steps/column/TDRColumnPropertyHoopBarClassifyUpdateExecutor.h"
#include "upgrade/steps/column/TDRColumnPropertyNumberUpdateExecutor.h"
#include "upgrade/steps/column/TDRColumnPropertyStraightBarNoUpdateExecutor.h"
#include "upgrade/steps/column/TDRProjFileVersionUpdateColumHoopBarExecutor.h"
#include "upgrade/steps/column/TDRSBEFormulaUpgradeExcutor.h"
#include "upgrade/steps/column/TDRSBEUpgradeExcutor.h"
#include "upgrade/steps/project/TDRProjStateCurLayerGroupUpgradeExecutor.h"
#include "upgrade/steps/project/TDRProjStateUpgradeExcutor.h"
#include "upgrade/steps/project/TDRProjectGUIDUpgradeExecutor.h"
#include "upgrade/steps/properties/CustomPropText.h"
#include "upgrade/steps/properties/TDREdoWorkUpgradeExecutor.h"
#include "upgrade/steps/properties/TDRFloorAreaUpgradeExecutor.h"
#include "upgrade/steps/properties/TDRPCPrecastStrBarExcutor.h"
#include "upgrade/steps/properties/TDRRegionPropSetNullExcutor.h"
#include "upgrade/steps/properties/TDRUpdateCustomPropertyDefaultValueExcutor.h"
#include "upgrade/steps/properties/TDRUpdateCustomPropertyExcutor.h"
#include "upgrade/steps/settings/TDRAssistAxisDataUpgradeExcutor.h"
#include "upgrade/steps/settings/TDRBendSettingUpgradeExecutor.h"
#include "upgrade/steps/settings/TDRConcGradeSettingUpgradeExecutor.h"
#include "upgrade/steps/settings/TDRConstructSettingUpgradeExecutorEx.h"
#include "upgrade/steps/settings/TDRHFDisplayUpgradeExecutor.h"
#include "upgrade/steps/slab/TDRNegReinforcementEdoDeleteUpdateExecutor.h"
#include "upgrade/steps/slab/TDRNegReinforcementPropertyNumberUpdateExecutor.h"
#include "upgrade/steps/slab/TDRProjModifyDependSlabIDToStringUpgradeExecutor.h"
#include "upgrade/steps/slab/TDRReinforcementSlabOwnerUpdateExecutor.h"
#include "upgrade/steps/slab/TDRSlabHaunchBarUpgreadeExecutor.h"
#include "upgrade/steps/slab/TDRSlabNumberUpdateExecutor.h"
#include "upgrade/steps/slab/TDRSlabTensBarHoleBendCalcParamSettingUpgradeExecutor.h"
#include "upgrade/steps/stair/TDROldRampRemoveExcutor.h"
#include "upgrade/steps/stair/TDRParamStairExcutor.h"
#include "upgrade/steps/stair/TDRRampConstructSettingUpgradeExecutorEx.h"
#include "upgrade/steps/stair/TDRStripAndStairRemoveExcutor.h"
#include "upgrade/steps/wall/TDRAirDefenseWallAliginUpgradeExecutor.h"
#include "upgrade/steps/wall/TDRDadoInOutUpgradeExcutor.h"
#include "upgrade/steps/wall/TDRPCWallStrategiesUpgradeExecutor.h"
#include "upgrade/steps/wall/TDRPCWallUnitStrategiesUpgradeExecutor.h"
#include "upgrade/steps/wall/TDRWallPropUpgradeExcutor.h"

using namespace test;

namespace {

// clang-format off

const QString kParams = "table CalcParamSetting / int64 CalcParamID / text CalcParamVal / rows CalcParamID CalcParamVal / ";
// Query for contents(): the table comes first, then the fields, so a result row reads "40|12*d".
const QString kParamValues = "CalcParamSetting CalcParamID CalcParamVal";

TEST(StepsTest, CalculationParameters)
{
    // Two rows to append to a declaration, hence the leading separator. In the first, only the
    // first 20014 entry is converted, the second keeps its x, and the empty entry between the bars
    // is dropped on rewriting. The second row has no 20014 and keeps its empty entries, which
    // shows that it was not rewritten.
    const QString ownSettings = R"( / table ColumnEdo / text CalcParamSetting / rows CalcParamSetting / "1=a||20014=6*d|20014=x" / "1=a||")";
    // Stored option numbers turn into formulas: 40 goes from "1" to 12*d and 60 from "0" to
    // h-2*bhc, while an empty 826 gets a full default text and 827 stays. The stagger step adds
    // the absent 74. The value "%2" must come out as it went in, which chained QString::arg calls
    // could break, since a later call also replaces markers in text already inserted. "150" is
    // written into both conditions, but "a;b", already in two parts, stays.
    check({
        {make<TDRBeamSettingUpdateExecutor>, "", kParams + R"(40, "1" / 60, "0" / 826, "" / 827, "1")",
         {{kParamValues, "40|12*d / 60|h-2*bhc / 826|不计算;不计算;向上取整+1;500;1500;500;1500;B-2*bhc / 827|1"}}},
        {make<TDRBeamCalcParamSettingStaggerTypeUpdateExecutor>, "", kParams + R"(20099, "4" / 54, "0")",
         {{kParamValues, "20099|4 / 54|5 / 74|3"}}},
        {make<TDRSlabTensBarHoleBendCalcParamSettingUpgradeExecutor>, "", kParams + R"(84, "1" / 7038, "" / 85, "1")",
         {{kParamValues, "84|h-2*bhc / 7038|h-bhc / 85|1"}}},
        {make<TDRColumnNonCornerDowelBarBendLengthUpgradeExecutor>, "", kParams + R"(20014, "%2")" + ownSettings,
         {{kParamValues, "20014|hj>=LaE:%2;hj<LaE:%2"},
          {"ColumnEdo CalcParamSetting", "1=a|20014=hj>=LaE:6*d;hj<LaE:6*d|20014=x / 1=a||"}}},
        {make<TDRColumnNonCornerDowelBarBendLengthProjectSettingUpgradeExecutor>, "", kParams + R"(20014, "150")",
         {{kParamValues, "20014|hj>=LaE:150;hj<LaE:150"}}},
        {make<TDRColumnNonCornerDowelBarBendLengthProjectSettingUpgradeExecutor>, "", kParams + R"(20014, "a;b")",
         {{kParamValues, "20014|a;b"}}},
    });
}

TEST(StepsTest, Columns)
{
    // Builds one row of 21 values: four from head, the type fourteen times, 8000 and 12000, then
    // the type once more before the closing semicolon.
    const auto row = [](const QString& head, const QString& type) { return head + ',' + (type + ',').repeated(14) + "8000,12000," + type + ';'; };
    // A null setting ends up as these two rows alone, numbered 0 and 1. After converted ranges the
    // same two follow as 7 and 8.
    const QString fixedRows = row("0,5,1,6", "0") + row("1,6,3,7", "0");
    // Expected result for "12~40:3;bad;40~50:5", where "bad" is skipped and 3 and 5 become the
    // types. Category 1 has a single row; categories 2 to 4 have one row for each range, numbered
    // n and n + 1, so category 3 gets rows 3 and 4. With the last two rows the numbers run from 0
    // to 8 without a gap.
    QString twoRanges = row("0,1,6,14", "3");
    for (int category = 2, n = 1; category <= 4; ++category, n += 2)
        twoRanges += row(QString("%1,%2,6,16").arg(n).arg(category), "3") + row(QString("%1,%2,16,17").arg(n + 1).arg(category), "5");
    twoRanges += row("7,5,1,6", "0") + row("8,6,3,7", "0");

    // The option has to be set back after the check. check() uses EXPECT and not ASSERT, so a
    // failed comparison still reaches that line.
    setSystemOption("SilentForAll", true);
    // Hoop text changes for floor 1, which the source holds, and not for floor 2: "20B6.5(4*4)+A8"
    // loses the leading 20 and the part after the plus and gets @200 before the bracket, while
    // text with a spacing or without a bar size stays. Beam heights are matched by ID, not by
    // position: target rows 2 and 1 get 200 for the stored null and 650, and stored row 3 adds no
    // record. An existing classification "mine" is kept, and the null field beside it gets the
    // default.
    check({
        {make<TDRProjFileVersionUpdateColumHoopBarExecutor>, "table Floor / rows ID / 1",
         R"-(table ColumnElement / text HoopBar / int FloorID / rows FloorID HoopBar / 1, "20B6.5(4*4)+A8" / 1, "C8" / 1, "C8@100/200" / 1, "PlaceAsSection" / 1, "?" / 2, "C8")-",
         {{"ColumnElement HoopBar", "B6.5@200(4*4) / C8@200 / C8@100/200 / PlaceAsSection / ? / C8"}}},
        {make<TDRProjFileVersionUpdateColumHoopBarExecutor>, "", "table ColumnElement", {}, false},
        {make<TDRColumnHXV5JointSettingExecutor>, "",
         R"(table JointSetting / rows ID / 1 / table ColumnEdo / text JointSetting / rows JointSetting / "12~40:3;bad;40~50:5" / null)",
         {{"JointSetting ID", ""}, {"ColumnEdo JointSetting", twoRanges + " / " + fixedRows}}},
        {make<TDRColumnJointAdjustLengthUpdateExecutor>, "", "table StraightBarEdo / int LeftJointType JointLength / rows LeftJointType JointLength / 3, 9 / 4, 9",
         {{"StraightBarEdo JointLength jointAdjustLength", "0|0 / 9|0"}}},
        {make<TDRColumnPropertyBeamHeightUpdateExecutor>, "table ColumnEdo / int BeamHeight / rows ID BeamHeight / 1, 650 / 2, null / 3, 1",
         "table ColumnEdo / rows ID / 2 / 1", {{"ColumnEdo ColumnBeamHeight", "200 / 650"}}},
        {make<TDRColumnPropertyFoundationThicknessUpdateExecutor>, "table ColumnElement / int FoundationThickness / rows FoundationThickness / -1", "=",
         {{"ColumnElement ColumnFoundationThickness", "200"}}},
        {make<TDRColumnPropertyHoopBarClassifyUpdateExecutor>, "",
         R"(table ColumnEdo / text CalcClassification ColumnHoopClassification / rows CalcClassification / "mine" / table ColumnElement / text CalcClassification / rows ID / 9)",
         {{"ColumnEdo CalcClassification ColumnHoopClassification", "mine|默认"}, {"ColumnElement CalcClassification", "-"}}},
    });
    setSystemOption("SilentForAll", false);

    // Element 7 has corner and side bars and element 8 has none. The model table is declared but
    // empty, so a case can tell whether the step fills it.
    const QString sections = R"(table Element / table ColumnElement : Element / text CornerBar BSideBar / rows ID CornerBar BSideBar / 7, "4C22", "1C20" / 8, null, null / )"
                             "table SBEBarModel / int64 ElementID / text SectionBars Formula BarNumbers";
    // Model 99 points at an element that does not exist, so its derived fields have to stay null.
    const QString filled = sections + " / rows ElementID / 7 / 99";
    // Element 7 gets a model and element 8, without bars, gets none. If the source already has the
    // model table, nothing is created. The formula adds four corner bars, twice the one side bar
    // and twice 0 for the side without bars: 4+2*1+2*0 = 6, which matches the bar numbers 1 to 6.
    check({
        {make<TDRSBEUpgradeExcutor>, "", sections, {{"SBEBarModel ElementID SectionBars", "7|4C22;1C20;"}}},
        {make<TDRSBEUpgradeExcutor>, sections, "=", {{"SBEBarModel ID", ""}}},
        {make<TDRSBEFormulaUpgradeExcutor>, "", filled, {{"SBEBarModel Formula", "4+2*1+2*0 / -"}}},
        {make<TDRColumnPropertyStraightBarNoUpdateExecutor>, "", filled, {{"SBEBarModel BarNumbers", "1,2,3,4,5,6 / -"}}},
    });
}

TEST(StepsTest, Numbers)
{
    // Makes the same case for tables that differ only in their names; splitWhole is the CodeNumber
    // expected in row 1. There "A" and "12" join to the whole "A12", so the parts are carried
    // over. In row 2 "A" and "1" do not give "A-1", so only the whole is copied. Row 3 still holds
    // "kept" in the old field of the target and receives nothing, and stored row 4 has no partner
    // and adds no record.
    const auto numbers = [](auto step, const QString& table, const QString& old, const QString& splitWhole) {
        const QString fields = QString("%1 %1Pre %1Content %1After").arg(old);
        return StepCase{step,
            QString(R"(table %1 / text %2 / rows ID %2 / 1, "A12", "A", "12", null / 2, "A-1", "A", "1", "" / 3, "B", "B", "", "" / 4, "C", "", "", "")").arg(table, fields),
            QString(R"(table %1 / text %2 CodeNumber CodeNumberPre CodeNumberContent CodeNumberAfter / rows ID CodeNumber %2 / 1, "own", null / 2, null, null / 3, null, "kept")").arg(table, old),
            {{table + " CodeNumber CodeNumberPre CodeNumberContent", splitWhole + "|A|12 / A-1|-|- / -|-|-"}}};
    };
    // The slab step replaces a CodeNumber that the target already has, so row 1 reads "A12". The
    // other three leave "own" in place but fill in the parts.
    check({
        numbers(make<TDRColumnPropertyNumberUpdateExecutor>, "ColumnEdo", "ColumnNumber", "own"),
        numbers(make<TDRBeamPropertyNumberUpdateExecutor>, "FDBeamEdo", "BeamNumber", "own"),
        numbers(make<TDRNegReinforcementPropertyNumberUpdateExecutor>, "NegReinforcementElement", "NegReinforcementNumber", "own"),
        numbers(make<TDRSlabNumberUpdateExecutor>, "SlabEdo", "SlabNumber", "A12"),
    });
}

TEST(StepsTest, BeamsWallsAndSlabs)
{
    // One table line can name several tables, and the fields and rows after it then go to all of
    // them.
    const QString airDefense = "table AirDefenseBeamElement AirDefenseColumnElement / ";
    const QString flags = "int InnerOuterFlag InnerOuterFlagAuto ElementID / rows ID InnerOuterFlag ElementID";
    // Both shapes belong to draw object 5, so only the type tells them apart: 1214 receives the
    // script and 1215 must stay without one.
    const QString shapes = "table CustomLineSolidShape / int EDOID ElementTypeID / script WorldPoly BoundingBox Mirror / rows EDOID ElementTypeID / 5, 1214 / 5, 1215";
    const QString haunch = "table SlabHaunchElement / text HaunchBar HaunchDistributedBar / rows ID HaunchBar / ";
    // AddinInfo entries split at the first colon, so 201:a:b becomes CornerBar:a:b; the empty
    // entry goes, and 101 stays a number in the second and third rows. Draw objects take the flag
    // through ElementID: 5 gets 2 from element 1, while 6 names the absent element 9 and keeps its
    // value. A stored haunch row 2, empty and absent from the target, makes the step fail and
    // leaves row 1 unwritten. Object 1 is deleted despite having two null lines, but the null line
    // of object 3 has type 50 and does not count.
    check({
        {make<TDRAirDefenseWallAliginUpgradeExecutor>, airDefense + "int AlignEdgeIndex / rows ID AlignEdgeIndex / 1, 2",
         airDefense + "text AlignEdgeIndex SBEAlignPolyLine / rows ID / 1", {{"AirDefenseColumnElement AlignEdgeIndex SBEAlignPolyLine", "2|-1"}}},
        {make<TDRBeamUpgradeExecutor>, "", R"(table Element / text AddinInfo / rows AddinInfo / "201:a:b;;101:c;104:d;7:e" / "101:f;Code:g" / "101:h")",
         {{"Element AddinInfo", "CornerBar:a:b;SectionWidth:c;104:d;7:e / 101:f;Code:g / 101:h"}}},
        {make<TDRBeamPropertyBeamDirectionUpdateExecutor>, R"(table BeamEdo / text SpanCount / rows SpanCount / "2A" / "")", "=", {{"BeamEdo BeamDirection", "0 / -1"}}},
        {make<TDRWallPropUpgradeExcutor>, "", "table BrickWallElement / " + flags + " / 1, 2, null / table BrickWallEdo / " + flags + " / 5, null, 1 / 6, null, 9",
         {{"BrickWallElement InnerOuterFlag InnerOuterFlagAuto", "-|2"}, {"BrickWallEdo InnerOuterFlagAuto", "2 / -"}}},
        {make<TDRDadoInOutUpgradeExcutor>, "", "table DadoElement / " + flags + " / 1, 2, null / table DadoEdo / " + flags + " / 5, 0, 1 / 6, 0, 9",
         {{"DadoEdo InnerOuterFlag", "2 / 0"}}},
        {make<TDRPCWallStrategiesUpgradeExecutor>, "", "table ParamPCWallEdo / rows ID / 5 / " + shapes,
         {{"CustomLineSolidShape BoundingBox", "{CreatePCWallBox(PDHPCWallChildLineSolidShapeDBView)} / -"}}},
        {make<TDRPCWallStrategiesUpgradeExecutor>, "", "table ParamPCWallEdo / rows ID / 5", {}, false},
        {make<TDRPCWallUnitStrategiesUpgradeExecutor>, "", shapes, {{"CustomLineSolidShape Mirror", "{CustomLineSolidShape(PID~).Mirror} / -"}}},
        {make<TDRSlabHaunchBarUpgreadeExecutor>, haunch + R"(1, "C10")", haunch + "1, null", {{"SlabHaunchElement HaunchBar HaunchDistributedBar", "C10|"}}},
        {make<TDRSlabHaunchBarUpgreadeExecutor>, haunch + R"(1, "C10" / 2, "")", haunch + "1, null", {{"SlabHaunchElement HaunchBar", "-"}}, false},
        {make<TDRReinforcementSlabOwnerUpdateExecutor>, R"(table ReinforcementEdo / text ReinforcementBarOwnerSlab / rows ReinforcementBarOwnerSlab / "LB1" / null)", "=",
         {{"ReinforcementEdo ReinforcementBarOwnerSlab", "LB1 / -"}}},
        {make<TDRProjModifyDependSlabIDToStringUpgradeExecutor>, R"(table RaftFDNegReinfEdo / int64 DependSlabID / rows ID DependSlabID / 1, "5000000057" / 2, -1)",
         "table RaftFDNegReinfEdo / text DependSlabID / rows ID / 1 / 2", {{"RaftFDNegReinfEdo DependSlabID", "5000000057 / -1"}}},
        {make<TDRNegReinforcementEdoDeleteUpdateExecutor>, "",
         R"(table NegReinforcementEdo / rows ID / 1 / 2 / 3 / table LineShape2D / int EDOID ElementTypeID / stream Line / rows EDOID ElementTypeID Line / 1, 23, null / 1, 23, null / 2, 23, "x" / 3, 50, null)",
         {{"NegReinforcementEdo ID", "2 / 3"}}},
    });
}

TEST(StepsTest, Settings)
{
    // The first row is removed by exact name, since the second name merely contains it and stays.
    // With the 16G table present, its GZ is appended to the numbered row, whose empty item is
    // dropped: "KZ,,gz" becomes "KZ,gz,GZ". The comparison respects case, or gz would already
    // count as GZ. Without that table the row still goes, but nothing is appended.
    const QString options = R"(text OptionName OptionValue / rows OptionName OptionValue / "构造柱代号:", "GZ" / "旧构造柱代号:", "x" / "1.框架柱代号:", "KZ,,gz" / "框架柱代号:", "GZ,")";
    // Two floors share region 9, but the settings rows name floor 1 alone. This shows what a floor
    // without a setting receives.
    const QString grades = "table ColumnElement / table Floor / int64 RegionID / rows ID RegionID / 1, 9 / 2, 9 / table RBQConcGradeSetting / int BasicElementTypeID / "
                           "int64 TypeID FloorID ConcGradeID ProtectiveLayerThickness / rows BasicElementTypeID FloorID ConcGradeID / ";
    const QString gradeValues = "RBQConcGradeSetting FloorID TypeID BasicElementTypeID ConcGradeID ProtectiveLayerThickness";
    const QString bends = "table BendSetting / int64 BendID / text BendName / double Deduct1 Deduct2 Deduct3 Deduct4 Deduct5";
    const QString constructs = "table ConstructSetting / int ConstructSettingID ElementTypeID BelongConstructID / rows ElementTypeID BelongConstructID / 26, 8 / 26, 9 / 999, 1";
    // Expected for both construct steps. Of the two rows for type 26 the later value 9 survives,
    // 999 disappears, and the remaining types are added.
    const QString rebuilt = "25|3 / 26|9 / 0|3 / 15|3 / 19|3 / 47|2 / 48|2";
    // The cases append CurLayer and LayerGroupID. 1015 becomes 15 and leads to group 3 instead of
    // the stored 5, while layer 3 keeps its number and takes over group 5.
    const QString state = "table Element / table ProjState / int CurLayer CurLayerGroup LayerGroupID / rows CurLayer LayerGroupID / ";
    // The GUID is the part after the plus in "a+b". With two plus signs the result is an empty
    // text, which contents() shows differently from null.
    const QString guid = R"(table DBInfo / rows ID / 1 / table ProjInfo / text FieldName FieldValue / rows FieldName FieldValue / "ProjectGUID", )";
    // A stored type 11 becomes types 20 and 21 with the same grade 2, and floor 2 gets one row
    // without a grade. If a row of type 20 is already there, the settings stay as they are, so
    // converted data is not split again.
    check({
        {make<TDRCADIdentifyColumnOptionUpgradeExecutor>, "", "table CADIdentifyOption CADIdentifyOption16G / " + options, {{"CADIdentifyOption16G OptionValue", "x / KZ,gz,GZ / GZ,"}}},
        {make<TDRCADIdentifyColumnOptionUpgradeExecutor>, "", "table CADIdentifyOption / " + options, {{"CADIdentifyOption OptionValue", "x / KZ,,gz / GZ,"}}},
        {make<TDRConcGradeSettingUpgradeExecutor>, grades + "11, 1, 2", "=", {{gradeValues, "1|18|20|2|25 / 1|19|21|2|- / 2|18|20|-|20"}}},
        {make<TDRConcGradeSettingUpgradeExecutor>, grades + "11, 1, 2 / 20, 1, 5", "=", {{gradeValues, "1|-|11|2|- / 1|-|20|5|-"}}},
        {make<TDRBendSettingUpgradeExecutor>, "", bends + " / rows BendID / 77", {{"BendSetting BendID", "77"}}},
        {make<TDRConstructSettingUpgradeExecutorEx>, "", constructs, {{"ConstructSetting ElementTypeID BelongConstructID", rebuilt}}},
        {make<TDRRampConstructSettingUpgradeExecutorEx>, "", constructs, {{"ConstructSetting ElementTypeID BelongConstructID", rebuilt}}},
        {make<TDRHFDisplayUpgradeExecutor>, "", "table DisplayStyle / rows ID / 127", {{"DisplayStyle ID", "127 / 127 / 128 / 129 / 135 / 136 / 137 / 138 / 139 / 140"}}},
        {make<TDRProjStateUpgradeExcutor>, state + "1015, 5", "=", {{"ProjState CurLayer CurLayerGroup", "15|3"}}},
        {make<TDRProjStateUpgradeExcutor>, state + "3, 5", "=", {{"ProjState CurLayer CurLayerGroup", "3|5"}}},
        {make<TDRProjStateCurLayerGroupUpgradeExecutor>, "", state + "19, 0", {{"ProjState CurLayerGroup", "4"}}},
        {make<TDRProjectGUIDUpgradeExecutor>, guid + R"("a+b")", "=", {{"DBInfo GUID", "b"}}},
        {make<TDRProjectGUIDUpgradeExecutor>, guid + R"("a+b+c")", "=", {{"DBInfo GUID", ""}}},
    });
}

TEST(StepsTest, PropertiesAndCleaningUp)
{
    const QString edos = "table ElementDrawObj / table WallEdo : ElementDrawObj / ";
    // One model for three steps, with 404 as an id that does not exist. Shape 20 is intact. Shape
    // 21 has type 25 although its element has type 26, shape 22 has no draw object, and shapes 23
    // and 24 hang on object 11, whose element is missing. The step for old versions removes 22
    // alone; the later one leaves 20 alone. The parent step looks at PID: object 12 goes, object
    // 11 stays because its parent 10 exists, and a null PID on object 10 is allowed.
    const QString model = "table Element / int ElementTypeID / rows ID ElementTypeID / 1, 26 / "
        "table ElementDrawObj / link ElementID : Element / link PID : ElementDrawObj / rows ID ElementID PID / 10, 1, null / 11, 404, 10 / 12, 1, 404 / "
        "table Shape / link EDOID : ElementDrawObj / int ElementTypeID PID / rows ID EDOID ElementTypeID / 20, 10, 26 / 21, 10, 25 / 22, 404, 26 / 23, 11, 25 / "
        "table TextShape2D : Shape / rows ID EDOID ElementTypeID PID / 24, 11, 25, 23";
    // Type 131 is the one removed, together with its draw object 3 and the shape of that object.
    // Type 132 must keep its whole chain.
    const QString ramps = "table RampElement / int ElementTypeID / rows ID ElementTypeID / 1, 131 / 2, 132 / table RampEdo / int ElementID / rows ID ElementID / 3, 1 / 4, 2";
    // Region is cleared in a table derived from Element but not in Floor. EdoWork becomes the old
    // number followed by the record's own ID, "2;1001", and stays null where nothing was stored.
    // Without the SolidShape table the ramp step reports failure and both draw objects remain.
    // Where ExtraBar held a value, both bar fields end as empty text; a row with null there is not
    // touched, so its fields stay null.
    check({
        {make<TDRRegionPropSetNullExcutor>, "", R"(table Element ElementDrawObjBase Floor / text Region / table WallElement : Element / table WallElement Floor / rows Region / "r")",
         {{"Element Region", "-"}, {"Floor Region", "r"}}},
        {make<TDREdoWorkUpgradeExecutor>, edos + "int EdoWork / rows ID EdoWork / 1001, 2", edos + "text EdoWork / rows ID / 1001 / 1002", {{"WallEdo EdoWork", "2;1001 / -"}}},
        {make<TDREdoWorkUpgradeExecutor>, "table ElementDrawObj", "=", {}, false},
        {make<TDRFloorAreaUpgradeExecutor>, "", "table BarConstructEdo / double FloorArea / rows FloorArea / 5",
         {{"BarConstructEdo FloorArea", "{HXV_IF_ENT\n HXV_ELSE\n void main()\n {SetDouble(GetPolygonArea(SolidShape(ShapeID~).WorldPoly) / 1000000.0);}\n HXV_END}"}}},
        {make<TDREraseShapeDirtyDataBeforVersion1191Excutor>, "", model, {{"Shape ID", "20 / 21 / 23 / 24"}}},
        {make<TDREraseShapeDirtyDataExcutor>, "", model, {{"Shape ID", "20"}}},
        {make<TDRParentEdoNotExistUpdateExecutor>, "", model, {{"ElementDrawObj ID", "10 / 11"}}},
        {make<TDROldRampRemoveExcutor>, "", ramps + " / table SolidShape / int EDOID / rows EDOID / 3 / 4", {{"RampElement ID", "2"}, {"RampEdo ID", "4"}, {"SolidShape EDOID", "4"}}},
        {make<TDROldRampRemoveExcutor>, "", ramps, {{"RampEdo ID", "3 / 4"}}, false},
        {make<TDRStripAndStairRemoveExcutor>, "", "table FlightElement SlabElement / rows ID / 1", {{"FlightElement ID", ""}, {"SlabElement ID", "1"}}},
        {make<TDRAirDefenseColumCapRemoveExcutor>, "", "table ColumnCapElement ColumnElement / rows ID / 1", {{"ColumnCapElement ID", ""}, {"ColumnElement ID", "1"}}},
        {make<TDRClearOtherHoopBarExecutor>, "", R"(table Element / text ExtraBar ExtraHoopBar / rows ExtraBar / "x" / null)", {{"Element ExtraBar ExtraHoopBar", "| / -|-"}}},
    });
}

// clang-format on

class StreamStepsTest : public testing::Test
{
protected:
    // GoogleTest constructs a new fixture for each test, so both databases start empty and nothing
    // carries over.
    vtx::CDatabase source;
    vtx::CDatabase target;
};

TEST_F(StreamStepsTest, AssistAxesAreRearranged)
{
    declare(source, "table AssistAxisEdo / stream Data");
    declare(target,
            "table ArcAxisGridEdo / rows ID / 7 / table AssistAxisEdo / stream Data / rows ID / 1 / 2 / 3");
    // fromHex skips the spaces, which merely group the bytes. The first two streams have 24 bytes
    // before and after the step: the 09 moves behind the two groups that followed it, and the ff
    // bytes do not survive. The third has one byte, too short to rearrange, and must end as null
    // instead of a partial result.
    const char* const stored[] = {"0700000000000000 09ffffff 00000000 02000000 ffffffff",
                                  "0700000000000000 09ffffff 01000000 02000000 ffffffff", "07"};
    for (const char* hex : stored)
        host::addRecord(*source.GetTable(u"AssistAxisEdo"), {{u"Data", QByteArray::fromHex(hex)}});

    run(*make<TDRAssistAxisDataUpgradeExcutor>(), source, target);

    const HXVDBRecords axes = target.GetTable(u"AssistAxisEdo")->GetAllRecords();
    EXPECT_EQ(axes[0].getStream(u"Data"),
              QByteArray::fromHex("0700000000000000 00000000 02000000 09 01 000000000000"));
    EXPECT_EQ(axes[1].getStream(u"Data"),
              QByteArray::fromHex("0700000000000000 01000000 02000000 09 00 000000000000"));
    EXPECT_TRUE(axes[2].isNull(u"Data"));
}

TEST_F(StreamStepsTest, CustomHoopsAreClearedOnlyFromSpansThatReadWhole)
{
    TRBQBeamSpans spans;
    for (int i = 0; i < 2; ++i) {
        spans.add({6000});
        spans.getItems(i).customHoopBars.setAsString("mine");
    }
    // Three bytes fewer make the stream end inside the data. The step must detect this and not
    // save the spans it could still read.
    const QByteArray cutShort = spans.saveToStream().chopped(3);
    declare(target, "table BeamEdo / stream BeamSpans");
    const HXVDBRecord whole =
        host::addRecord(*target.GetTable(u"BeamEdo"), {{u"BeamSpans", spans.saveToStream()}});
    const HXVDBRecord damaged = host::addRecord(*target.GetTable(u"BeamEdo"), {{u"BeamSpans", cutShort}});

    run(*make<TDRClearOtherHoopBarExecutor>(), source, target);

    // Reading into the same object also shows that loading replaces its contents: the count is 2,
    // not 4. It has to succeed before the spans are looked at.
    ASSERT_TRUE(spans.loadFromStream(whole.getStream(u"BeamSpans")));
    EXPECT_TRUE(spans.getCount() == 2 && spans.getItems(1).customHoopBars.isEmpty());
    EXPECT_EQ(damaged.getStream(u"BeamSpans"), cutShort);
}

TEST_F(StreamStepsTest, PrecastBarsBecomeAStream)
{
    declare(source, R"(table PCSlabElement / text PrecastReinforce / rows PrecastReinforce / "a;b" / "")");
    declare(target, R"(table PCSlabElement / stream PrecastReinforce / rows PrecastReinforce / "" / "kept")");
    run(*make<TDRPCPrecastStrBarExcutor>(), source, target);

    const HXVDBRecords slabs = target.GetTable(u"PCSlabElement")->GetAllRecords();
    // The list is stored as a count of 2 and then a length of 1 before each letter, in four-byte
    // numbers with the high byte first.
    EXPECT_EQ(slabs[0].getStream(u"PrecastReinforce"),
              QByteArray::fromHex("00000002 00000001 61 00000001 62"));
    // An empty source text does not overwrite what the target already holds.
    EXPECT_EQ(slabs[1].getStream(u"PrecastReinforce"), "kept");
}

TEST_F(StreamStepsTest, CustomPropertiesAreKeyedByTheirNewCodes)
{
    // Properties 2 and 7 share the code "B". The new code is made from the first ID with that
    // code, so whatever refers to 7 must also end up as CusProp_2.
    declare(target,
            R"(table CustomProperty / text Code / int GroupID / rows ID Code / 1, "A" / 2, "B" / 7, "B")");
    declare(target, R"(table PropSetting / text Code / rows Code / "B" / "other")");
    declare(target, "table CustomElementPropertyDict / int CustomPropertyID / text Code ConstraintExpr / "
                    "rows ID CustomPropertyID / 3, 7");
    declare(target, "table Element / text CustomPropData / table WallElement : Element");
    // Backslash, quotes and a line break all need escaping in the stored text, so the value must
    // survive being parsed and written again.
    const QString awkward = "a\\n\"b\"\nc";
    vtx::CDBTable& walls = *target.GetTable(u"WallElement");
    // Key 3 is the ID of the dictionary row, which leads through property 7 to CusProp_2. Key 9
    // has no such row and is dropped.
    const HXVDBRecord wall =
        host::addRecord(walls, {{u"CustomPropData", customPropText({{"3", awkward}, {"9", "unknown"}})}});
    const HXVDBRecord garbled = host::addRecord(walls, {{u"CustomPropData", "[{"}});
    // The default is an expression, so the text stands between quotes, and the quotes must still
    // be there after the keys have changed.
    ASSERT_TRUE(walls.GetField(u"CustomPropData")->SetDefaultExpr('"' + customPropText({{"3", "x"}}) + '"'));

    // The second step runs on the target as the first one left it, with the new codes already in
    // place.
    run(*make<TDRUpdateCustomPropertyExcutor>(), source, target);
    run(*make<TDRUpdateCustomPropertyDefaultValueExcutor>(), source, target);

    EXPECT_EQ(contents(target, "PropSetting Code"), "CusProp_2 / other");
    EXPECT_EQ(contents(target, "CustomElementPropertyDict Code ConstraintExpr"),
              "CusProp_2|(Length(CusProp_2)<=255)");
    EXPECT_EQ(parseCustomPropText(wall.getString(u"CustomPropData")), (QVariantMap{{"CusProp_2", awkward}}));
    EXPECT_EQ(garbled.getString(u"CustomPropData"), "[{");
    EXPECT_EQ(walls.GetField(u"CustomPropData")->GetDefaultExpr(),
              '"' + customPropText({{"CusProp_2", "x"}}) + '"');
    // The -1 would be returned for a null field, so 0 shows that new records now get a default.
    EXPECT_EQ(target.GetTable(u"CustomProperty")->NewRecord().getInt(u"GroupID", -1), 0);
}

TEST_F(StreamStepsTest, StairsGetTheirModels)
{
    // One row for each outcome: 265 with a full list of values, 260 with too few, 263, which ends
    // as 0, and 501, which the step leaves alone.
    const QString stairs =
        "table ParamStairElement / int64 PolyID / text PolyValue HandrailConf SubPolyValue SubPolyValueBar / "
        "rows PolyID PolyValue / "
        R"(265, "2600;11;1500;270;162.5;110;120;250;400;250;400;250;400;200;100;90;80;1500;450;999;1;1;1;1;999" / )"
        R"(260, "too;few" / 263, "1" / 501, "1")";
    declare(source, stairs);
    declare(target, stairs);
    // The checks below index into the converted records, so they make sense only after a
    // successful run.
    ASSERT_TRUE(run(*make<TDRParamStairExcutor>(), source, target));

    EXPECT_EQ(contents(target, "ParamStairElement PolyID"), "22701 / 22703 / 0 / 501");
    EXPECT_TRUE(systemOption("hadUpgraded").toBool());
    const HXVDBRecords converted = target.GetTable(u"ParamStairElement")->GetAllRecords();
    const QJsonDocument model = QJsonDocument::fromJson(converted[0].getStream(u"SubPolyValue"));
    const QJsonValue flight = model["Flight"][1];
    QStringList values;
    // QJsonValue::toString() gives an empty string for a number, so this comparison also requires
    // the model to hold its values as strings.
    for (const QJsonValue& value :
         {flight["Width"], flight["StepCount"], flight["StepWidth"], flight["StepHeight"], flight["Thick"],
          model["Slab"][0]["Length"], model["Slab"][0]["Thick"], model["Beam"][2]["Height"],
          model["Beam"][3]["Height"], model["SlabExtend"], model["BeamExtend"], model["DeductStairWell"]})
        values << value.toString();
    // The flight width agrees with (2600 - 200) / 2 = 1200. The step count, step width and step
    // height come over unchanged as 11, 270 and 162.5.
    EXPECT_EQ(values.join(' '), "1200 11 270 162.5 120 1500 110 400 0 90 80 450");
    // These are plain text searches, so they depend on compact JSON without spaces and on the
    // order of the keys.
    EXPECT_TRUE(converted[0].getString(u"HandrailConf").contains(R"("position":"2","width":"200")"));
    EXPECT_TRUE(converted[0].getString(u"SubPolyValueBar").contains(R"("Slab1_XDJ_Bar":"")"));
    // Model 22703 has no second flight in its bars, yet two handrail entries with the width 200,
    // although the stored list was too short.
    EXPECT_FALSE(converted[1].getString(u"SubPolyValueBar").contains("Flight2"));
    EXPECT_EQ(converted[1].getString(u"HandrailConf").count(R"("width":"200")"), 2);

    // The source still has four rows and the target now three. The step has to report this, even
    // though the erased row was one it does not convert.
    converted[3].erase();
    EXPECT_FALSE(run(*make<TDRParamStairExcutor>(), source, target));
}

} // namespace
