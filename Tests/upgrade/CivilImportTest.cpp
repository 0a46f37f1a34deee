/*
 * Tests how a Civil project, a .CVK package, is turned into a .TDR4 project, and how standard
 * floors are split into storeys when a project is opened. The fixture writes a source package; a
 * test then imports it through the menu or by a direct call to TDRPluginUtils, and looks at the
 * result code, the message, the dialogs seen and the files on disk. The direct call writes the
 * target without opening it, so a test that needs the project opens it afterwards. Failing imports
 * are also checked for what they leave behind: the source and any file already at the target must
 * keep their bytes.
 */
#include "Host/model/ModelBuilder.h"
#include "Host/rebar/GatherCalculation.h"
#include "Host/rebar/column/Columns.h"
#include "Host/store/Archive.h"
#include "Host/store/CrashMarker.h"
#include "Host/store/Files.h"
#include "Sample/CivilLayout.h"
#include "Sample/OldLayout.h"
#include "StepTest.h"
#include "common/HostUtils.h"
#include "host/BeamSpans.h"
#include "host/HXVCore.h"
#include "host/HXVGeometry.h"
#include "host/TDROpenCVKReportForm.h"
#include "shell/TDRPluginUtils.h"
#include "support/WorkbenchTest.h"
#include "upgrade/steps/project/TDRReportMarkUpdateExecutor.h"

namespace test {
namespace {

using Code = EnNVAMsgErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;

const QString kAsk16G = "您打开的CVK工程不是16G工程，打开后会转换为16G工程，是否进行转换？";

// Source and target share one folder and one base name, because the menu import puts its result
// beside the source under the same name.
class CivilImportTest : public WorkbenchTest
{
protected:
    // The file name here must stay the one in `source`, which is what gets returned and imported.
    // It can be called again to replace a source that a test has spoilt.
    QString civilProject(const sample::Builder& builder = sample::gridBuilder(2, 2))
    {
        workbench();
        expectSuccess(sample::rewriteAsCivil(writeProject(builder, "Civil.CVK")));
        return source;
    }

    // Queues one file for the chooser. The questions that follow take their answers from
    // `user.answers`, or their default button when that is empty.
    void importFromMenu()
    {
        user.files = QStringList{source};
        choose("OpenCVK");
    }

    // Every direct import writes to the same `message`, so a test that reads it after several runs
    // has to tell which run it came from.
    Code import(bool silent) { return TDRPluginUtils::openCVKProjectFile(source, target, silent, message); }
    // A query names a table and a field, as in "ProjSetting FieldValue".
    QString stored(const QString& query) { return contents(*service()->model()->database(), query); }
    // The form is a child of the main window and is hidden rather than deleted, so tests can still
    // ask it for its visibility after the project is closed.
    TDROpenCVKReportForm* report() { return window().findChild<TDROpenCVKReportForm*>(); }

    const QString source = path("Civil.CVK");
    const QString target = path("Civil.TDR4");
    QString message;
};

TEST_F(CivilImportTest, ACivilProjectBecomesOneThatCanBeMarkedAndCalculated)
{
    // Taken before the import, to prove later that converting does not write to the source.
    const QByteArray before = contentsOf(civilProject(sample::buildShowcase));
    importFromMenu();
    // The chooser's caption comes first, then the question. No answer was queued, so the
    // conversion goes ahead on the question's default button.
    EXPECT_THAT(user.takeSeen(), ElementsAre("打开CVK工程", kAsk16G));
    EXPECT_EQ(contentsOf(source), before);
    ASSERT_TRUE(service());
    EXPECT_EQ(service()->project()->filePath(), target);
    EXPECT_FALSE(service()->project()->isModified());
    EXPECT_FALSE(progressIsVisible());
    EXPECT_FALSE(service()->project()->projectFile()->fileNames().contains("CVKIconVersion.ini"));
    EXPECT_EQ(stored("ProjSetting FieldValue"), "16系平法规则");
    EXPECT_THAT(QDir(host::CrashMarker::defaultFolder()).entryList({"*.opening"}, QDir::Files | QDir::Hidden),
                IsEmpty())
        << "the import has left nothing of its own beside the marker of the project";

    // One entry reads "reason floor type name value". Without a new value the join leaves a blank
    // at the end, which trimmed() takes off: "6 首层 板受力筋 KBSLJ1" against "2 首层 柱 KZ1 C8@200".
    QStringList entries;
    for (const auto& info : TDRInterFaceDataXml::loadData("打开CVK报告", service()->project()->projectFile()))
        entries << QStringList{QString::number(int(info.reason)), info.floorName, info.typeName,
                               info.elementName, info.newValue}
                       .join(' ')
                       .trimmed();
    EXPECT_EQ(
        entries.join(", "),
        "6 首层 板受力筋 KBSLJ1, 1 首层 墙面 QM1, 7 首层 集水坑 JSK1, 5 首层 梁 KL1, 2 首层 柱 KZ1 C8@200, "
        "4 首层 梁 KL1 C8@200, 5 首层 梁 KL1, 4 首层 梁 KL1 C8@200, 8 基础层 基础梁 JZL1 4C20");
    ASSERT_TRUE(report() && report()->isVisible());
    screenshot(report(), "civil-report");

    IHXVModel* model = service()->model();
    for (IHXVElementDrawObj* column : model->drawObjManager()->query(kAnyFloor, TElementType::Column)) {
        EXPECT_GE(host::straightBarsOf(column).size(), 8u);
        EXPECT_THAT(column->properties()->stringValue(u"ColumnBeamHeight").toStdString(),
                    testing::StartsWith("A"));
    }
    // Of the beam objects that belong together, the first owner alone holds the spans; on the
    // others the field must be null.
    for (IHXVElementDrawObj* beam : model->drawObjManager()->query(kAnyFloor, TElementType::Beam))
        EXPECT_EQ(beam->record().isNull(u"BeamSpans"), beam != beam->firstOwner());
    // The curve starts as far before zero as the left label is long: a label of 900 gives a start
    // parameter of -900.
    for (IHXVElementDrawObj* bars : model->drawObjManager()->query(kAnyFloor, TElementType::NegReinforcement))
        EXPECT_EQ(vtx::CCurve2d::fromStream(bars->record().getStream(u"CurveData"))->StartT(),
                  -bars->properties()->doubleValue(u"LeftLabel"));
    // The rows that Civil keeps under Type 1 of a shared table must arrive in a table of their own
    // with their IDs unchanged, since other records may refer to them.
    EXPECT_EQ(stored("NegReinforcementSubEdo ID"),
              runSql(source, "SELECT ID FROM NormalReinforcementEdo WHERE Type = 1").trimmed());

    // objects() looks at the current floor, so this choice decides which columns are marked and
    // which bars are read below. The floor needs a column, a beam and a negative reinforcement,
    // because first() is called on each list.
    service()->state()->setCurrentFloor(model->floors()[3]);
    press("TDR_EditColumnAutoMarkAc");
    for (const IHXVElementDrawObj* column : objects(TElementType::Column))
        EXPECT_TRUE(host::isFullyMarked(column));
    host::GatherCalculation(*GetTDRProjectExtra(service())).run();
    for (const int type : {TElementType::Column, TElementType::Beam, TElementType::NegReinforcement})
        EXPECT_THAT(GetTDRProjectExtra(service())->barCommandModel()->bars(objects(type).first()->id()),
                    testing::Not(IsEmpty()));
    screenshot(&window(), "civil-project");

    // Marking and calculating came after the import was saved. With the flag cleared, closing has
    // no changes to ask about.
    service()->project()->setModified(false);
    choose("Close");
    EXPECT_FALSE(report()->isVisible());
}

// Floor 2 is made to stand for 3 storeys before the file is written, and opening the file splits
// it. Four floors become 4 - 1 + 3 = 6.
TEST_F(CivilImportTest, AStandardFloorIsSplitIntoStoreysThatStandAlone)
{
    open([](IHXVService& project) {
        sample::buildShowcase(project);
        project.model()->floors()[2]->setStandardCount(3);
        project.model()
            ->database()
            ->GetTable(u"RBQConcGradeSetting")
            ->GetPropRecord()
            .setInt64(u"FloorID", project.model()->floors()[2]->id());
    });
    // The split changes the project, yet the project counts as unmodified, since opening has
    // already saved the result.
    EXPECT_FALSE(service()->project()->isModified());
    IHXVModel* model = service()->model();
    const QList<IHXVFloor*> floors = model->floors();
    QStringList storeys;
    for (const IHXVFloor* floor : floors)
        storeys << QStringLiteral("%1 %2 x%3")
                       .arg(floor->name())
                       .arg(floor->bottomElevation())
                       .arg(floor->standardCount());
    ASSERT_EQ(storeys.size(), 6);
    // With storeys 3600 high, the split gives 4200, 7800 and 11400, and the floor above stays at
    // 15000. The new storeys go in below; the floor that keeps its plain name ends up as the
    // topmost of the three.
    EXPECT_EQ(storeys.mid(2).join(", "), "第2层-1 4200 x1, 第3层-1 7800 x1, 第2层 11400 x1, 第3层 15000 x1");
    // The one setting tied to the standard floor is needed once for each of the three storeys.
    EXPECT_EQ(model->database()->GetTable(u"RBQConcGradeSetting")->RecordCount(), 3);

    // Checks that nothing on a floor refers to another storey's objects, and returns a description
    // of the floor that can be compared with another's.
    const auto objectsOf = [&](const IHXVFloor* floor) {
        QStringList lines;
        for (IHXVElementDrawObj* object : model->drawObjManager()->query(floor->id(), kAnyElementType)) {
            // Three kinds of link are followed: the element, the last owner and the IDs in
            // ReinforcementInfo. That text holds items parted by ';' with the ID before the first
            // comma, so "12,3;15,1" leads to objects 12 and 15. A copy that still pointed at its
            // model would show up here with the wrong floor.
            QList<const IHXVEObject*> linked{object->element(), object->lastOwner()};
            for (const QString& item :
                 object->record().getString(u"ReinforcementInfo").split(';', Qt::SkipEmptyParts))
                linked << model->drawObjManager()->findById(item.section(',', 0, 0).toLongLong());
            for (const IHXVEObject* other : linked)
                EXPECT_EQ(other->floorId(), floor->id());
            // Bars are the one link that may leave the floor, and then just to the next one up.
            // For the topmost floor value() gives null, so a bar above it fails the check.
            for (const ITDRColumnStraightBar bar : host::straightBarsOf(object))
                EXPECT_TRUE(!bar.above()
                            || model->drawObjManager()->findById(bar.above().ownerId())->floor()
                                   == floors.value(floors.indexOf(object->floor()) + 1));
            // Holds what copies have in common. IDs and elevations are left out, as they differ
            // from storey to storey.
            lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(object->element()->name())
                         .arg(object->shape()->box().max.x)
                         .arg(object->lastOwner()->shape()->box().max.y)
                         .arg(host::straightBarsOf(object).size());
        }
        return lines;
    };
    // The floor below the split is walked too, because its bars must now lead to the lowest new
    // storey.
    EXPECT_THAT(objectsOf(floors[1]), testing::Not(IsEmpty()));
    EXPECT_EQ(objectsOf(floors[2]), objectsOf(floors[4]));
    EXPECT_EQ(objectsOf(floors[3]), objectsOf(floors[4]));
}

TEST_F(CivilImportTest, AFullFloorListLeavesTheStoreysThatItCannotTakeInTheStandardFloor)
{
    // The region has room for two more floors.
    constexpr int kFloors = 998;
    // With 998 floors and room for 1000, two of the five storeys can be split off and three have
    // to stay together.
    constexpr int kStoreys = 5;
    const QString file = writeProject([](IHXVService& project) {
        sample::gridBuilder(1, 1)(project);
        host::ModelBuilder builder(project.model());
        const double height = project.model()->floors()[0]->height();
        // Adds storeys 6 to 1002, which makes 997 floors. The first starts at 5 times the height,
        // just above the five storeys that floor 0 stands for.
        for (int storey = kStoreys + 1; storey < kFloors + kStoreys; ++storey)
            builder.addFloor(QStringLiteral("第%1层").arg(storey), height * (storey - 1), height);
        project.model()->floors()[0]->setStandardCount(kStoreys);
    });
    // Each save writes a new file in place of the old one.
    const auto writtenAt = [&] { return QFileInfo(file).lastModified().toMSecsSinceEpoch(); };
    const qint64 written = writtenAt();
    ASSERT_TRUE(workbench().projects().openProject(file));
    settle();
    const QList<IHXVFloor*> floors = service()->model()->floors();
    ASSERT_EQ(floors.size(), 1000);
    int storeys = 0;
    for (const IHXVFloor* floor : floors)
        storeys += floor->standardCount();
    // 997 single floors and 5 storeys make 1002, before and after: a partial split must not lose
    // or double a storey.
    EXPECT_EQ(storeys, kFloors - 1 + kStoreys);
    // The standard floor has moved up behind its two new storeys and keeps 5 - 2 = 3, the same
    // three that the warning counts as left over.
    EXPECT_EQ(floors[2]->standardCount(), kStoreys - 2);
    EXPECT_EQ(floors[3]->bottomElevation(), floors[0]->height() * kStoreys);
    const int columns = floors[2]->drawObjs({TElementType::Column}).size();
    EXPECT_GT(columns, 0);
    // The two storeys split off must have been filled with columns like those of the floor they
    // came from.
    for (const IHXVFloor* floor : floors.mid(0, 2))
        EXPECT_EQ(floor->drawObjs({TElementType::Column}).size(), columns);
    const QStringList seen = user.takeSeen();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].startsWith("楼层已满，以下标准层未能全部拆分：") && seen[0].endsWith("（还有3层）"))
        << seen[0];
    const qint64 split = writtenAt();
    // The file was written again while it was opened, so even a partial split is saved at once.
    EXPECT_GT(split, written);

    // Opened again, the list is full: the warning stands, and with nothing made there is nothing to save.
    choose("Close");
    ASSERT_TRUE(workbench().projects().openProject(file));
    settle();
    EXPECT_EQ(user.takeSeen(), seen);
    EXPECT_EQ(service()->model()->floors().size(), 1000);
    EXPECT_FALSE(service()->project()->isModified());
    EXPECT_EQ(writtenAt(), split);
}

TEST_F(CivilImportTest, EachRefusalHasItsCodeAndText)
{
    // Runs one refusal three times: with boxes, silently, and under "SilentForAll". Code and text
    // must agree each time; what differs is whether the text appears in a box, just in `message`,
    // or on stderr. The target must not exist beforehand, because its absence is part of the
    // check.
    const auto expectRefusal = [&](Code code, const QString& text) {
        for (const bool silent : {false, true}) {
            // Cleared so that the text of the run before cannot pass for this one's.
            message.clear();
            EXPECT_EQ(import(silent), code);
            EXPECT_TRUE(message.startsWith(text)) << message;
            EXPECT_EQ(user.takeSeen(), silent ? QStringList() : QStringList{message});
            EXPECT_FALSE(progressIsVisible() || fileExists(target));
        }
        // Under "SilentForAll" the text goes where every box's goes then.
        setSystemOption("SilentForAll", true);
        testing::internal::CaptureStderr();
        EXPECT_EQ(import(false), code);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::EndsWith((message + '\n').toStdString()));
        EXPECT_THAT(user.takeSeen(), IsEmpty());
        // Switched off again, or the next refusal would show no box in its first run.
        setSystemOption("SilentForAll", false);
    };
    workbench();
    expectRefusal(Code::FileNotFound, "文件不存在，请检查");
    writeFile(source, "no zip");
    expectRefusal(Code::InvalidFile, "请打开合法的CVK工程");
    {
        // The package is written while the lock's argument is evaluated, so it is complete before
        // it is locked. The lock ends with this block and leaves the file free for the versions
        // below.
        const host::FileLock lock(civilProject());
        expectRefusal(Code::FileInUse, "该文件正在使用，请先在CVK中保存并关闭工程！");
    }
    // Each round overwrites the version in the same, otherwise intact package, so the version is
    // the one thing that can cause the refusal.
    for (const QString version : {"CVK 1.0.1.1251", "CVK 1.0.1.5059", "TDR 1.0.1.2000", ""}) {
        runSql(source, "UPDATE VersionInfo SET ProductVersion = '" + version + "'");
        expectRefusal(Code::UnsupportedVersion, "暂不支持该版本工程");
    }
    // A missing version row is refused in the same way as a version that is not supported.
    runSql(source, "DELETE FROM VersionInfo");
    expectRefusal(Code::UnsupportedVersion, "暂不支持该版本工程");
    // An intact project of the new kind under a .CVK name: the content decides, not the extension.
    ASSERT_TRUE(copyFile(writeProject(sample::gridBuilder(1, 1), "Renamed.TDR4"), source, true));
    expectRefusal(Code::UnsupportedVersion, "暂不支持该版本工程");
    writeZip(source, {{"ProjectData.ZVS", ""}});
    expectRefusal(Code::InvalidFile, "请打开合法的CVK工程");
}

// The hundred entries share one piece of data of 8 MiB, so unpacking them would write some 800
// MiB. The caller gets the general text for an invalid file, while the overlap is named in the
// log.
TEST_F(CivilImportTest, ABombIsRefusedBeforeAnythingIsUnpacked)
{
    workbench();
    writeFile(source, overlappingBomb());
    testing::internal::CaptureStderr();
    EXPECT_EQ(import(true), Code::InvalidFile);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr((source + ": 压缩包中的文件相互重叠").toStdString()));
    EXPECT_EQ(message, "请打开合法的CVK工程");
    EXPECT_FALSE(fileExists(target));
}

TEST_F(CivilImportTest, AnInvalidPackageIsLoggedWithItsReason)
{
    civilProject();
    QDir().mkpath(path("inside"));
    QStringList names;
    // Takes the database out of a good package, so that the cases below fail for the way the zip
    // is put together and not for what the database holds.
    expectSuccess(host::unpackArchive(source, path("inside"), names));
    const QByteArray civil = contentsOf(path("inside/ProjectData.ZVS"));
    // The database and 2000 empty entries make 2001: the number of files is what gets refused
    // here, as their size is next to nothing.
    std::vector<ZipEntry> many{{"ProjectData.ZVS", civil}};
    for (int i = 0; i < 2000; ++i)
        many.push_back({QByteArray::number(i), {}});
    // The name must match exactly, in the top folder and in its letter case. For a near miss the
    // log also tells which entry was found instead.
    const std::pair<std::vector<ZipEntry>, QString> cases[] = {
        {many, "%1: 压缩包中的文件过多"},
        {{{"CVKIconVersion.ini", "[Icon]"}}, "%1: 压缩包中没有 ProjectData.ZVS"},
        {{{"sub/ProjectData.ZVS", civil}}, "%1: 压缩包中没有 ProjectData.ZVS，只有 sub/ProjectData.ZVS"},
        {{{"PROJECTDATA.zvs", civil}}, "%1: 压缩包中没有 ProjectData.ZVS，只有 PROJECTDATA.zvs"},
    };
    for (const auto& [entries, why] : cases) {
        SCOPED_TRACE(why);
        writeZip(source, entries);
        testing::internal::CaptureStderr();
        EXPECT_EQ(import(true), Code::InvalidFile);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr(why.arg(source).toStdString()));
        EXPECT_EQ(message, "请打开合法的CVK工程");
    }

    // The cases have overwritten the source, so it is written afresh. This time the package is in
    // order and one table of its database is gone.
    civilProject();
    runSql(source, "DROP TABLE RBQProjSetting");
    testing::internal::CaptureStderr();
    EXPECT_EQ(import(true), Code::InvalidFile);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr((source + ": 没有 RBQProjSetting 表").toStdString()));
}

TEST_F(CivilImportTest, TheNewProjectReplacesALinkPlantedAtItsName)
{
    civilProject();
    QDir().mkpath(path("elsewhere"));
    const QString other = writeProject(sample::gridBuilder(1, 1), "elsewhere/Other.TDR4");
    writeFile(path("elsewhere/Notes.txt"), "the user's notes");
    const QByteArray otherBefore = contentsOf(other);
    // The link leads first to a text file and then to a real project, as a project at the target's
    // name might be opened or updated in place. Both must keep their bytes.
    for (const QString& named : {path("elsewhere/Notes.txt"), other}) {
        SCOPED_TRACE(named.toStdString());
        const QByteArray before = contentsOf(named);
        // Clears away the project that the round before has put at the target. The first round
        // finds nothing to remove.
        QFile::remove(target);
        ASSERT_TRUE(QFile::link(named, target));
        // One Yes for the conversion and one for overwriting the file that exists.
        user.answers = {QMessageBox::Yes, QMessageBox::Yes};
        importFromMenu();
        ASSERT_TRUE(service());
        EXPECT_EQ(contentsOf(named), before);
        // The link itself has been replaced by a regular file; writing through it would have
        // changed the file it names.
        EXPECT_FALSE(QFileInfo(target).isSymLink());
        EXPECT_TRUE(HXVProjectFileUtils::isProjectPackage(target));
        // Nor may temporary files be left in the folder that the link leads to.
        EXPECT_THAT(QDir(path("elsewhere")).entryList({".tdr-*"}, QDir::Files | QDir::Hidden), IsEmpty());
        // Without this, service() in the next round could be answered by the project of this one.
        endWorkbench();
    }
    EXPECT_EQ(contentsOf(other), otherBefore);
}

TEST_F(CivilImportTest, ADeclinedOrFailedImportLeavesEveryFileAsItWas)
{
    const QByteArray before = contentsOf(civilProject());
    open(sample::gridBuilder(1, 2));
    writeFile(target, "mine");

    // The first import ends at its first question with No. The second gets Yes there and No to
    // overwriting, so both are declined and three questions are seen in all.
    user.answers = {QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    EXPECT_EQ(import(false), Code::Declined);
    EXPECT_EQ(import(false), Code::Declined);
    EXPECT_THAT(user.takeSeen(), ElementsAre(kAsk16G, kAsk16G, "文件已存在，是否覆盖？"));
    EXPECT_TRUE(service());

    // Source and target are the same file here, and the import must fail rather than write over
    // what it reads.
    EXPECT_EQ(TDRPluginUtils::openCVKProjectFile(source, source, true, message), Code::Failed);
    {
        const host::FileLock lock(target);
        EXPECT_EQ(import(true), Code::Failed);
    }
    {
        // The package is unpacked by then; the template no longer fits on the disk.
        std::optional<FullDisk> full;
        // The limit of 4096 bytes starts when the import announces that it opens a file, not
        // before, so that the failure comes in the middle of the work. `full` is declared before
        // the receiver and so outlives it, and the limit is lifted at the end of the block.
        const Receiver receiver([&](HXVBroadcastEvent* event) {
            if (event->as<HXVBroadcastEventMDIOpenFile>())
                full.emplace(4096);
        });
        EXPECT_EQ(import(false), Code::Failed);
    }
    EXPECT_EQ(user.takeSeen().last(), "工程库升级失败");
    EXPECT_EQ(message, "");
    // The same two files have been through all the attempts above, so one comparison at the end
    // covers each of them.
    EXPECT_EQ(contentsOf(target), "mine");
    EXPECT_EQ(contentsOf(source), before);
}

TEST_F(CivilImportTest, ASilentImportAsksNothingAndPassesOverAColumnWithoutASection)
{
    // Empties the corner bars on the floor with the lowest ID and leaves the other floors' columns
    // as they were.
    runSql(civilProject(),
           "UPDATE ColumnElement SET CornerBar = '' WHERE FloorID = (SELECT min(ID) FROM Floor)");
    writeFile(target, "old");
    setSystemOption("SilentForAll", true);
    // The argument asks for boxes, but the option overrules it; the old file at the target is
    // replaced without a question.
    ASSERT_EQ(import(false), Code::Success);
    ASSERT_TRUE(workbench().projects().openProject(target));
    // The step that follows opening is called by hand, as this import did not go through the menu.
    // In silence the report form exists but stays hidden.
    TDRPluginUtils::onAfterOpenCVKFile(service(), true);

    EXPECT_THAT(user.takeSeen(), IsEmpty());
    EXPECT_FALSE(report()->isVisible());

    // A column has bars exactly when it has corner bars: one without a section is passed over and
    // does not stop the columns after it.
    for (IHXVElementDrawObj* column :
         service()->model()->drawObjManager()->query(kAnyFloor, TElementType::Column))
        EXPECT_EQ(host::straightBarsOf(column).empty(),
                  column->properties()->stringValue(u"CornerBar").isEmpty());
}

TEST_F(CivilImportTest, AnUpgradedProjectHasItsReportDataCollectedOnce)
{
    const QString file = writeProject(sample::buildShowcase);
    runSql(file, "DELETE FROM ReportData", "TDRBarInfoData.ZVS");
    // The report data is deleted before the file is set back to the older layout, so any rows
    // found after opening were collected by the upgrade.
    expectSuccess(sample::rewriteAsOf(file, 1210));
    ASSERT_TRUE(workbench().projects().openProject(file));
    EXPECT_GT(runSql(file, "SELECT count(*) FROM ReportData", "TDRBarInfoData.ZVS").toInt(), 0);
    // With the data collected, the request must be cleared, or the collection would run again.
    EXPECT_FALSE(TDRReportMarkUpdateExecutor::needCollectReportData());
}

TEST_F(CivilImportTest, TheUtilitiesClearHangPositionsAndListWhatIsExported)
{
    open();
    IHXVModel* model = service()->model();
    IHXVElementDrawObj* first = model->drawObjManager()->query(kAnyFloor, TElementType::Beam).first();
    // The position is set to 300 in both rounds and must be gone just when the beam is marked as
    // identified. The call is given the next owner but checked at the last one, so it has to reach
    // the other objects of the beam.
    for (const bool identified : {false, true}) {
        first->record().setBool(u"Identified", identified);
        first->lastOwner()->record().setString(u"HangPosition", "300");
        TDRPluginUtils::clearEdoHang(first->nextOwner());
        EXPECT_EQ(first->lastOwner()->record().isNull(u"HangPosition"), identified);
    }

    // Both counts are taken before the type changes. Under type 12345 the element drops out of the
    // export and takes all its drawn objects along: of 40 objects, an element with 3 would leave
    // 37.
    const size_t elements = model->elementManager()->query(kAnyFloor, kAnyElementType).size();
    const size_t hidden = first->element()->drawObjs().size();
    first->element()->record().setInt(u"ElementTypeID", 12345);
    EXPECT_EQ(TDRPluginUtils::getAllElementIdOfExportNRQ(service()).size(), elements - 1);
    EXPECT_EQ(TDRPluginUtils::getAllEdoOfExportNRQ(service()).size(),
              model->drawObjManager()->count() - hidden);
}

} // namespace
} // namespace test
