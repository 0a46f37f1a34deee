/*
 * Drives a workbench through creating, opening, upgrading, saving, recovering and closing
 * projects, and checks the files on disk as well as the boxes and dialogs shown. A test queues its
 * replies in user before an action; takeSeen() afterwards hands over what appeared and starts the
 * list afresh. Project files are written by small() or withVersion(), changed from outside with
 * runSql(), and opened through the service manager or by menu actions. Receivers watch or refuse
 * single steps by answering broadcasts while they are in scope. Options such as SilentForAll have
 * to be set before the open or save they are meant to influence.
 */
#include "Host/store/CrashMarker.h"
#include "Host/store/Files.h"
#include "common/HostUtils.h"
#include "host/HXVControls.h"
#include "host/HXVCore.h"
#include "host/TDRModel.h"
#include "project/files/TDRProjectFileUtils.h"
#include "project/files/TDRProjectUtils.h"
#include "project/files/TDRServiceMgr.h"
#include "shell/PluginEntry.h"
#include "support/WorkbenchTest.h"

#include <unistd.h>

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LifecycleTest : public WorkbenchTest
{
protected:
    // Runs after each test, so a test that leaves the window busy or a progress display standing
    // fails even when its own checks passed.
    void TearDown() override { EXPECT_FALSE(window().isBusy() || progressIsVisible()); }

    ServiceManager* projects() { return &workbench().projects(); }
    // Calling it again with the same name renews the file. The loops over damaged files rely on
    // this, as each round starts from an intact project.
    QString small(const QString& name = "Project.TDR4")
    {
        return writeProject(sample::gridBuilder(1, 2), name);
    }
    // Makes the smallest change that hasEdit() can find again in a stored file. It needs an open
    // project with at least one column.
    void edit() { objects(TElementType::Column).first()->setLocked(true); }
    // Reads the file on disk, not the open project, so it tells whether an edit was really saved.
    // It fits edit(), which locks one column: two locked columns would give a sum of 2, and a
    // table without rows gives NULL, both of which count as no edit.
    static bool hasEdit(const QString& file)
    {
        return runSql(file, "SELECT sum(Locked) FROM ColumnEdo") == "1";
    }
    // Work folders of open projects lie directly in the user data folder, so an empty list after a
    // close or a refused open means that none was left behind.
    static QStringList workFolders()
    {
        return QDir(HXVAppInfo::gAppInfo()->userDataPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // Stores a project and then overwrites its version. The version is placed between single
    // quotes, so NULL cannot be written this way; the test that needs it runs its own statement.
    QString withVersion(const QString& version, const QString& name = "Project.TDR4")
    {
        runSql(small(name), "UPDATE VersionInfo SET ProductVersion = '" + version + "'");
        return path(name);
    }
};

TEST_F(LifecycleTest, CreateSaveCloseAndOpenFromTheRecentFiles)
{
    choose("New");
    EXPECT_EQ(service()->model()->floors().size(), 2);
    EXPECT_EQ(service()->project()->projectFile()->projectType(), 1);

    // The name comes without an extension, and the checks below expect .TDR4 to have been added.
    // The & has to survive as well: Qt takes it for a mnemonic mark in menu texts, and the file is
    // later opened from the menu of recent files.
    user.files = QStringList{path("新&工程")};
    choose("Save");
    EXPECT_TRUE(window().windowTitle().startsWith("新&工程"));
    // Reads the dictionary back out of the saved package, so the Chinese text has to come through
    // the write to disk unchanged.
    EXPECT_EQ(runSql(path("新&工程.TDR4"), "SELECT Description FROM ElementTypeDict WHERE ID = 25"), "柱");
    choose("Close");
    screenshot(&window(), "welcome");
    EXPECT_FALSE(service() || workbench().facade().plugin());
    EXPECT_THAT(workFolders(), IsEmpty());

    // The file just saved has to stand first in the list, and its menu action has to carry the
    // full path.
    window().findChild<QMenu*>("RecentFiles")->actions().first()->trigger();
    ASSERT_TRUE(service());
    EXPECT_EQ(service()->project()->filePath(), path("新&工程.TDR4"));
    // The whole round shows a single dialog: saving a project that has no file yet asks for a
    // name, while the recent list opens without asking.
    EXPECT_THAT(user.takeSeen(), ElementsAre("另存为"));
}

TEST_F(LifecycleTest, FileDialogsStartInTheFolderOfTheOpenProject)
{
    // Opened as from the command line, the link or the recent list: by no dialog.
    QDir(path("")).mkdir("elsewhere");
    const QString file = small("elsewhere/Project.TDR4");
    ASSERT_TRUE(projects()->openProject(file));

    for (const char* dialog : {"SaveAs", "Open"}) {
        // Cleared before each dialog, or a dialog that did not open would pass with the folder
        // left by the one before.
        user.lastFolder.clear();
        choose(dialog);
        // Compares folders rather than texts, so a trailing slash makes no difference.
        EXPECT_EQ(QDir(user.lastFolder), QDir(path("elsewhere"))) << dialog;
    }
    EXPECT_THAT(user.takeSeen(), ElementsAre("另存为", "打开工程"));
}

TEST_F(LifecycleTest, ChangesAreNotLostWithoutAsking)
{
    const QString first = small("First.TDR4");
    const QString second = small("Second.TDR4");
    projects()->openProject(first);
    edit();

    // The answers are used up in order: Cancel stops the closing of the window, the second Cancel
    // stops the first try to open Second, and Discard lets the next try through. The lock set in
    // First is thereby dropped, and its file must not show it.
    user.answers = {QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Discard};
    EXPECT_FALSE(window().close());
    EXPECT_FALSE(projects()->openProject(second));
    EXPECT_TRUE(projects()->openProject(second));
    EXPECT_FALSE(hasEdit(first));

    // The queue is empty by now, so the box about this edit gets its default answer.
    edit();
    EXPECT_TRUE(window().close());
    EXPECT_TRUE(hasEdit(second)) << "the default answer saves";
    // Two cancelled boxes, one discarded and one answered by default make four.
    EXPECT_EQ(user.takeSeen().size(), 4);
}

TEST_F(LifecycleTest, BroadcastsComeInOrderProjectAfterProject)
{
    const QString file = small();
    // Fetched before the receiver exists, so that whatever the start of the workbench broadcasts
    // stays out of the list.
    workbench();
    QList<int> types;
    // Tab changes are kept out, so that the exact sequences below depend on the steps of the
    // project and not on the page shown.
    const Receiver log([&](HXVBroadcastEvent* event) {
        if (event->type() != HXVBroadcastEventRibbonTabChanged::Type)
            types << event->type();
    });
    // The same file goes through several rounds because something left over from a closed project
    // would show as a changed sequence in a later one.
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(projects()->openProject(file));
        // std::exchange empties the list while reading it, so each check covers just what came
        // since the one before. The order counts, as ElementsAre compares position by position.
        EXPECT_THAT(std::exchange(types, {}), ElementsAre(11, 30, 9, 16, 10, 14, 18, 15, 17, 19, 31, 34));
        showPage("计算");
        // The project is unmodified, so this save reports false, while saveCurrentService() stores
        // it all the same. The list checked next spans both calls.
        EXPECT_FALSE(TDRServiceMgr::saveService(projects(), service(), {}, true)) << "nothing to save";
        EXPECT_TRUE(TDRServiceMgr::saveCurrentService(projects()));
        EXPECT_THAT(std::exchange(types, {}), ElementsAre(20, 20, 21, 22, 34));
        choose("Close");
        EXPECT_THAT(std::exchange(types, {}), ElementsAre(30, 25, 23, 24, 3, 31));
    }
}

TEST_F(LifecycleTest, EachRefusalSaysWhyAndLeavesTheFileAlone)
{
    // One way to spoil a package: the database to change, how to change it, the box an open by the
    // user shows, and the reason a silent check leaves in the options.
    struct Case
    {
        QString database;
        QString sql; ///< empty to put rubbish in the database's place
        QString message;
        QString silentReason;
    };
    // The last part, 1240, is one above the 1239 that an upgraded project carries, which is enough
    // to count as newer. The table is created if need be, because a side database may lack it.
    const QString newer = "CREATE TABLE IF NOT EXISTS VersionInfo (ProductVersion TEXT); INSERT INTO "
                          "VersionInfo (ProductVersion) VALUES ('TDR 1.0.1.1240')";
    const Case cases[] = {
        {"ProjectData.ZVS", "", "工程非法，打开失败", "工程文件格式非法"},
        {"ProjectData.ZVS", "DROP TABLE RBQProjSetting", "工程非法，打开失败", "文件不是16G"},
        {"ProjectData.ZVS", "UPDATE RBQProjSetting SET CalcRuleID = 2",
         "工程为验证版本建立的11G工程，打开失败", "文件不是16G"},
        {"ProjectData.ZVS", newer, "工程文件是新版本的工程，请升级软件。", "文件版本过高"},
        {"ProjectData.ZVS", "DROP TABLE VersionInfo", "工程文件格式非法", "工程文件格式非法"},
        {"TDRBarInfoData.ZVS", "", "打开翻样模块钢筋库失败", "钢筋数据额不合法"},
        {"TDRBarInfoData.ZVS", newer, "该工程为高版本工程,请用新版本打开", "钢筋数据额不合法"},
        {"TDRBarInfoData.ZVS", "DROP TABLE IF EXISTS MainBar; CREATE VIEW MainBar AS SELECT 1 AS Kind",
         "打开翻样模块钢筋库失败", "钢筋数据额不合法"},
        {"TDRProjectData.ZVS", "", "打开翻样模块工程库失败", "工程数据库不合法"},
        {"TDRProjectData.ZVS", newer, "该工程为高版本工程,请用新版本打开", "工程数据库不合法"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const QString file = small();
        if (c.sql.isEmpty()) {
            // SQL can change a database but cannot turn it into something that is none. So the
            // package is unpacked, the database is replaced by 4096 bytes of x, and the whole is
            // packed again.
            const auto unpacked = TDRProjectFileUtils::extractProjectFile(file, true, true, false, false);
            writeFile(unpacked->workFolder() + c.database, QByteArray(4096, 'x'));
            unpacked->addFile(c.database);
            expectSuccess(unpacked->repack(file));
        } else {
            runSql(file, c.sql, c.database);
        }
        // Taken after the damage was done, so the comparison shows whether the refused open wrote
        // anything into the package, such as part of an upgrade.
        const QByteArray before = contentsOf(file);

        EXPECT_FALSE(projects()->openProject(file));
        EXPECT_THAT(user.takeSeen(), ElementsAre(c.message));
        EXPECT_EQ(contentsOf(file), before);
        EXPECT_THAT(workFolders(), IsEmpty());

        // The same file now goes through the check that a plugin facade makes on a broadcast. In
        // silent mode the reason goes into an option instead of a box; a box shown here would turn
        // up in the next case's takeSeen().
        setSystemOption("SilentForAll", true);
        const auto unpacked = TDRProjectFileUtils::extractProjectFile(file, true, true, false, false);
        HXVBroadcastEventCheckFile check(unpacked.get());
        // The facade comes as a raw pointer that the caller has to delete; the temporary
        // unique_ptr does so at the end of the statement.
        std::unique_ptr<HXVUIPluginFacade>(getUIPluginFacade())->receive(&check);
        EXPECT_TRUE(check.cancel);
        EXPECT_EQ(systemOption("TDR4HalvrcLastErrorMsg").toString(), c.silentReason);
        // The next case expects a box again, which silent mode would suppress.
        setSystemOption("SilentForAll", false);
    }
}

TEST_F(LifecycleTest, AVersionThatCannotBeReadIsNotCalledTooNew)
{
    setSystemOption("SilentForAll", true);
    // These are SQL literals with their own quotes, which lets NULL stand among them. The others
    // are an empty text, one without numbers, one with a letter in place of a part, and one with
    // another prefix than TDR, whose high last part must not make it count as newer.
    for (const char* version : {"''", "NULL", "'garbage'", "'TDR 1.0.x.1239'", "'CVK 1.0.1.5058'"}) {
        SCOPED_TRACE(version);
        const QString file = small();
        runSql(file, QString("UPDATE VersionInfo SET ProductVersion = %1").arg(version));
        const auto unpacked = TDRProjectFileUtils::extractProjectFile(file, true, true, false, false);
        HXVBroadcastEventCheckFile check(unpacked.get());
        std::unique_ptr<HXVUIPluginFacade>(getUIPluginFacade())->receive(&check);
        EXPECT_TRUE(check.cancel);
        EXPECT_EQ(systemOption("TDR4HalvrcLastErrorMsg").toString(), "文件版本无法识别");
    }
}

TEST_F(LifecycleTest, AFileThatCannotBeTakenLeavesTheOpenProjectOpen)
{
    open(sample::gridBuilder(1, 1));
    // Holds the lock on Taken.TDR4 until the test ends, as a second workbench with that project
    // open would.
    const host::FileLock otherWorkbench(small("Taken.TDR4"));
    // Gives a path of exactly the wanted length. For 258 the folder is filled up with slashes to
    // 257 characters and an x is added; repeated slashes count as one, so the path names a missing
    // file x in the test's folder.
    const auto ofLength = [this](int length) { return path("").leftJustified(length - 1, '/') + 'x'; };

    // The last two cases mark the limit: a path of 258 characters still gets as far as the search
    // for the file, one of 259 is refused for its length.
    const std::pair<QString, QString> cases[] = {
        {path("Project.TDR4"), "已打开该工程！"},
        {path("Taken.TDR4"), "该文件正在使用！"},
        {ofLength(258), "文件不存在，请检查"},
        {ofLength(259), "工程文件路径名称超出最大文件合法长度，请重新确认"},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_FALSE(projects()->openProject(file));
        EXPECT_THAT(user.takeSeen(), ElementsAre(message));
        EXPECT_TRUE(service());
    }
}

TEST_F(LifecycleTest, NoOpenFailsWithoutAWord)
{
    writeFile(path("Text.TDR4"), "text");
    EXPECT_FALSE(projects()->openProject(path("Text.TDR4")));
    EXPECT_THAT(user.takeSeen(), ElementsAre("打开文件失败！"));
    // An open that fails in good order must leave no crash marker, hidden ones included, or the
    // next open could offer a recovery.
    EXPECT_THAT(QDir(host::CrashMarker::defaultFolder()).entryList(QDir::Files | QDir::Hidden), IsEmpty());

    const QString file = small();
    // Refuses the password and, while that open is still under way, tries to start another, which
    // has to be turned down.
    const Receiver doorkeeper([&](HXVBroadcastEvent* event) {
        if (auto* password = event->as<HXVBroadcastEventCheckPassword>()) {
            password->accepted = false;
            EXPECT_FALSE(TDRServiceMgr::openFile(projects(), path("Text.TDR4"), false, true))
                << "one open at a time";
        }
    });
    // The refusal comes from a receiver that shows no box, and openFile() adds none either.
    // openProject() notices this and shows the general message, so the user is not left without an
    // answer.
    EXPECT_FALSE(TDRServiceMgr::openFile(projects(), file, false, true));
    EXPECT_THAT(user.takeSeen(), IsEmpty());
    EXPECT_FALSE(projects()->openProject(file));
    EXPECT_THAT(user.takeSeen(), ElementsAre("无法打开工程：" + file));
}

TEST_F(LifecycleTest, TheVersionDecision)
{
    using Utils = TDRProjectFileUtils;
    struct Case
    {
        const char* version;
        bool silentForSwitch;
        QMessageBox::StandardButton answer;
        Utils::UpgradeResult result;
        int boxes;
    };
    const Case cases[] = {
        {"what", false, QMessageBox::Yes, Utils::MayBeOpened, 1},
        {"what", false, QMessageBox::No, Utils::Refused, 1},
        {"what", true, QMessageBox::Yes, Utils::Refused, 0},
        {"TDR 1.0.1.1238", false, QMessageBox::No, Utils::Refused, 1},
        {"TDR 1.0.1.1238", true, QMessageBox::No, Utils::MayBeOpened, 0},
        {"TDR 1.0.2.0", true, QMessageBox::No, Utils::NewerVersion, 0},
    };
    workbench();
    for (const Case& c : cases) {
        setSystemOption("SilentForSwitch", c.silentForSwitch);
        // Assigned anew in each round, which also drops the answer that a silent case before it
        // left unused.
        user.answers = {c.answer};
        const auto file = Utils::extractProjectFile(withVersion(c.version), true, false, true, false);
        EXPECT_EQ(Utils::upgradeProjectFile(file.get(), false, false, true, false), c.result) << c.version;
        EXPECT_EQ(user.takeSeen().size(), c.boxes) << c.version;
    }
}

TEST_F(LifecycleTest, AnUpgradeRunsOnlyOnceThereIsABackup)
{
    // The dot in the folder's name and the missing extension of Old belong together: a backup name
    // formed by cutting the whole path at its last dot would end up outside this folder.
    QDir(path("")).mkdir("v1.0?");
    const QString file = withVersion("TDR 1.0.1.1238", "v1.0?/Old");
    const QByteArray stored = contentsOf(file);
    workbench();
    {
        // Sends the backup to a folder that does not exist. Without a backup the open has to fail,
        // and the file must stay fit for the second try below, which runs once this receiver is
        // gone.
        const Receiver misdirects([&](HXVBroadcastEvent* event) {
            if (auto* request = event->as<HXVBroadcastEventRequireTempDB>())
                request->addinInfo["BackupProjectName"] = path("no/such/folder");
        });
        EXPECT_FALSE(projects()->openProject(file));
    }

    ASSERT_TRUE(projects()->openProject(file));
    // The backup is named after the project with a time in brackets, so the pattern fixes just the
    // century. Exactly one match also shows that the failed try left none.
    const QStringList backups = QDir(path("v1.0?")).entryList({"Old(20*)"});
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(contentsOf(path("v1.0?/" + backups.first())), stored);
    EXPECT_EQ(service()->project()->version(), "TDR 1.0.1.1239");
    EXPECT_EQ(objects(TElementType::Column).size(), 4);
    // The upgraded state counts as an unsaved change, so closing will ask about it.
    EXPECT_TRUE(service()->project()->isModified());

    setSystemOption("SilentForSwitch", true);
    for (const int length : {254, 255}) {
        // The sample name holds one x already, hence the + 1. If that sample path had 60
        // characters, a length of 254 would give 195 x, and 59 + 195 makes a backup path of 254.
        const int nameLength = length - path("x(yyyyMMddhhmmss)").size() + 1;
        const auto old = TDRProjectFileUtils::extractProjectFile(
            withVersion("TDR 1.0.1.1238", QString(nameLength, 'x')), true, false, false, false);
        // A backup path of 254 characters gives the result 0 and one of 255 the result 2, so the
        // limit lies between them.
        EXPECT_EQ(TDRProjectFileUtils::upgradeProjectFile(old.get(), false, false, false, false),
                  length == 254 ? 0 : 2);
    }
}

TEST_F(LifecycleTest, OlderSideDatabasesAndDelayedCalculationsAreTakenOver)
{
    const QString file = small();
    {
        const auto unpacked = TDRProjectFileUtils::extractProjectFile(file, true, true, false, false);
        // Mixes both kinds of line end. The entries must come out as a and b, without the carriage
        // return and without an empty third one after the last line break.
        writeFile(unpacked->workFolder() + "DelayCalcData", "a\r\nb\n");
        unpacked->addFile("DelayCalcData");
        expectSuccess(unpacked->repack(file));
    }
    // Makes the side database look old: no version table, and a settings table with a single
    // column. Its value 70 must survive when the rest is filled in.
    runSql(file,
           "DROP TABLE IF EXISTS VersionInfo; DROP TABLE IF EXISTS GeneralCalcSetting; CREATE TABLE "
           "GeneralCalcSetting (ConnectRange INT); INSERT INTO GeneralCalcSetting VALUES (70)",
           "TDRProjectData.ZVS");

    ASSERT_TRUE(projects()->openProject(file));
    EXPECT_EQ(GetTDRProjectExtra(service())->getGeneralCalcSettingManager()->connectRange(), 70);
    // No save stands between the open and this read of the package, so opening alone has to store
    // the converted databases.
    EXPECT_EQ(runSql(file, "SELECT ProductVersion FROM VersionInfo", "TDRProjectData.ZVS"), "TDR 1.0.1.1239");
    EXPECT_EQ(runSql(file, "SELECT Entry FROM DelayCalc"), "a\nb");
    EXPECT_FALSE(service()->project()->projectFile()->fileNames().contains("DelayCalcData"));
}

TEST_F(LifecycleTest, EditsComeBackAfterACrashUnlessTheUserDeclines)
{
    const QString file = small();
    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        // pause() waits until a signal comes, so this block cannot run on to an orderly close.
        // ready() reports first that the edit is complete.
        crashDuring([&](const auto& ready) {
            const auto crashing = openProject(file);
            crashing->model()->beginEdit();
            crashing->model()
                ->drawObjManager()
                ->query(kAnyFloor, TElementType::Column)
                .first()
                ->setLocked(true);
            crashing->model()->endEdit();
            ready();
            pause();
        });
        workbench();
        {
            // Lets the open fail because columns, which the project holds, are not allowed. The
            // crash data must outlast this, or the question below would not come on the next open.
            const Receiver refuses([](HXVBroadcastEvent* event) {
                if (auto* types = event->as<HXVBroadcastCheckEntTypeEnable>()) {
                    types->check = true;
                    types->project->elementTypeEnableMgr()->disabledTypes = {TElementType::Column};
                }
            });
            EXPECT_FALSE(projects()->openProject(file)) << "even the last refusal keeps the crash data";
            user.takeSeen();
        }

        // With Yes the lock returns and the window shows unsaved changes, since the file does not
        // have the lock; with No the project is as stored.
        user.answers = {answer};
        ASSERT_TRUE(projects()->openProject(file));
        EXPECT_THAT(user.takeSeen(), ElementsAre("该工程上次编辑时异常退出，是否恢复丢失的数据？"));
        EXPECT_EQ(objects(TElementType::Column).first()->isLocked(), answer == QMessageBox::Yes);
        EXPECT_EQ(window().isWindowModified(), answer == QMessageBox::Yes);
        // The recovered lock must not get into the file here: the second round uses the same file
        // and expects an unlocked column after No.
        TDRServiceMgr::closeCurrentService(projects());
        EXPECT_THAT(workFolders(), IsEmpty());
    }
}

TEST_F(LifecycleTest, WithoutAWorkFolderTheUserIsAskedForAPlaceUntilTheyGiveUp)
{
    const QString file = small();
    HXVSettings settings(R"(HKEY_CURRENT_USER\SOFTWARE\Merrowick\TDR\4\TempPath)");
    // The setting names a file where a folder is needed, so no work folder can be made beneath it.
    settings.setValue("path", file);

    // The last argument decides whether the user is asked: with false the open fails without a
    // word, with true one dialog appears and, with no folder queued, the open fails too.
    EXPECT_FALSE(TDRServiceMgr::openFile(projects(), file, false, false));
    EXPECT_THAT(user.takeSeen(), IsEmpty());
    EXPECT_FALSE(TDRServiceMgr::openFile(projects(), file, false, true));
    EXPECT_EQ(user.takeSeen().size(), 1);

    QDir(path("")).mkdir("Elsewhere");
    // Now a folder is ready for the dialog. The open goes on beneath it, and the choice is stored
    // with a trailing slash for later opens.
    user.files = QStringList{path("Elsewhere")};
    ASSERT_TRUE(projects()->openProject(file));
    EXPECT_TRUE(service()->project()->projectFile()->workFolder().startsWith(path("Elsewhere/TDR-Work/{")));
    EXPECT_EQ(settings.value("path").toString(), path("Elsewhere/"));
    // Empties the stored choice again, so that it does not outlast this test.
    settings.setValue("path", "");
}

TEST_F(LifecycleTest, AWorkFolderBehindALinkWhoseTargetIsGoneIsMadeAgainOrNamed)
{
    const QString file = small();
    // cleanPath() takes off a trailing slash, so the text can serve as the name of a link.
    const QString work = QDir::cleanPath(HXVAppInfo::gAppInfo()->userDataPath());
    HXVSettings settings(R"(HKEY_CURRENT_USER\SOFTWARE\Merrowick\TDR\4\TempPath)");
    // A link can be made only where nothing stands yet. A folder that was missing from the start
    // is fine as well, hence the second condition.
    ASSERT_TRUE(QDir(work).removeRecursively() || !QFileInfo::exists(work));
    // With the data folder inside the temporary folder, as where the user's home lies there.
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(QFileInfo(qEnvironmentVariable("XDG_DATA_HOME")).path()));
    // Also runs when an ASSERT leaves the test early. The link has to go before the folder is made
    // in its place; removing a link leaves its target alone.
    const auto restore = qScopeGuard([&] {
        qputenv("TMPDIR", temporary);
        QFile::remove(work);
        QDir().mkpath(work);
    });

    // As after a boot that emptied the folder that the link leads into.
    ASSERT_TRUE(QFile::link(path("emptied/Work"), work));
    // Neither the target nor the folder above it exists, and the open has to make both without
    // asking.
    ASSERT_TRUE(projects()->openProject(file));
    EXPECT_THAT(user.takeSeen(), IsEmpty());
    EXPECT_TRUE(QFileInfo(path("emptied/Work")).isDir());
    EXPECT_TRUE(service()->project()->projectFile()->workFolder().startsWith(work + '/'));
    TDRServiceMgr::closeCurrentService(projects());

    // Where it is not the user's to make, the link is named, and no other folder is asked for, nor stored.
    ASSERT_TRUE(QDir().mkpath(path("others")));
    // Giving a folder away takes root's rights, so the test stops here without them. As root may
    // write nearly anywhere, the refusal below cannot rest on a failed write alone.
    ASSERT_EQ(::chown(QFile::encodeName(path("others")), 65534, 65534), 0);
    QFile::remove(work);
    ASSERT_TRUE(QFile::link(path("others/Work"), work));
    // A folder lies ready for a dialog that must not come: if it were asked for, the open would
    // succeed and the test would fail.
    user.files = QStringList{path("")};
    EXPECT_FALSE(projects()->openProject(file));
    EXPECT_THAT(
        user.takeSeen(),
        ElementsAre(
            QStringLiteral("无法创建工作文件夹：链接 %1 所指的 %2 不存在").arg(work, path("others/Work"))));
    EXPECT_FALSE(QFileInfo::exists(path("others/Work")));
    EXPECT_EQ(settings.value("path").toString(), "");
}

TEST_F(LifecycleTest, AFailedSaveIsReportedAndKeepsTheProjectOpenAndModified)
{
    open(sample::gridBuilder(1, 2));
    edit();
    // Stays in place to the end of the test, so no failing save below may announce itself as
    // completed.
    const Receiver noCompletion(
        [](HXVBroadcastEvent* event) { EXPECT_FALSE(event->as<HXVBroadcastEventAfterSave>()); });
    {
        // Writes run out of space as long as this object lives. Both the close, which tries to
        // save the edit, and the direct save fail, hence two boxes.
        const FullDisk disk(1000);
        choose("Close");
        EXPECT_FALSE(TDRProjectUtils::save(service()->project()));
        EXPECT_EQ(user.takeSeen().filter("保存工程失败").size(), 2);
    }
    EXPECT_FALSE(projects()->saveProject(service(), path("no/such.TDR4")));
    EXPECT_FALSE(projects()->saveProject(service(), "cloud://tower"));
    EXPECT_THAT(user.takeSeen(), ElementsAre("无效的路径", "当前工程未能成功保存至云端，请另存至本地"));
    // Asks for 2 to the power of 60 bytes, over a million terabytes, which no test machine has
    // free.
    EXPECT_FALSE(TDRServiceMgr::checkDiskSpace(path(""), qint64(1) << 60));
    EXPECT_TRUE(user.takeSeen().value(0).endsWith(" 空间不足，无法保存工程！"));

    // Saving to another place may end a project's tie to the cloud, but a save that failed must
    // not.
    service()->project()->setCloudInfo({{}, "cloud://tower"});
    EXPECT_FALSE(TDRServiceMgr::saveService(projects(), service(), "\\\\server/share/x.TDR4", true));
    EXPECT_TRUE(user.takeSeen().value(0).endsWith(" 没有写权限！"));
    EXPECT_TRUE(service()->project()->isCloudProject());
    EXPECT_TRUE(service()->project()->isModified());
}

TEST_F(LifecycleTest, WorkFilesThatCannotBeWrittenAreToldOnceAndCaughtUpByTheNextWrite)
{
    open(sample::gridBuilder(1, 3));
    settle();
    const auto columns = objects(TElementType::Column);
    // Settles after each lock, so that every edit leads to its own write of the work files. The
    // ranges used below do not overlap, because locking a locked column again would change
    // nothing.
    const auto lockOneByOne = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            columns[i]->setLocked(true);
            settle();
        }
    };
    // Opens the work file a second time by its name and compares the contents with the database in
    // use, so it sees what has reached the disk.
    const auto workFileIsUpToDate = [&] {
        const vtx::CDatabase* database = service()->project()->database();
        return dump(*vtx::CDatabase::Open(database->FileName())) == dump(*database);
    };
    ASSERT_TRUE(workFileIsUpToDate());

    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silent" : "with boxes");
        setSystemOption("SilentForAll", silent);
        // The counter runs on through the rounds, so the difference is what counts. It also counts
        // notices that silent mode keeps from showing as boxes.
        const int notices = HXVMessageBox::noticeCount();
        {
            const FullDisk disk(1000);
            // Two edits, and so two failed writes, must give one notice: columns 0 and 1 in the
            // first round, 3 and 4 in the silent one.
            lockOneByOne(silent ? 3 : 0, silent ? 5 : 2);
            EXPECT_FALSE(workFileIsUpToDate());
        }
        EXPECT_EQ(HXVMessageBox::noticeCount() - notices, 1);
        EXPECT_EQ(user.takeSeen().filter("可能是磁盘已满").size(), silent ? 0 : 1);
        EXPECT_TRUE(service()->project()->isModified());

        // With space again, the write for one more column, 2 or 5, has to bring along the two
        // edits missed before, and without a further notice.
        lockOneByOne(silent ? 5 : 2, silent ? 6 : 3);
        EXPECT_TRUE(workFileIsUpToDate());
        EXPECT_EQ(HXVMessageBox::noticeCount() - notices, 1);
    }
}

TEST_F(LifecycleTest, ASaveKeepsBackupsAndOnlyRealFilesBecomeRecent)
{
    open(sample::gridBuilder(1, 2));
    QDir(path("")).mkdir("Backups");
    // Both names carry a time in 2001, far beyond the 7 days set below. Just the one of Copy may
    // go when Copy is saved; the other belongs to a different project.
    for (const char* name : {"Copy(20010101000000).TDR4", "Other(20010101000000).TDR4"})
        writeFile(path("Backups/") + name, "old");
    setSystemOption("BackupFilePath", path("Backups"));
    setSystemOption("BackupFileDays", 7);

    EXPECT_TRUE(projects()->saveProject(service(), path("Copy.TDR4")));
    // The list is sorted by name, so the new backup of Copy comes before Other. Its time is not
    // known beforehand, hence the wildcard.
    const QStringList backups = QDir(path("Backups")).entryList(QDir::Files);
    ASSERT_THAT(backups, ElementsAre(testing::_, "Other(20010101000000).TDR4"));
    EXPECT_EQ(contentsOf(path("Backups/" + backups.first())), contentsOf(path("Copy.TDR4")));

    // Neither a file with another extension nor an export may push Copy.TDR4 from the top of the
    // recent files.
    EXPECT_TRUE(projects()->saveProject(service(), path("Scratch.tmp")));
    EXPECT_TRUE(TDRProjectUtils::exportTo(service()->project(), path("Export.TDR4"), false));
    EXPECT_EQ(HXVSystemOptionsMgr::recentFiles().value(0), path("Copy.TDR4"));
}

TEST_F(LifecycleTest, SeveralProjectsAndUnlicensedElementTypes)
{
    open();
    // The receiver below holds this by reference, so changing it in the course of the test changes
    // what the licence allows.
    int disabledType = TElementType::SumpPit;
    const Receiver licence([&](HXVBroadcastEvent* event) {
        if (auto* open = event->as<HXVBroadcastEventMDIOpenFile>())
            open->openMode = HXVBroadcastEventMDIOpenFile::KeepOpen;
        if (auto* types = event->as<HXVBroadcastCheckEntTypeEnable>()) {
            types->check = true;
            types->project->elementTypeEnableMgr()->disabledTypes = {disabledType};
        }
    });
    ASSERT_TRUE(projects()->openProject(small("Second.TDR4")));
    EXPECT_EQ(projects()->services().size(), 2u);

    // Third is a grid with columns, so it is refused while the two open projects stay.
    disabledType = TElementType::Column;
    EXPECT_FALSE(projects()->openProject(small("Third.TDR4")));
    // Third itself may open now, but the second box names Project, which was open already: the
    // check covers more than the file being opened.
    disabledType = TElementType::ShearWall;
    EXPECT_TRUE(projects()->openProject(path("Third.TDR4")));
    EXPECT_THAT(user.takeSeen(), ElementsAre("工程“Third”含有未授权的构件类型：柱",
                                             "工程“Project”含有未授权的构件类型：剪力墙"));

    choose("Close");
    EXPECT_EQ(service()->project()->name(), "Second");
    EXPECT_TRUE(GetTDRProjectExtra(service()));
}

TEST_F(LifecycleTest, InSilentModeNoBoxAppearsAndTheDefaultIsTaken)
{
    setSystemOption("SilentForAll", true);
    open(sample::gridBuilder(1, 2));
    edit();
    // The version is far too new, so the open is refused, but the question about the edited
    // project comes first. Its default answer saves, which is why the lock is in the file although
    // the open failed.
    EXPECT_FALSE(projects()->openProject(withVersion("TDR 9.0.0.0", "Newer.TDR4")));
    EXPECT_THAT(user.takeSeen(), IsEmpty());
    EXPECT_TRUE(hasEdit(path("Project.TDR4")));
}

} // namespace
