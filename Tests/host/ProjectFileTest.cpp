#include "Host/store/CrashMarker.h"
#include "Host/store/Records.h"
#include "host/HXVCore.h"
#include "support/Support.h"

#include <unistd.h>

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ProjectFileTest = FolderTest;

QList<IHXVElementDrawObj*> columnsOf(const IHXVService& service)
{
    return service.model()->drawObjManager()->query(kAnyFloor, TElementType::Column);
}

QStringList workFolders()
{
    return QDir(HXVAppInfo::gAppInfo()->userDataPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

TEST_F(ProjectFileTest, TheSampleToolWritesWhatOtherToolsRead)
{
    const QString tool = QCoreApplication::applicationDirPath() + "/tdr-sample";
    ASSERT_EQ(QProcess::execute(tool, {path("out.TDR4"), "--floors", "3", "--grid", "20"}), 0);

    EXPECT_EQ(QProcess::execute("unzip", {"-tq", path("out.TDR4")}), 0);
    EXPECT_EQ(
        runSql(path("out.TDR4"), "SELECT count(*) FROM ColumnEdo; SELECT ProductVersion FROM VersionInfo"),
        "1200\nTDR 1.0.1.1239");
    EXPECT_EQ(QProcess::execute(tool, {path("bad.TDR4"), "--grid", "many"}), 1);
    EXPECT_EQ(QProcess::execute(tool, {path("no/such/folder.TDR4")}), 1);
}

TEST_F(ProjectFileTest, AProjectComesBackAsItWasSaved)
{
    auto service = openProject(writeProject(sample::buildShowcase));
    const auto columns = columnsOf(*service);
    columns[0]->properties()->setString(u"CodeNumberPre", "柱'\"", Notify);
    columns[1]->properties()->setString(u"CodeNumberPre", "", Notify);
    columns[2]->record().masterRecord(u"ShapeID").setScript(u"WorldPoly", "Outline()");
    service->project()->database()->GetTable(u"Element")->AddField("Remark", vtx::FieldType::Text);
    const HXVDBRecord newest = service->project()->database()->GetTable(u"Region")->NewRecord();
    newest.add();
    newest.erase();
    const qint64 usedId = newest.id();
    host::addRecord(*service->project()->projectFile()->sideDatabase("Side.ZVS")->AddTable("Notes"),
                    {{u"ID", 7}});
    const QStringList saved = dump(*service->project()->database());

    expectSuccess(service->project()->save(path("Other.TDR4"), false, {}, {}));
    EXPECT_FALSE(fileIsOpened(path("Project.TDR4")));
    EXPECT_TRUE(fileIsOpened(path("Other.TDR4")));
    service.reset();
    EXPECT_THAT(workFolders(), IsEmpty());

    service = openProject(path("Other.TDR4"));
    EXPECT_EQ(dump(*service->project()->database()), saved);
    EXPECT_FALSE(service->project()->isModified());
    EXPECT_TRUE(columnsOf(*service)[0]->properties()->has(u"Remark"));
    EXPECT_GT(service->project()->database()->GetTable(u"Region")->NewRecord().id(), usedId);
    EXPECT_TRUE(service->project()->projectFile()->sideDatabase("Side.ZVS")->GetTable(u"Notes")->FindByID(7));
}

TEST_F(ProjectFileTest, ChangesMadeWithTheSqliteShellAreReadAndKept)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    runSql(file, R"(
        UPDATE ColumnEdo SET CodeNumberContent = 12;
        INSERT INTO ColumnEdo (ID, ElementID, FloorID) SELECT 5000000000, ElementID, FloorID FROM ColumnEdo LIMIT 1;
        INSERT INTO ColumnEdo (ID, ElementID) VALUES (9001, 424242);
        ALTER TABLE ElementDrawObj ADD COLUMN Remark VARCHAR(20);
        CREATE TABLE "a""; DROP TABLE Floor; --" ("b""c" DOUBLE PRIMARY KEY) WITHOUT ROWID;
        INSERT INTO "a""; DROP TABLE Floor; --" VALUES (1.5);
        CREATE TRIGGER spite AFTER INSERT ON ColumnEdo BEGIN DELETE FROM BeamEdo; END;
        DROP TABLE ProjState;)");

    auto service = openProject(file);
    const auto columns = columnsOf(*service);
    ASSERT_EQ(columns.size(), 5) << "the row without an element is passed over";
    EXPECT_EQ(columns.first()->properties()->stringValue(u"CodeNumber"), "12");
    EXPECT_EQ(columns.last()->id(), 5000000000);
    EXPECT_THAT(columns.last()->shape()->outline(), IsEmpty());

    columns.last()->properties()->setString(u"Remark", "mine", Notify);
    const HXVDBRecord foreign =
        service->project()->database()->GetTable(u"a\"; DROP TABLE Floor; --")->GetPropRecord();
    foreign.setDouble(u"b\"c", foreign.getDouble(u"b\"c") * 2);
    service->project()->update();
    expectSuccess(HXVProjectUtils::save(service->project()));

    EXPECT_EQ(
        runSql(file,
               R"(SELECT max(Remark), count(*) FROM ColumnEdo; SELECT "b""c" FROM "a""; DROP TABLE Floor; --";
                              SELECT count(*) FROM Floor; SELECT count(*) FROM BeamEdo)"),
        "mine|6\n3.0\n1\n4");
}

TEST_F(ProjectFileTest, DamagedFilesAreRefusedAndLeaveNothingBehind)
{
    const QByteArray good = contentsOf(writeProject(sample::gridBuilder(1, 2)));
    const QByteArray database = contentsOf(HXVAppInfo::gAppInfo()->appDataPath() + "ProjectData.ZVS");
    const auto zipped = [this](const std::vector<ZipEntry>& entries) {
        writeZip(path("scratch.zip"), entries);
        return contentsOf(path("scratch.zip"));
    };
    const auto besideDatabase = [&](const ZipEntry& entry) {
        return zipped({{"ProjectData.ZVS", database}, entry});
    };
    // The declared size of 70000 bytes becomes 7.
    const QByteArray understated =
        besideDatabase({"x", QByteArray(70000, 'x')})
            .replace(QByteArray::fromHex("70110100"), QByteArray::fromHex("07000000"));

    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", ""},
        {"truncated", good.left(good.size() / 2)},
        {"flipped bytes", QByteArray(good).replace(good.size() / 2, 8, "xxxxxxxx")},
        {"not a zip", "plain text"},
        {"no database", zipped({{"readme.txt", "hello"}})},
        {"not a database", zipped({{"ProjectData.ZVS", QByteArray(5000, 'x')}})},
        {"half a database", zipped({{"ProjectData.ZVS", database.left(database.size() / 2)}})},
        {"parent folder", besideDatabase({"../x", "out"})},
        {"parent folder, other separator", besideDatabase({"a\\..\\..\\x", "out"})},
        {"absolute name", besideDatabase({path("x").toUtf8(), "out"})},
        {"link", besideDatabase({"x", "/etc", true})},
        {"larger than declared", understated},
    };
    for (const auto& [name, bytes] : cases) {
        writeFile(path("Bad.TDR4"), bytes);
        EXPECT_FALSE(openProject(path("Bad.TDR4"))) << name;
        EXPECT_THAT(workFolders(), IsEmpty()) << name;
    }
    EXPECT_FALSE(fileExists(path("x")));
}

TEST_F(ProjectFileTest, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    const QString file = writeProject(sample::gridBuilder(1, 3));
    const QByteArray before = contentsOf(file);
    const auto other = openProject(writeProject(sample::gridBuilder(1, 1), "Taken.TDR4"));
    auto service = openProject(file);
    IHXVProject& project = *service->project();
    const auto failsToSave = [&](const QString& target) {
        const HXVResult result = project.save(target, false, [] { ADD_FAILURE() << "completion ran"; }, {});
        return !result && !result.reason().isEmpty() && project.isModified() && project.filePath() == file;
    };

    columnsOf(*service)[0]->setLocked(true);
    {
        const FullDisk disk(1000);
        EXPECT_TRUE(failsToSave(file)) << "the work files cannot be written";
    }
    expectSuccess(project.database()->Flush());
    {
        const FullDisk disk(1000);
        EXPECT_TRUE(failsToSave(file)) << "the package cannot be written";
    }
    EXPECT_TRUE(failsToSave(path("no/such/folder.TDR4")));
    EXPECT_TRUE(failsToSave(path("Taken.TDR4")));
    EXPECT_EQ(contentsOf(file), before);
    EXPECT_THAT(QDir(path("")).entryList(QDir::Files | QDir::Hidden),
                ElementsAre("Project.TDR4", "Taken.TDR4"));

    expectSuccess(HXVProjectUtils::save(&project));
    EXPECT_EQ(runSql(file, "SELECT sum(Locked) FROM ColumnEdo"), "1");
}

TEST_F(ProjectFileTest, AKilledProcessLosesNoFinishedEditAndKeepsNoHalfOfOne)
{
    const QString file = writeProject(sample::gridBuilder(1, 4));
    constexpr int kFinished = 3;
    crashDuring(
        [&](const auto& ready) {
            const auto service = openProject(file);
            vtx::CDBTable* notes =
                service->project()->projectFile()->sideDatabase("Side.ZVS")->AddTable("Notes");
            for (int round = 1;; ++round) {
                if (round == kFinished + 1)
                    ready();
                const host::ScopedEdit edit(*service->project()->database());
                for (IHXVElementDrawObj* column : columnsOf(*service))
                    column->properties()->setInt(u"SortType", round, Notify);
                notes->NewRecord().add();
            }
        },
        40);

    ASSERT_TRUE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
    auto service = openProject(file, true);
    const int rounds =
        service->project()->projectFile()->sideDatabase("Side.ZVS")->GetTable(u"Notes")->RecordCount();
    EXPECT_GE(rounds, kFinished);
    for (IHXVElementDrawObj* column : columnsOf(*service))
        EXPECT_EQ(column->properties()->intValue(u"SortType"), rounds);
    EXPECT_TRUE(service->project()->isModified());

    service.reset();
    EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
    EXPECT_THAT(workFolders(), IsEmpty());
}

TEST_F(ProjectFileTest, EditsAnsweredWhileTheWorkFilesCannotBeWrittenReachThemWhenRoomComesBack)
{
    const QString file = writeProject(sample::gridBuilder(1, 4));
    crashDuring([&](const auto& ready) {
        const auto service = openProject(file);
        vtx::CDatabase& database = *service->project()->database();
        {
            const FullDisk disk(1000);
            for (IHXVElementDrawObj* column : columnsOf(*service)) {
                const host::ScopedEdit edit(database);
                column->properties()->setInt(u"SortType", 7, Notify);
            }
            QCoreApplication::processEvents(); // as the workbench does after each edit, on the full disk
                                               // still
        }
        // From here on there is no edit and no save to take them along; a kill before they are written fails.
        std::ignore = QTest::qWaitFor(
            [&] { return dump(*vtx::CDatabase::Open(database.FileName())) == dump(database); }, 10000);
        ready();
        pause();
    });

    const auto service = openProject(file, true);
    ASSERT_TRUE(service);
    for (IHXVElementDrawObj* column : columnsOf(*service))
        EXPECT_EQ(column->properties()->intValue(u"SortType"), 7);
}

TEST_F(ProjectFileTest, CrashDataBelongToTheVeryFileTheyCameFrom)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    crashDuring([&](const auto& ready) {
        const auto service = openProject(file);
        ready();
        pause();
    });
    ASSERT_TRUE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));

    runSql(file, "DELETE FROM BeamEdo");
    EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
    openProject(file);
    EXPECT_THAT(workFolders(), IsEmpty());
}

TEST_F(ProjectFileTest, AWorkFolderInUseIsNeverTakenForCrashData)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    const auto first = openProject(file);
    EXPECT_FALSE(openProject(file));

    writeFile(file, contentsOf(file)); // as a restore or a sync tool does, which sheds the lock
    EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
    EXPECT_TRUE(openProject(file));
    columnsOf(*first)[0]->setLocked(true);
    expectSuccess(HXVProjectUtils::save(first->project()));
}

TEST_F(ProjectFileTest, AProcessKilledWhileSavingLeavesAWholeFile)
{
    const QString file = writeProject(sample::gridBuilder(1, 6));
    for (const int delayMs : {0, 3, 7, 15, 31}) {
        crashDuring(
            [&](const auto& ready) {
                const auto service = openProject(file);
                ready();
                while (HXVProjectUtils::save(service->project())) {
                }
            },
            delayMs);

        const auto service = openProject(file);
        ASSERT_TRUE(service);
        EXPECT_EQ(columnsOf(*service).size(), 36);
    }
}

TEST_F(ProjectFileTest, AnOpenClearsWhatKilledOpensOfThatFileLeftAndNothingElse)
{
    const QString file = writeProject(sample::gridBuilder(1, 4));
    const QString other = writeProject(sample::gridBuilder(1, 4), "Other.TDR4");
    for (const QString& project : {file, other}) {
        crashDuring([&](const auto& ready) {
            const auto service = openProject(project);
            ready();
            pause();
        });
        killedWhenWritingPast(4096, [&](const auto& limit) {
            limit();
            openProject(project, true); // dies while it copies the crash data
        });
    }
    ASSERT_EQ(workFolders().size(), 4);

    auto service = openProject(file, true);
    ASSERT_TRUE(service);
    EXPECT_EQ(workFolders().size(), 3) << "the other file's crash data and leftover stay";
    service.reset();
    EXPECT_TRUE(checkFileInterrupt(other, host::CrashMarker::defaultFolder()));
    EXPECT_TRUE(openProject(other, true));
    EXPECT_THAT(workFolders(), IsEmpty());
}

TEST_F(ProjectFileTest, AnOpenClearsWhatKilledSavesOfThatFileLeftAndNothingElse)
{
    const QString file = writeProject(sample::gridBuilder(1, 4));
    const QString other = writeProject(sample::gridBuilder(1, 4), "Other.TDR4");
    const auto temporaries = [&] { return QDir(path("")).entryList({".tdr-*"}, QDir::Files | QDir::Hidden); };
    const auto dieWhileSaving = [](const QString& project) {
        killedWhenWritingPast(1000, [&](const auto& limit) {
            const auto service = openProject(project);
            expectSuccess(service->project()->database()->Flush());
            limit();
            std::ignore = HXVProjectUtils::save(service->project());
        });
    };

    dieWhileSaving(other);
    const QStringList othersOwn = temporaries();
    ASSERT_EQ(othersOwn.size(), 1);
    dieWhileSaving(file);
    QStringList kept = othersOwn;
    // Run as root, the test can also hand one to another user.
    for (const QString& name : temporaries()) {
        if (!othersOwn.contains(name) && ::chown(QFile::encodeName(path(name)), 65534, 65534) == 0)
            kept << name;
    }
    dieWhileSaving(file);
    ASSERT_EQ(temporaries().size(), 3);

    ASSERT_TRUE(openProject(file));
    kept.sort();
    EXPECT_EQ(temporaries(), kept);
}

TEST_F(ProjectFileTest, LooseWritesReachTheWorkFolderFromTheEventLoop)
{
    const auto service = openProject(writeProject(sample::gridBuilder(1, 1)));
    const auto isLockedOnDisk = [&] {
        return vtx::CDatabase::Open(service->project()->database()->FileName())
            ->GetTable(u"ColumnEdo")
            ->GetPropRecord()
            .getBool(u"Locked");
    };

    columnsOf(*service)[0]->setLocked(true);
    EXPECT_FALSE(isLockedOnDisk());
    QCoreApplication::processEvents();
    EXPECT_TRUE(isLockedOnDisk());
}

TEST_F(ProjectFileTest, FoldersUnderTheSharedTemporaryPathAreTheUsersOwn)
{
    ASSERT_TRUE(forceDirectories(path("a/b")));
    EXPECT_FALSE(QFile::permissions(path("a")) & (QFile::ReadOther | QFile::ReadGroup));

    ASSERT_TRUE(QFile::link(path("a"), path("link")));
    EXPECT_FALSE(forceDirectories(path("link/c")));
    EXPECT_FALSE(QFileInfo::exists(path("a/c")));
}

} // namespace
