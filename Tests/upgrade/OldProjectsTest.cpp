/*
 * Checks that projects of earlier builds open with their content intact. A current project is
 * written, rewritten on disk into the form of an older build, and opened again through the
 * workbench, which runs the registered upgrade steps. building() flattens the whole model into
 * text lines, so the state before and after can be compared at once. Other tests pin the order and
 * versions of the steps, which of them run for a stored version, what the oldest build's data
 * turns into, and how a failed upgrade ends. The last one feeds old bar tables straight to the
 * collector that fills a global map.
 */
#include "Host/rebar/column/Columns.h"
#include "Sample/OldLayout.h"
#include "common/HostUtils.h"
#include "common/SplitNumber.h"
#include "host/TDRCalculator.h"
#include "host/TDRModel.h"
#include "host/TDRUpgradeData.h"
#include "support/WorkbenchTest.h"
#include "upgrade/OldStraightBars.h"

#include "StepTest.h"

#include <cxxabi.h>

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The showcase after some work on it.
void buildWorkedOn(IHXVService& service)
{
    using namespace TElementType;
    sample::buildShowcase(service);
    // One counter runs across all types, so every queried object gets a different number and a
    // mix-up between two objects would show.
    int number = 0;
    for (IHXVElementDrawObj* object : service.model()->drawObjManager()->query(
             kAnyFloor, {Column, Beam, FoundationBeam, Slab, NegReinforcement}))
        SplitNumber{"N", QString::number(++number), "a"}.writeTo(object);
    // The current floor needs a column with at least three bars. Each of the three gets a
    // different edit, so an upgrade that merely regenerated the bars with their defaults would not
    // reproduce this state.
    const auto bars = host::straightBarsOf(service.state()->currentFloor()->drawObjs({Column}).first());
    bars[0].setHighPile(!bars[0].isHighPile());
    bars[1].setJointType(JointThreaded);
    host::clearMarks(bars[2]);
}

QString describe(ITDRColumnStraightBar bar)
{
    // The bar above is named by its owner and section point, so the link between floors is
    // compared as well as the bar's own values.
    return QString::asprintf(" [%d: %g,%g d%g no%d joint%d pile%d bend%d dowel%d up%lld/%d]",
                             bar.sectionPointId(), bar.offset().x(), bar.offset().y(), bar.diameter(),
                             bar.positionNo(), bar.jointType(), bar.isHighPile(), bar.hasTopBend(),
                             bar.hasDowelBar(), bar.above().ownerId(), bar.above().sectionPointId());
}

/// What the user would see of each object.
QStringList building(IHXVService* service)
{
    // The identifier and the selected element type come first, so losing the project's identity or
    // state fails the comparison too.
    QStringList lines{service->project()->identifier(),
                      QString::number(service->state()->currentElementType())};
    // Lines follow the order of the query, so a changed object order counts as a difference.
    for (IHXVElementDrawObj* object : service->model()->drawObjManager()->query(kAnyFloor, kAnyElementType)) {
        const IHXVProperties* properties = object->properties();
        // Geometry goes in as the hex of its stream, which makes the comparison exact instead of
        // rounding coordinates to printed digits. For the bar commands just their count is
        // compared.
        QString line =
            QStringList{
                object->floor()->name(),
                object->element()->name(),
                vtx::toStream(object->shape()->outline()).toHex(),
                vtx::toStream(object->shape()->line()).toHex(),
                QString::number(object->shape()->box().max.z),
                properties->stringValue(u"CodeNumber"),
                properties->stringValue(u"CodeNumberContent"),
                QString::number(properties->intValue(u"BeamDirection")),
                QString::number(GetTDRProjectExtra(service)->barCommandModel()->bars(object->id()).size())}
                .join(' ');
        // The calculated heights and the straight bars are asked of columns alone; other objects
        // end with the common fields.
        if (isColumnElementType(object)) {
            line += QString::asprintf(" %d %d", TDRColumnAutoCalcBeamHeight::GetBeamHeight(object),
                                      TDRColumnAutoCalcFoundationThickness::GetFoundationThickness(object));
            for (const ITDRColumnStraightBar bar : host::straightBarsOf(object))
                line += describe(bar);
        }
        lines << line;
    }
    return lines;
}

class OldProjectsTest : public WorkbenchTest
{
protected:
    QString oldProject(int build, const sample::Builder& builder)
    {
        // The file name is fixed, so a second call in the same test replaces the first project,
        // which must be closed by then. Being void-like checks, a failed rewrite is reported but
        // the path is still returned.
        expectSuccess(sample::rewriteAsOf(writeProject(builder, "Old.TDR4"), build));
        return path("Old.TDR4");
    }
    bool openFile(const QString& file) { return workbench().projects().openProject(file); }
};

class OldBuildsTest : public OldProjectsTest, public testing::WithParamInterface<int>
{};

TEST_P(OldBuildsTest, TheBuildingComesThroughAndThenStaysAsItIs)
{
    // A single build is opened with messages switched off, which covers both settings without
    // doubling the runs.
    const bool silent = GetParam() == 1190;
    setSystemOption("SilentForAll", silent);

    open(buildWorkedOn);
    // Taken before closing, since the service's model is the reference for both later comparisons.
    const QStringList current = building(service());
    // The project is closed first because the next step rewrites its file on disk.
    choose("Close");
    const QString file = path("Project.TDR4");
    expectSuccess(sample::rewriteAsOf(file, GetParam()));
    // Read after the rewrite, so these are the old build's bytes, the ones the backup has to hold.
    const QByteArray stored = contentsOf(file);

    ASSERT_TRUE(openFile(file));
    // Taking the messages here also leaves the list empty for the check after reopening.
    EXPECT_EQ(user.takeSeen().size(), silent ? 0 : 1);
    // The upgrade leaves a copy beside the project, named with a suffix in parentheses. If there
    // is no match, value(0) gives an empty name and the comparison fails instead of reading out of
    // range.
    EXPECT_EQ(contentsOf(path(QDir(path("")).entryList({"Project(*).TDR4"}).value(0))), stored);
    EXPECT_EQ(building(service()), current);
    screenshot(&window(), "upgraded");

    // The second opening must find nothing left to do: same building, current version, no change
    // pending and no message.
    saveAndReopen();
    EXPECT_EQ(building(service()), current);
    // This equals the highest version in the list of registered steps, so a step for a later build
    // has to move it along.
    EXPECT_EQ(service()->project()->version(), "TDR 1.0.1.1239");
    EXPECT_FALSE(service()->project()->isModified());
    EXPECT_THAT(user.takeSeen(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, OldBuildsTest, testing::ValuesIn(sample::kOldBuilds),
                         testing::PrintToStringParamName());

// The order is a contract of its own and does not follow the versions: a 1212 step stands before
// several 1191 ones, and the last step is 1232 although 1239 comes before it. Sorting the steps
// would therefore change which data a step finds.
TEST_F(OldProjectsTest, TheStepsAreRegisteredInTheirOrderWithTheirKeys)
{
    // Called for its effect alone, ahead of reading the static list of steps.
    workbench();
    QStringList registered;
    for (const auto& step : HXVProjectUpgrader::executors()) {
        // typeid on a reference to a polymorphic object gives the dynamic type, here the concrete
        // step and not the base class.
        const HXVUpgradeExecutor& executor = *step;
        // __cxa_demangle returns a buffer from malloc, so it has to be released with free and not
        // with delete.
        std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(executor).name(), nullptr, nullptr, nullptr), &std::free);
        registered << QString(name.get()) + ' ' + step->version();
    }
    // clang-format off
    const QStringList expected{
        "CVKVersionSwitchExecutor TDR 1.0.1.1239",
        "TDRCADIdentifyColumnOptionUpgradeExecutor TDR 1.0.1.1179",
        "TDRProjFileVersionUpdateColumHoopBarExecutor TDR 1.0.1.1181",
        "TDRColumnHXV5JointSettingExecutor TDR 1.0.1.1183",
        "TDRColumnHXV5CalcParamSettingExecutor TDR 1.0.1.1183",
        "TDRColumnJointAdjustLengthUpdateExecutor TDR 1.0.1.1183",
        "TDRAirDefenseWallAliginUpgradeExecutor TDR 1.0.1.1183",
        "TDRSBEUpgradeExcutor TDR 1.0.1.1183",
        "TDRProjStateUpgradeExcutor TDR 1.0.1.1183",
        "TDRAssistAxisDataUpgradeExcutor TDR 1.0.1.1183",
        "TDRBeamUpgradeExecutor TDR 1.0.1.1183",
        "TDRProjectGUIDUpgradeExecutor TDR 1.0.1.1183",
        "TDRSBEFormulaUpgradeExcutor TDR 1.0.1.1183",
        "TDRBendSettingUpgradeExecutor TDR 1.0.1.1183",
        "TDRUpdateCustomPropertyExcutor TDR 1.0.1.1183",
        "TDRUpdateCustomPropertyDefaultValueExcutor TDR 1.0.1.1183",
        "TDRRegionPropSetNullExcutor TDR 1.0.1.1183",
        "TDRBeamSettingUpdateExecutor TDR 1.0.1.1183",
        "TDRBeamCalcParamSettingStaggerTypeUpdateExecutor TDR 1.0.1.1189",
        "TDRColumnPropertyBeamHeightUpdateExecutor TDR 1.0.1.1191",
        "TDRReportMarkUpdateExecutor TDR 1.0.1.1212",
        "TDRWallPropUpgradeExcutor TDR 1.0.1.1191",
        "TDRHFDisplayUpgradeExecutor TDR 1.0.1.1191",
        "TDRColumnPropertyHoopBarClassifyUpdateExecutor TDR 1.0.1.1192",
        "TDRBeamPropertyBeamDirectionUpdateExecutor TDR 1.0.1.1198",
        "TDRColumnPropertyStraightBarNoUpdateExecutor TDR 1.0.1.1198",
        "TDRColumnPropertyFoundationThicknessUpdateExecutor TDR 1.0.1.1199",
        "TDRBeamPropertyNumberUpdateExecutor TDR 1.0.1.1211",
        "TDRColumnPropertyNumberUpdateExecutor TDR 1.0.1.1212",
        "TDRNegReinforcementPropertyNumberUpdateExecutor TDR 1.0.1.1212",
        "TDRSlabNumberUpdateExecutor TDR 1.0.1.1212",
        "TDRReinforcementSlabOwnerUpdateExecutor TDR 1.0.1.1212",
        "TDRConcGradeSettingUpgradeExecutor TDR 1.0.1.1203",
        "TDREdoWorkUpgradeExecutor TDR 1.0.1.1203",
        "TDRPCWallStrategiesUpgradeExecutor TDR 1.0.1.1203",
        "TDRPCWallUnitStrategiesUpgradeExecutor TDR 1.0.1.1203",
        "TDRDadoInOutUpgradeExcutor TDR 1.0.1.1203",
        "TDRSlabHaunchBarUpgreadeExecutor TDR 1.0.1.1203",
        "TDRConstructSettingUpgradeExecutorEx TDR 1.0.1.1203",
        "TDRFloorAreaUpgradeExecutor TDR 1.0.1.1203",
        "TDRPCPrecastStrBarExcutor TDR 1.0.1.1203",
        "TDRParamStairExcutor TDR 1.0.1.1232",
        "TDROldRampRemoveExcutor TDR 1.0.1.1232",
        "TDRRampConstructSettingUpgradeExecutorEx TDR 1.0.1.1232",
        "TDREraseShapeDirtyDataBeforVersion1191Excutor TDR 1.0.1.1191",
        "TDREraseShapeDirtyDataExcutor TDR 1.0.1.1206",
        "TDRClearOtherHoopBarExecutor TDR 1.0.1.1206",
        "TDRSlabTensBarHoleBendCalcParamSettingUpgradeExecutor TDR 1.0.1.1207",
        "TDRProjStateCurLayerGroupUpgradeExecutor TDR 1.0.1.1210",
        "TDRTransKBSLJToFJExecutor TDR 1.0.1.1214",
        "TDRProjFixedDependSlabIDUpgradeExecutor TDR 1.0.1.1216",
        "TDRProjModifyDependSlabIDToStringUpgradeExecutor TDR 1.0.1.1222",
        "TDRNegReinforcementEdoDeleteUpdateExecutor TDR 1.0.1.1230",
        "TDRColumnNonCornerDowelBarBendLengthUpgradeExecutor TDR 1.0.1.1231",
        "TDRColumnNonCornerDowelBarBendLengthProjectSettingUpgradeExecutor TDR 1.0.1.1233",
        "TDRStripAndStairRemoveExcutor TDR 1.0.1.1238",
        "TDRAirDefenseColumCapRemoveExcutor TDR 1.0.1.1239",
        "TDRParentEdoNotExistUpdateExecutor TDR 1.0.1.1232",
    };
    // clang-format on
    EXPECT_EQ(registered, expected);
}

TEST_F(OldProjectsTest, OnlyStepsOfLaterBuildsRun)
{
    workbench();
    const auto& steps = HXVProjectUpgrader::executors();
    // Must grow together with the list of expected names in the test above.
    ASSERT_EQ(steps.size(), 58u);
    EXPECT_EQ(steps.back()->version(), "TDR 1.0.1.1232");

    // Both files hold the value 9. Stored as 1230 it is rewritten into the two-condition form;
    // stored as 1233 it stays "9", so a step is skipped once the file has reached the step's own
    // version.
    for (const auto& [version, expected] :
         {std::pair("1230", "hj>=LaE:9;hj<LaE:9"), std::pair("1233", "9")}) {
        // Both turns use the layout of build 1230; just the version stamp differs, so the outcome
        // depends on that alone.
        const QString file = oldProject(1230, sample::gridBuilder(1, 1));
        runSql(file, QStringLiteral("UPDATE VersionInfo SET ProductVersion = 'TDR 1.0.1.%1'; INSERT INTO "
                                    "CalcParamSetting (CalcParamID, CalcParamVal) VALUES (20014, 9)")
                         .arg(version));
        ASSERT_TRUE(openFile(file));
        EXPECT_EQ(contents(*service()->model()->database(), "CalcParamSetting CalcParamVal"), expected);
        // The next turn writes Old.TDR4 again, so the project must not stay open.
        choose("Close");
    }
}

TEST_F(OldProjectsTest, SettingsBendsAndReplacedBarsOfTheOldestBuild)
{
    const QString file = oldProject(1178, sample::gridBuilder(1, 2));
    // Sets up several old forms at once: bars of type 1, joint ranges by diameter and a hoop text
    // that cannot stay. The closing SELECT supplies the ID used for the leftover row below.
    const QString barId = runSql(
        file, "UPDATE NormalReinforcementEdo SET Type = 1; UPDATE NormalReinforcementElement SET Type = 1;"
              "UPDATE ColumnEdo SET JointSetting = '12~25:0;28~40:3';"
              "UPDATE ColumnElement SET HoopBar = '20C8' WHERE Description = 'KZ1'; SELECT min(ID) FROM "
              "NormalReinforcementEdo");
    // One row without a name and one with a name, as the two are treated differently: the expected
    // settings hold the first and nothing with the second's value 7.
    runSql(file,
           "CREATE TABLE CalcSettting (SettingID, SettingName, SettingValue); INSERT INTO CalcSettting "
           "VALUES (99, '', 4), (110, 'named', 7)",
           "TDRProjectData.ZVS");
    // This reference sits in another database of the same project, so deleting the bar must reach
    // across both.
    runSql(file,
           "CREATE TABLE IF NOT EXISTS MainBar (EdoID BIGINT); INSERT INTO MainBar (EdoID) VALUES (" + barId
               + ")",
           "TDRBarInfoData.ZVS");

    ASSERT_TRUE(openFile(file));

    // The first message may have any text; the second must name floor, column and both hoop texts.
    EXPECT_THAT(user.takeSeen(), ElementsAre(testing::_, "第1层-KZ1,箍筋信息由'20C8'自动升级成了'C8@200'"));
    const vtx::CDatabase& database = *service()->model()->database();
    // The unnamed setting 99 moves to 20099 with its value 4 kept.
    EXPECT_EQ(contents(database, "CalcParamSetting CalcParamID CalcParamVal"), "20099|4 / 54|5 / 74|3");
    EXPECT_EQ(contents(database, "BendSetting BendID Deduct5"), "45|0.5 / 90|2 / 135|2.5");
    EXPECT_EQ(objects(TElementType::NegReinforcement).size(), 2);
    EXPECT_THAT(objects(TElementType::SlabForceBar), IsEmpty());
    // "12~25:0;28~40:3" includes the ends of its ranges: diameter 25 still falls into the first,
    // giving a lap joint, and 28 opens the second, giving electroslag.
    const TDRJointSettingParser joints(objects(TElementType::Column).first());
    EXPECT_EQ(joints.getJointType(3, 25), JointLap);
    EXPECT_EQ(joints.getJointType(3, 28), JointElectroslag);
    // Nothing is saved in this test, so these queries show what opening itself has already written
    // to the file.
    EXPECT_EQ(runSql(file, "SELECT count(*) FROM NormalReinforcementEdo"), "0")
        << "none outlives its element";
    EXPECT_EQ(runSql(file, "SELECT count(*) FROM MainBar WHERE EdoID = " + barId, "TDRBarInfoData.ZVS"), "0");
    EXPECT_NE(runSql(file, "SELECT count(*) FROM ColumnStraightBar"), "0") << "rebuilt before the first save";
}

TEST_F(OldProjectsTest, AFailedUpgradeSaysSoAndLeavesNothingToTheNextProject)
{
    const QString file = oldProject(1190, sample::gridBuilder(1, 2));
    // With a table missing the upgrade cannot finish. The stored bytes are read after this, so
    // they include the damage and show that a failed opening changes nothing more.
    runSql(file, "DROP TABLE ParamStairElement");
    const QByteArray stored = contentsOf(file);

    EXPECT_FALSE(openFile(file));
    EXPECT_THAT(user.takeSeen(), ElementsAre(testing::_, "无法打开工程：" + file));
    EXPECT_EQ(contentsOf(file), stored);

    // A project of the current build, opened in the same workbench, would reveal state kept from
    // the failed attempt, either as a modified flag or as changed bytes.
    const QString next = writeProject(sample::gridBuilder(1, 2), "Next.TDR4");
    const QByteArray nextStored = contentsOf(next);
    ASSERT_TRUE(openFile(next));
    // Lets pending work finish first; a delayed save would otherwise slip past the checks below.
    settle();
    EXPECT_FALSE(service()->project()->isModified());
    EXPECT_EQ(contentsOf(next), nextStored) << "nothing saved it unasked";
}

TEST(OldStraightBarsTest, LinksMakeItemsAndTheFirstRecordOfAnIdCounts)
{
    vtx::CDatabase database;
    // Bar 1 occurs twice, with levels 3 and 4. Bar 9 exists just as the upper end of a link. The
    // anchor names dowel 5, which names bar 1, so it has to be followed through two tables.
    declare(database,
            "table StraightBarEdo / int BarLevel GraphLenUnitType / rows ID BarLevel / 1, 3 / 1, 4 / "
            "table StraightBarConnectEdo / int UpStraightBarID DownStraightBarID / rows UpStraightBarID "
            "DownStraightBarID / 9, 1 / "
            "table StraightBarDowelBarEdo DowelBarAnchorEdo / int PID / table StraightBarDowelBarEdo / rows "
            "ID PID / 5, 1 / table DowelBarAnchorEdo / rows PID / 5");
    collectOldStraightBars(&database, true);

    // The collector writes to a global map; exchanging it for an empty one keeps these items from
    // other tests and keeps the reference to bar 1 valid through items.
    const auto items = std::exchange(g_mapUpdateItems, {});
    const TDRColumnStraightBarData& bar = items.at(1);
    // The first record's level 3 wins. A unit column that is absent reads as 1, while the declared
    // but null graph unit reads as -1. The link is entered on both ends, so bar 9 gets an item
    // without a record.
    EXPECT_THAT((std::vector<qint64>{bar.barLevel, bar.cuttingLenUnit, bar.graphLenUnitType, bar.upBarId,
                                     items.at(9).downBarId}),
                ElementsAre(3, 1, -1, 9, 1));
    EXPECT_TRUE(bar.hasDowelBar && bar.hasDowelBarAnchor && bar.olderThan1183 && !bar.hasTopBend);
}

} // namespace
