/*
 * Runs project packages through opening, saving, crash recovery and sweeping on a real file
 * system, and judges the outcome by what is left on disk. The crash tests follow one path:
 * writeProject makes a package, crashDuring runs code in a process that is killed at a chosen
 * point, and the test then reopens the file, with or without recovery. A marker file ties a
 * package to its work folder, so several helpers read or rewrite markers directly. Work folders,
 * markers and settings are shared between tests, so a test that alters them has to put them back.
 * Cases about another user need root.
 */
#include "Host/model/Project.h"
#include "Host/store/Archive.h"
#include "Host/store/CrashMarker.h"
#include "Host/store/Files.h"
#include "Host/store/Records.h"
#include "Host/store/SystemDatabases.h"
#include "host/HXVCore.h"
#include "support/Support.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <csignal>
#include <future>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

using ProjectFileTest = FolderTest;

// The order of this list counts as much as its contents: crashAfterAnEdit() locks element 0 in one
// process, and recoversTheEdit() looks at element 0 in another after a reopen. Asking for any
// floor means that an index runs across floors, not within one.
QList<IHXVElementDrawObj*> columnsOf(const IHXVService& service)
{
    return service.model()->drawObjManager()->query(kAnyFloor, TElementType::Column);
}

// Gives names, not paths, and leaves out dot files because QDir::Hidden is not asked for. A folder
// that does not exist gives an empty list, so "no work folders" and "no folder for them" look the
// same to a test.
QStringList workFolders()
{
    return QDir(HXVAppInfo::gAppInfo()->userDataPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// cleanPath() drops the trailing slash. Callers add their own '/', and makesWorkFolder() compares
// this with QFileInfo::path(), which has no slash at its end either.
QString workFolder()
{
    return QDir::cleanPath(HXVAppInfo::gAppInfo()->userDataPath());
}

// The pattern is anchored at both ends, so a marker's name with ".opening" after it, or a ".tdr-"
// temporary, is not a marker. expectOnlyCrashDataLeft() depends on that to report such files as
// strays.
bool isMarkerName(const QString& name)
{
    static const QRegularExpression marker("^[0-9a-f]{40}$");
    return marker.match(name).hasMatch();
}

/// The system calls that a test stops a process at: making a work folder, and putting a marker in place.
bool makesWorkFolder(const QString& path)
{
    // Compares the parent, so that a folder made directly in the work folder root matches and one
    // made deeper does not: "Work/{id}" passes, "Work/{id}/d" has "Work/{id}" as its parent and
    // fails. A path with a slash at its end would be its own parent here and would not match.
    return QFileInfo(path).path() == workFolder();
}
bool placesMarker(const QString& path)
{
    // Both halves are needed. The folder alone would also match a rename of some other file in
    // there, and the name alone would match a file of 40 hex digits elsewhere.
    return QFileInfo(path).path() == QDir::cleanPath(host::CrashMarker::defaultFolder())
           && isMarkerName(QFileInfo(path).fileName());
}

/// The lock file that stands for the flock of a file where flock cannot lock.
QString lockFileBeside(const QString& file)
{
    // Must give, byte for byte, the name that the program looks for, since the tests plant lock
    // files here. The hash covers the file name without its folder, because the lock lies in that
    // same folder: "/a/Project.TDR4" gives "/a/.tdr-", 16 hex digits and "-lock". The leading dot
    // hides it from listings that do not ask for hidden files.
    const QFileInfo info(file);
    const QByteArray name = QFile::encodeName(info.fileName());
    return info.path() + "/.tdr-" + QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(16)
           + "-lock";
}

/// What a lock file says: the process, its host, its program, and the machine and the boot it ran in.
QByteArray lockOf(qint64 process, const QByteArray& host, const QByteArray& program,
                  const QByteArray& machine = QSysInfo::machineUniqueId(),
                  const QByteArray& boot = QSysInfo::bootUniqueId())
{
    // Five lines in a fixed order, each with its line break. Process 42 on host h running p gives
    // "42", "h", "p", the machine and the boot. The defaults describe this machine in its present
    // boot, so a test passes other values just for the part that it wants to differ.
    return QByteArray::number(process) + '\n' + host + '\n' + program + '\n' + machine + '\n' + boot + '\n';
}

/// A process number that nobody has now.
qint64 goneProcess()
{
    const pid_t child = fork();
    // The child leaves through _exit(), not exit(), so that it neither runs the exit handlers that
    // it shares with the test program nor writes out buffered output a second time.
    if (child == 0)
        _exit(0);
    // Reaping the child is what makes its number free. Until then it is a zombie, and a look for
    // that process would still find it.
    waitpid(child, nullptr, 0);
    return child;
}

/// What the folder holds by those patterns, but for what it held before.
QStringList entriesBut(const QDir& folder, const QStringList& patterns, const QStringList& before)
{
    // Hidden entries are asked for because the temporaries that tests look for start with a dot.
    // Taking away the names in before lets a test count what its own steps added, whatever earlier
    // tests left in a shared folder.
    QStringList entries = folder.entryList(patterns, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : before)
        entries.removeAll(name);
    return entries;
}

/// Kills a process that has the file open, so that its work folder becomes crash data.
void crash(const QString& file)
{
    crashDuring([&](const auto& ready) {
        // The service has to be alive when pause() is reached. Were it destroyed first, the
        // project would be closed and its work folder removed in the ordinary way, and there would
        // be no crash data.
        const auto service = openProject(file);
        ready();
        pause();
    });
}

/// Kills a process that has the file open and has locked its first column, an edit that only recovery can
/// bring back.
void crashAfterAnEdit(const QString& file)
{
    crashDuring([&](const auto& ready) {
        const auto service = openProject(file);
        columnsOf(*service)[0]->setLocked(true);
        // setLocked() leaves its write to the event loop. Without this turn of the loop the edit
        // would be in memory alone, and the kill would take it away.
        QCoreApplication::processEvents();
        ready();
        pause();
    });
}

/// The folder that the marker of the file names.
QString crashDataOf(const QString& file)
{
    // A marker holds two lines, and the second is the work folder with a slash at its end, so
    // callers may append a file name directly. value(1) gives an empty string, not a failure, if
    // there is no second line.
    return QString::fromUtf8(contentsOf(host::CrashMarker(file).path()).split('\n').value(1));
}

// False means either that the open failed or that it worked without the edit. The service is
// destroyed on return and the project is not saved, so the package stays as it was, and the crash
// data are used up: a second call needs a new crash.
bool recoversTheEdit(const QString& file)
{
    const auto service = openProject(file, true);
    return service && columnsOf(*service)[0]->isLocked();
}

/// Hands the file or folder to another user, as only root can; the tests run as root.
void giveAway(const QString& path)
{
    // A failed ASSERT here ends this helper, not the test that called it; the test goes on with
    // the failure recorded. chown() follows links, so for a link it is the target that changes
    // hands.
    ASSERT_EQ(::chown(QFile::encodeName(path), 65534, 65534), 0) << path;
}

/// The folder that the user chose for work folders, for as long as this lives.
class ChosenFolder
{
public:
    // The path is stored with a slash at its end. The checks in this class are EXPECTs because an
    // ASSERT contains a return with a value type that a constructor cannot give.
    explicit ChosenFolder(const QString& folder)
    {
        EXPECT_TRUE(QDir().mkpath(folder));
        m_settings.setValue("path", folder + '/');
    }
    // The setting is kept in the settings store, not in this object, so it would reach later tests
    // if it were not written again here. An instance must therefore outlive every step of a test
    // that relies on the chosen folder.
    ~ChosenFolder() { m_settings.setValue("path", ""); }

private:
    HXVSettings m_settings{R"(HKEY_CURRENT_USER\SOFTWARE\Merrowick\TDR\4\TempPath)"};
};

/// What an open and close leaves: in "Work" the crash data that markers name, and beside the markers no file
/// (the markers lie in the data folder, with "Work" and "AppData").
/// Writes the bytes as the file and unpacks that into the folder, made anew and empty.
HXVResult unpackAnew(const QByteArray& bytes, const QString& file, const QString& folder)
{
    writeFile(file, bytes);
    // The folder is emptied before the unpacking, so that whatever a caller finds in it came from
    // this package and not from the case before. The list of names is dropped; tests that need it
    // call unpackArchive() themselves.
    QDir(folder).removeRecursively();
    EXPECT_TRUE(QDir().mkpath(folder));
    QStringList names;
    return host::unpackArchive(file, folder, names);
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// Builds two lists and compares them: folder names that markers give, and folders that lie in the
// work folder root. They must be equal, so a folder without a marker fails, and so does one that
// two markers name, since it is listed twice on one side. Files beside the markers that are not
// markers fail as well, hidden ones included.
void expectOnlyCrashDataLeft()
{
    const QDir markers(host::CrashMarker::defaultFolder());
    QStringList named;
    QStringList others;
    for (const QString& name : markers.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isMarkerName(name)) {
            others << name;
            continue;
        }
        // Reduces the folder in the marker to its last part, so "/tmp/x/Work/{id}/" becomes
        // "{id}". The comparison then does not depend on the path by which the marker reaches that
        // folder.
        const QString folder = QDir(contentsOf(markers.filePath(name)).split('\n').value(1)).dirName();
        // A marker whose folder is gone is passed over. It holds no crash data, so it is no
        // failure that it still lies there.
        if (QFileInfo::exists(workFolder() + '/' + folder))
            named << folder;
    }
    // Markers are listed in the order of their own names, which says nothing about the order of
    // the folders, so both lists are sorted before they are compared.
    named.sort();
    QStringList left = workFolders();
    left.sort();
    EXPECT_EQ(left, named);
    EXPECT_THAT(others, IsEmpty());
}

// Checks the package from outside the program: unzip tests the archive, and SQL reads the database
// in it. Three floors with a grid of 20 by 20 columns give 3 * 400 = 1200 rows. A bad number and a
// missing target folder must both end the tool with exit code 1.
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
    // The value mixes a character outside ASCII with both kinds of quotes, which would break a
    // statement built by plain pasting. The next line sets an empty string, to see that it comes
    // back the same way in the dump.
    columns[0]->properties()->setString(u"CodeNumberPre", "柱'\"", Notify);
    columns[1]->properties()->setString(u"CodeNumberPre", "", Notify);
    columns[2]->record().masterRecord(u"ShapeID").setScript(u"WorldPoly", "Outline()");
    service->project()->database()->GetTable(u"Element")->AddField("Remark", vtx::FieldType::Text);
    // Adds a record and erases it again, so that its number is used but appears in no row. After
    // the reopen a new record must get a higher number; taking the largest one in the table and
    // adding one would hand out this number twice.
    const HXVDBRecord newest = service->project()->database()->GetTable(u"Region")->NewRecord();
    newest.add();
    newest.erase();
    const qint64 usedId = newest.id();
    host::addRecord(*service->project()->projectFile()->sideDatabase("Side.ZVS")->AddTable("Notes"),
                    {{u"ID", 7}});
    // The dump is taken before the save and compared after the reopen, so it covers each of the
    // edits above that lies in the main database. The side database is checked by itself at the
    // end.
    const QStringList saved = dump(*service->project()->database());

    expectSuccess(service->project()->save(path("Other.TDR4"), false, {}, {}));
    // Saving under another name moves the hold: the old file must be free for others at once, and
    // the new one must be held while the project is still open.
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

// Feeds the program a database that somebody edited by hand: ids beyond 32 bits, a row whose
// element does not exist, a new column, a table whose name contains SQL, a trigger, and a missing
// table. The trigger is created after the script's own inserts, so the script does not set it off.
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
    // A grid of 2 by 2 gives 4 columns. The script adds two rows, 5000000000 with a real element
    // and 9001 with one that does not exist, so 5 are shown while the table holds 6.
    ASSERT_EQ(columns.size(), 5) << "the row without an element is passed over";
    EXPECT_EQ(columns.first()->properties()->stringValue(u"CodeNumber"), "12");
    EXPECT_EQ(columns.last()->id(), 5000000000);
    EXPECT_THAT(columns.last()->shape()->outline(), IsEmpty());

    columns.last()->properties()->setString(u"Remark", "mine", Notify);
    const HXVDBRecord foreign =
        service->project()->database()->GetTable(u"a\"; DROP TABLE Floor; --")->GetPropRecord();
    // The value goes from 1.5 to 3.0 through a field and a table whose names contain quotes. If
    // such a name were pasted unquoted into a statement, it would drop the Floor table, which the
    // query below counts.
    foreign.setDouble(u"b\"c", foreign.getDouble(u"b\"c") * 2);
    service->project()->update();
    expectSuccess(HXVProjectUtils::save(service->project()));

    // The expected output, piece by piece: 6 rows, so the one that was passed over is kept on
    // saving; 3.0 from the foreign table; 1 floor, so nothing was dropped; and 4 beams, so the
    // trigger did not delete them.
    EXPECT_EQ(
        runSql(file,
               R"(SELECT max(Remark), count(*) FROM ColumnEdo; SELECT "b""c" FROM "a""; DROP TABLE Floor; --";
                              SELECT count(*) FROM Floor; SELECT count(*) FROM BeamEdo)"),
        "mine|6\n3.0\n1\n4");
}

TEST_F(ProjectFileTest, DamagedFilesAreRefusedAndLeaveNothingBehind)
{
    // writeProject() has to run before the next line, since it is what brings the template
    // ProjectData.ZVS into being. The cases below need that template as a sound database to put
    // beside a bad entry.
    const QByteArray good = contentsOf(writeProject(sample::gridBuilder(1, 2)));
    const QByteArray database = contentsOf(HXVAppInfo::gAppInfo()->appDataPath() + "ProjectData.ZVS");
    const auto zipped = [this](const std::vector<ZipEntry>& entries) {
        writeZip(path("scratch.zip"), entries);
        return contentsOf(path("scratch.zip"));
    };
    // Puts a valid database beside the bad entry, so that a refusal must come from the entry and
    // not from a missing database.
    const auto besideDatabase = [&](const ZipEntry& entry) {
        return zipped({{"ProjectData.ZVS", database}, entry});
    };
    // The declared size of 70000 bytes becomes 7.
    const QByteArray understated =
        besideDatabase({"x", QByteArray(70000, 'x')})
            .replace(QByteArray::fromHex("70110100"), QByteArray::fromHex("07000000"));

    // The last case depends on how a zip stores sizes, low byte first: 70000 is 0x00011170, hence
    // the bytes 70 11 01 00. replace() changes each place where they occur.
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
    // A refusal has to undo its own work folder as well. That check also catches "../x" and the
    // form with backslashes: from a folder in the work folder root they would land in that root
    // and show up in workFolders(). The absolute name would land at path("x"), which is looked at
    // after the loop.
    for (const auto& [name, bytes] : cases) {
        writeFile(path("Bad.TDR4"), bytes);
        EXPECT_FALSE(openProject(path("Bad.TDR4"))) << name;
        EXPECT_THAT(workFolders(), IsEmpty()) << name;
    }
    EXPECT_FALSE(fileExists(path("x")));
}

TEST_F(ProjectFileTest, ABombIsRefusedBeforeAnythingIsUnpacked)
{
    const QByteArray database = contentsOf(HXVAppInfo::gAppInfo()->appDataPath() + "ProjectData.ZVS");
    // Two names for one small database: no bound on sizes refuses that.
    RawZip twice;
    // The alias gives one stored entry a second name, so the package stays small and unpacks to a
    // modest size. It is the overlap itself that has to be noticed.
    twice.addAlias("TDRProjectData.ZVS", twice.add("ProjectData.ZVS", database));
    // A thousand entries of their own, each of which inflates to 1 MiB.
    RawZip many;
    many.add("ProjectData.ZVS", database);
    // A mebibyte of zeros packs to very little. A thousand of them make about 1000 MiB from a
    // small file, with no overlap, so here the total size has to give it away.
    const QByteArray mebibyte(1 << 20, 0);
    for (int i = 0; i < 1000; ++i)
        many.add(QByteArray::number(i) + ".ZVS", mebibyte);

    const std::pair<QByteArray, QString> bombs[] = {
        {overlappingBomb(), "压缩包中的文件相互重叠"},
        {twice.bytes(), "压缩包中的文件相互重叠"},
        {many.bytes(), "解压后的大小远超任何工程"},
    };
    // Calls unpackArchive() directly to see the reason, and opens the file as well to see that a
    // project open refuses it too. An empty name list and an empty folder show that the decision
    // fell before the first entry was written.
    for (const auto& [bomb, why] : bombs) {
        SCOPED_TRACE(why);
        writeFile(path("Bomb.TDR4"), bomb);
        QDir(path("into")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(path("into")));
        QStringList names;
        const HXVResult unpacked = host::unpackArchive(path("Bomb.TDR4"), path("into"), names);
        EXPECT_EQ(unpacked.reason(), path("Bomb.TDR4") + ": " + why);
        EXPECT_THAT(names, IsEmpty());
        EXPECT_THAT(QDir(path("into")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), IsEmpty());
        EXPECT_FALSE(openProject(path("Bomb.TDR4")));
    }

    // Small files may pack better than any project.
    RawZip small;
    // The counterpart: 8 MiB of zeros also shrink to almost nothing, yet this package must open. A
    // rule on the packing ratio alone would refuse it.
    small.add("ProjectData.ZVS", database);
    small.add("Zeros.ZVS", QByteArray(8 << 20, 0));
    writeFile(path("Small.TDR4"), small.bytes());
    EXPECT_TRUE(openProject(path("Small.TDR4")));
}

TEST_F(ProjectFileTest, APackageOfManyEntriesOrDeepFoldersIsRefusedAtOnce)
{
    writeProject(sample::gridBuilder(1, 1)); // which builds the template
    const QByteArray database = contentsOf(HXVAppInfo::gAppInfo()->appDataPath() + "ProjectData.ZVS");
    const auto withDatabase = [&](const std::function<void(RawZip&)>& fill) {
        RawZip zip;
        zip.add("ProjectData.ZVS", database);
        fill(zip);
        return zip.bytes();
    };
    const QByteArray empty;
    const QByteArray oneByte("x");
    // Fifteen folders and a file make 16 parts, which must open at the end of this test. One more
    // "d/" in front makes 17, which must be refused.
    const QByteArray deepest = QByteArray("d/").repeated(15) + "x";

    const std::pair<QByteArray, QString> cases[] = {
        {withDatabase([&](RawZip& zip) {
             // Each name has 2000 times "d/" and so is more than 4000 bytes long. Sixty of them
             // would ask for 120000 levels of folders if they were unpacked, while the message
             // expected is about the length of the name.
             for (int i = 0; i < 60; ++i)
                 zip.add(QByteArray("d/").repeated(2000) + QByteArray::number(i), empty);
         }),
         "压缩包中的文件名过长"},
        {withDatabase([&](RawZip& zip) { zip.add("d/" + deepest, empty); }), "压缩包中的文件夹层次过深"},
        {withDatabase([&](RawZip& zip) {
             for (int i = 0; i < 70000; ++i)
                 zip.add(QByteArray::number(i), oneByte);
         }),
         "压缩包中的文件过多"},
    };
    for (const auto& [package, why] : cases) {
        SCOPED_TRACE(why);
        EXPECT_EQ(unpackAnew(package, path("Many.TDR4"), path("into")).reason(),
                  path("Many.TDR4") + ": " + why);
        EXPECT_THAT(entriesOf(path("into")), IsEmpty());
    }

    writeFile(path("Deep.TDR4"), withDatabase([&](RawZip& zip) { zip.add(deepest, oneByte); }));
    const auto project = openProject(path("Deep.TDR4"));
    ASSERT_TRUE(project);
    // One project is open, so the first work folder is its own. Reading the byte back through all
    // 15 folders shows that the deepest permitted entry was really written, not just accepted.
    EXPECT_EQ(contentsOf(workFolder() + '/' + workFolders().value(0) + '/' + deepest), oneByte);
}

// Checks the two limits of a disk separately, blocks and files, by giving one just too little or
// just enough while the other is plentiful. The room needed is the reserve, the database in whole
// blocks, and a block and a file for each small file or folder.
TEST_F(ProjectFileTest, AnOpenLeavesTheDiskItsReserveOfBlocksAndOfFiles)
{
    writeProject(sample::gridBuilder(1, 1)); // which builds the template
    const QByteArray database = contentsOf(HXVAppInfo::gAppInfo()->appDataPath() + "ProjectData.ZVS");
    constexpr quint64 kBlock = 4096, kReserve = quint64(128) << 20, kFileReserve = 4096;
    // Rounds up to whole blocks: 5000 bytes take (5000 + 4095) / 4096 = 2. The reserve of 128 MiB
    // is an exact 32768 blocks, so kReserve / kBlock loses nothing.
    const quint64 databaseBlocks = (quint64(database.size()) + kBlock - 1) / kBlock;
    const auto package = [&](int entries, const QByteArray& folder, const QByteArray& contents = "x") {
        RawZip zip;
        zip.add("ProjectData.ZVS", database);
        for (int i = 0; i < entries; ++i)
            zip.add(QByteArray::number(i) + '/' + folder + "x", contents);
        return zip.bytes();
    };
    // Each of the 300 entries takes a file and a folder: 600 blocks and files.
    const QByteArray files = package(300, "");
    // An empty file takes a block all the same.
    const QByteArray emptyFiles = package(300, "", "");
    // Each of these takes ten folders of its own more.
    const QByteArray folders = package(300, QByteArray("f/").repeated(10));

    // A disk and the package to unpack on it. The free space is given in blocks and multiplied by
    // kBlock when the disk is set up; freeFiles is a plain count.
    struct Case
    {
        const char* what;
        QByteArray package;
        quint64 freeBlocks, freeFiles;
        bool opens;
    };
    const quint64 plenty = 1 << 20;
    // The pairs sit on either side of the limit. 300 entries need 600 blocks beside the database,
    // so 599 must fail and 601 must do. With files the database itself takes one more, 601 in all,
    // so 600 must fail and 602 must do. The deep package needs 300 * 12 = 3600 blocks and gets
    // 1000.
    const Case cases[] = {
        {"the database and the reserve", package(0, ""), kReserve / kBlock + databaseBlocks, plenty, true},
        {"a block less", package(0, ""), kReserve / kBlock + databaseBlocks - 1, plenty, false},
        {"less than the database", package(0, ""), databaseBlocks / 2, plenty, false},
        {"blocks of small files", files, kReserve / kBlock + databaseBlocks + 599, plenty, false},
        {"room for small files", files, kReserve / kBlock + databaseBlocks + 601, plenty, true},
        {"blocks of empty files", emptyFiles, kReserve / kBlock + databaseBlocks + 599, plenty, false},
        {"room for empty files", emptyFiles, kReserve / kBlock + databaseBlocks + 601, plenty, true},
        {"blocks of folders", folders, kReserve / kBlock + databaseBlocks + 1000, plenty, false},
        {"files of small files", files, plenty, kFileReserve + 600, false},
        {"room for the files", files, plenty, kFileReserve + 602, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        HXVResult unpacked;
        {
            // The small disk lasts just for the unpacking. The checks that follow, and the writing
            // of the next package, run with the real free space again.
            const SmallDisk disk(test.freeBlocks * kBlock, test.freeFiles);
            unpacked = unpackAnew(test.package, path("Small.TDR4"), path("into"));
        }
        if (test.opens) {
            expectSuccess(unpacked);
        } else {
            EXPECT_EQ(unpacked.reason(), path("Small.TDR4") + ": 磁盘空间不足");
            EXPECT_THAT(entriesOf(path("into")), IsEmpty());
        }
    }
}

// Writes the same kind of package in its Zip64 form. The names must come back in the order in
// which the entries were added, since ElementsAre compares the order too.
TEST_F(ProjectFileTest, AZip64PackageOpens)
{
    writeProject(sample::gridBuilder(1, 1)); // which builds the template
    const QByteArray database = contentsOf(HXVAppInfo::gAppInfo()->appDataPath() + "ProjectData.ZVS");
    RawZip zip;
    zip.add("ProjectData.ZVS", database);
    zip.add("Notes.txt", "notes");
    writeFile(path("Zip64.TDR4"), zip.bytes(true));
    QDir().mkpath(path("into"));
    QStringList names;
    expectSuccess(host::unpackArchive(path("Zip64.TDR4"), path("into"), names));
    EXPECT_THAT(names, ElementsAre("ProjectData.ZVS", "Notes.txt"));
    EXPECT_EQ(contentsOf(path("into/ProjectData.ZVS")), database);
    EXPECT_TRUE(openProject(path("Zip64.TDR4")));
}

TEST_F(ProjectFileTest, AnEntryThatHoldsMoreThanItClaimsIsStoppedAByteAfterIt)
{
    // The declared size of 1000003 bytes becomes 7.
    writeZip(path("scratch.zip"), {{"x", QByteArray(1000003, 'x')}});
    // 1000003 is 0x000F4243, stored low byte first as 43 42 0f 00. After the change the entry
    // claims 7 bytes while its data still inflate to the full length, so the unpacker has to stop
    // by its own count.
    writeFile(path("Liar.TDR4"),
              contentsOf(path("scratch.zip"))
                  .replace(QByteArray::fromHex("43420f00"), QByteArray::fromHex("07000000")));
    QDir().mkpath(path("into"));
    QStringList names;
    HXVResult unpacked;
    {
        // Writing on would fail past a few blocks, with another reason.
        const FullDisk disk(16 << 10);
        unpacked = host::unpackArchive(path("Liar.TDR4"), path("into"), names);
    }
    EXPECT_EQ(unpacked.reason(), "x: 大小与记录不符");
    // At most the 7 bytes that were claimed may have reached the file, whether or not the file is
    // still there: size() is 0 for one that does not exist.
    EXPECT_LE(QFileInfo(path("into/x")).size(), 7);
}

// Damage in a side database must not stop the project from opening, but must not be passed on
// either. The unpacking succeeds and the main database is there, the damaged one presents itself
// without tables, and repack() then fails without leaving a file, so that no package is written
// with that database emptied.
TEST_F(ProjectFileTest, EachDatabaseOfAPackageIsCheckedAsItIsAttached)
{
    writeWithDamagedFreeList(writeProject(sample::buildShowcase), "TDRProjectData.ZVS", path("Damaged.TDR4"));

    auto file = createProjectFile(path("work"), true);
    expectSuccess(file->unpack(path("Damaged.TDR4"), true));
    ASSERT_TRUE(file->projectDatabase());
    EXPECT_EQ(file->sideDatabase("TDRProjectData.ZVS")->TableCount(), 0);
    EXPECT_FALSE(file->repack(path("Saved.TDR4")));
    EXPECT_FALSE(fileExists(path("Saved.TDR4")));
}

TEST_F(ProjectFileTest, APackageThatCannotBeUnpackedSaysWhy)
{
    const auto zipped = [this](const std::vector<ZipEntry>& entries) {
        writeZip(path("scratch.zip"), entries);
        return contentsOf(path("scratch.zip"));
    };
    // Ten bytes that do not deflate are stored as they are; their entry then claims twelve.
    const QByteArray stored = zipped({{"x", "0123456789"}});
    // In a zip header the packed size is followed directly by the full size, 4 bytes each. For ten
    // stored bytes that is 0a000000 twice, and this pattern finds the pair in the local header and
    // in the directory alike.
    const QByteArray overstated = QByteArray(stored).replace(QByteArray::fromHex("0a0000000a000000"),
                                                             QByteArray::fromHex("0c0000000c000000"));
    // Shows that the pattern was found. If the zip kept its sizes in another way, replace() would
    // change nothing and the cases below would test an intact package.
    ASSERT_NE(overstated, stored);
    // Only the central directory claims twelve.
    QByteArray overstatedInDirectory = stored;
    // The directory follows the entries in a zip, so the last occurrence is the one in it. The
    // local header keeps saying ten, and the two then contradict each other.
    overstatedInDirectory.replace(stored.lastIndexOf(QByteArray::fromHex("0a0000000a000000")), 8,
                                  QByteArray::fromHex("0c0000000c000000"));

    // Covers both orders of a name that is a file and a folder, the file first and the folder
    // first, since each fails at a different moment. "x" and "./x" differ as text but name one
    // file, so comparing the raw names would miss the second.
    const std::pair<QByteArray, QString> cases[] = {
        {zipped({{"x", "a file"}, {"x/y", "and a file in it"}}), "x: 在压缩包中既是文件又是文件夹"},
        {zipped({{"a/b/x", "a file"}, {"a/b", "and a file in its place"}}),
         "a/b: 在压缩包中既是文件又是文件夹"},
        {zipped({{".", "the folder itself"}}), ".: 不是文件名"},
        {zipped({{"x", "twice"}, {"./x", "over"}}), "x: 在压缩包中出现两次"},
        {overstated, "x: 数据已损坏"},
        {overstatedInDirectory, "x: 数据已损坏"},
        {QByteArray(stored).replace(QByteArray::fromHex("0a0000000a000000"),
                                    QByteArray::fromHex("5a0000005a000000")),
         "x: 数据已损坏"},
    };
    for (const auto& [package, why] : cases) {
        SCOPED_TRACE(why);
        EXPECT_EQ(unpackAnew(package, path("Bad.TDR4"), path("into")).reason(), why);
    }

    // The second entry's flags and method, in its local header and in the directory.
    const auto withMethod = [&](char flags, char method) {
        // The entry to be spoiled is the second one. A refusal that came while unpacking would
        // already have written "a"; the empty folder expected below shows that it comes earlier.
        QByteArray bytes = zipped({{"a", "first"}, {"x", "0123456789"}});
        // The flags lie 6 bytes into a local header and 8 bytes into a directory record, and the
        // method follows 2 bytes later in both. lastIndexOf() picks the last record of each kind,
        // which is the one of "x". Bit 0 of the flags marks an encrypted entry.
        for (const auto& [signature, at] : {std::pair("PK\3\4", 6), std::pair("PK\1\2", 8)}) {
            const int header = bytes.lastIndexOf(signature);
            bytes[header + at] = char(bytes[header + at] | flags);
            bytes[header + at + 2] = method;
            bytes[header + at + 3] = 0;
        }
        return bytes;
    };
    const std::pair<QByteArray, QString> unreadable[] = {
        {withMethod(1, 0), "x: 已加密"},
        {withMethod(0, 97), "x: 压缩方式不受支持"},
    };
    for (const auto& [package, why] : unreadable) {
        SCOPED_TRACE(why);
        EXPECT_EQ(unpackAnew(package, path("Bad.TDR4"), path("into")).reason(), why);
        EXPECT_THAT(entriesOf(path("into")), IsEmpty());
    }
}

TEST_F(ProjectFileTest, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    const QString file = writeProject(sample::gridBuilder(1, 3));
    const QByteArray before = contentsOf(file);
    // Has to stay alive to the end of the test. It is what holds Taken.TDR4, so that saving onto
    // that file fails.
    const auto other = openProject(writeProject(sample::gridBuilder(1, 1), "Taken.TDR4"));
    auto service = openProject(file);
    IHXVProject& project = *service->project();
    // A failed save has four duties, and this checks them together: it gives a reason, does not
    // run the completion, leaves the project modified, and leaves it at its old path. A project
    // that counted as saved would lose the edit at the next close.
    const auto failsToSave = [&](const QString& target) {
        const HXVResult result = project.save(target, false, [] { ADD_FAILURE() << "completion ran"; }, {});
        return !result && !result.reason().isEmpty() && project.isModified() && project.filePath() == file;
    };

    columnsOf(*service)[0]->setLocked(true);
    {
        const FullDisk disk(1000);
        EXPECT_TRUE(failsToSave(file)) << "the work files cannot be written";
    }
    // Writes the pending edit to the work files while there is room. The next full disk then meets
    // a save whose work files are up to date, so the failure moves on to writing the package;
    // without this line both blocks would test the same step.
    expectSuccess(project.database()->Flush());
    {
        const FullDisk disk(1000);
        EXPECT_TRUE(failsToSave(file)) << "the package cannot be written";
    }
    EXPECT_TRUE(failsToSave(path("no/such/folder.TDR4")));
    EXPECT_TRUE(failsToSave(path("Taken.TDR4")));
    EXPECT_EQ(contentsOf(file), before);
    // The listing includes hidden files, so a temporary left by one of the four failed saves would
    // show up here.
    EXPECT_THAT(QDir(path("")).entryList(QDir::Files | QDir::Hidden),
                ElementsAre("Project.TDR4", "Taken.TDR4"));

    expectSuccess(HXVProjectUtils::save(&project));
    EXPECT_EQ(runSql(file, "SELECT sum(Locked) FROM ColumnEdo"), "1");
}

// The child edits without end and is killed 40 ms after it has finished three rounds, so most
// likely in the middle of one. A round is one ScopedEdit over two databases: it sets SortType in
// each of the 16 columns and adds one note. Recovery must bring back whole rounds.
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
                // Reached at the start of round 4, when the ScopedEdit of round 3 has gone out of
                // scope. That is why the parent may count on three finished rounds.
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
    // Each round added one note, so their number is the number of rounds that survived. The
    // columns must all hold that same number; a lower one in some column would mean that half a
    // round came back, or that the two databases got out of step.
    const int rounds =
        service->project()->projectFile()->sideDatabase("Side.ZVS")->GetTable(u"Notes")->RecordCount();
    EXPECT_GE(rounds, kFinished);
    for (IHXVElementDrawObj* column : columnsOf(*service))
        EXPECT_EQ(column->properties()->intValue(u"SortType"), rounds);
    // The recovered state exists in the work folder and not in the package, so the project has to
    // count as modified or the user would close it without being asked to save.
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
            // Edits are made and answered while nothing can be written. The disk has room again
            // when this block ends, before the wait below begins.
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

    // Changes the package after the crash. Crash data belong to the contents that they were made
    // from, so they must no longer be offered, and the next plain open removes them.
    runSql(file, "DELETE FROM BeamEdo");
    EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
    openProject(file);
    EXPECT_THAT(workFolders(), IsEmpty());
}

// The lock on the file and the state of the work folder are two different questions. Once the file
// has been rewritten, a second open is let in, but the first workbench is still alive, so its
// folder must not be offered as crash data, nor removed by that open; the save at the end shows
// that it still works.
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
    // The delays spread the kill over different steps of the save, since the child saves again and
    // again from the moment it is ready. Whichever step it hits, the package has to be whole, old
    // or new: one floor of 6 by 6 gives 36 columns.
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

TEST_F(ProjectFileTest, AnOpenClearsWhatKilledOpensLeftButNoCrashData)
{
    const QString file = writeProject(sample::gridBuilder(1, 4));
    const QString other = writeProject(sample::gridBuilder(1, 4), "Other.TDR4");
    for (const QString& project : {file, other}) {
        crashDuring([&](const auto& ready) {
            const auto service = openProject(project);
            ready();
            pause();
        });
        // The process dies as soon as it writes past 4096 bytes after limit(), so in the middle of
        // copying the crash data into a new folder. That leaves the crash data themselves and half
        // a copy of them.
        killedWhenWritingPast(4096, [&](const auto& limit) {
            limit();
            openProject(project, true); // dies while it copies the crash data
        });
    }
    // Traced through: the first file leaves its crash data and half a copy; the plain open of the
    // second clears that half copy; the second then leaves the same two. So 2 + 2 - 1 = 3.
    ASSERT_EQ(workFolders().size(), 3) << "each open has cleared what the one before left";

    auto service = openProject(file, true);
    ASSERT_TRUE(service);
    // One folder belongs to the project that is open now, the other to the crash data of the
    // second file. The half copy is gone, and so are the crash data that were just recovered.
    EXPECT_EQ(workFolders().size(), 2) << "the other file's crash data stay";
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
            // Puts the work files in order before the limit applies, so that the write that kills
            // the process is the one of the new package. What it leaves is then a temporary beside
            // the project.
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
        // Of the temporaries that belong to file, this one goes to another user and must survive
        // for that reason, while those of the other project must survive because they are not this
        // file's.
        if (!othersOwn.contains(name) && ::chown(QFile::encodeName(path(name)), 65534, 65534) == 0)
            kept << name;
    }
    dieWhileSaving(file);
    // One of the other project, one that was given away, and one fresh leftover. The open below
    // may take just the last.
    ASSERT_EQ(temporaries().size(), 3);

    ASSERT_TRUE(openProject(file));
    kept.sort();
    EXPECT_EQ(temporaries(), kept);
}

TEST_F(ProjectFileTest, OnlyWorkFoldersOfThisUserAreRecoveredFromOrRemoved)
{
    const QString work = workFolder() + '/';
    QStringList linksInWork;
    // The links lie in the shared work folder root, where workFolders() would list them, so they
    // go even if an ASSERT ends the test early.
    const auto removeLinks = qScopeGuard([&] {
        for (const QString& link : linksInWork)
            QFile::remove(link);
    });
    // Each case moves real crash data out of "Work" and names that folder so.
    const std::pair<const char*, std::function<QString(const QString&, int)>> cases[] = {
        {"outside", [](const QString& outside, int) { return outside; }},
        {"through ..",
         [&](const QString& outside, int) { return work + QDir(work).relativeFilePath(outside); }},
        {"through a linked folder",
         [&](const QString& outside, int round) {
             const QString link = path(QStringLiteral("link%1").arg(round));
             EXPECT_TRUE(QFile::link(QFileInfo(outside).path(), link));
             return link + '/' + QFileInfo(outside).fileName();
         }},
        {"a link in Work",
         [&](const QString& outside, int) {
             const QString link = work + QUuid::createUuid().toString();
             EXPECT_TRUE(QFile::link(outside, link));
             linksInWork << link;
             return link;
         }},
    };
    // Three ways in which a folder can be named. A fitting marker keeps its first line, so nothing
    // but the place speaks against the folder; a stale one does not match the file, so its folder
    // would be due for removal; an opening note is a file beside the marker that holds a folder
    // and nothing else.
    enum Naming { FittingMarker, StaleMarker, OpeningNote };
    int round = 0;
    for (const auto& [what, named] : cases) {
        for (const Naming naming : {FittingMarker, StaleMarker, OpeningNote}) {
            SCOPED_TRACE(testing::Message() << what << ", naming " << naming);
            const QString file =
                writeProject(sample::gridBuilder(1, 2), QStringLiteral("P%1.TDR4").arg(++round));
            crash(file);
            const QString marker = host::CrashMarker(file).path();
            const QList<QByteArray> lines = contentsOf(marker).split('\n');
            ASSERT_EQ(lines.size(), 2);
            const QString crashed = QString::fromUtf8(lines[1]);
            // The moved folder keeps the name that the program gave it. A check of the name alone
            // would therefore pass, and the place has to decide.
            const QString outside = path(QStringLiteral("out%1/").arg(round)) + QDir(crashed).dirName();
            ASSERT_TRUE(QDir().mkpath(QFileInfo(outside).path()) && QDir().rename(crashed, outside));
            const QByteArray name = (named(outside, round) + '/').toUtf8();
            if (naming == OpeningNote)
                writeFile(marker + ".opening", name);
            else
                writeFile(marker, (naming == FittingMarker ? lines[0] : "stale") + '\n' + name);

            EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
            auto service = openProject(file, true);
            ASSERT_TRUE(service);
            EXPECT_FALSE(service->project()->isModified()) << "nothing was recovered";
            service.reset();
            // The folder must be neither recovered from nor removed. The database is the witness,
            // as a sweep that took the path at its word would have deleted it.
            EXPECT_TRUE(fileExists(outside + "/ProjectData.ZVS"));
        }
    }
}

TEST_F(ProjectFileTest, TheCrashDataOfAFileAreClearedByNoOtherFile)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    const QString other = writeProject(sample::gridBuilder(1, 2), "Other.TDR4");
    crash(other);
    const QString othersData =
        QString::fromUtf8(contentsOf(host::CrashMarker(other).path()).split('\n').value(1));
    // Points the leftovers of one file at the crash data of another, once through a note and once
    // through a stale marker. Opening the first file must not clear them, because the marker of
    // their own file still names them.
    for (const bool byNote : {false, true}) {
        crash(file);
        const QString marker = host::CrashMarker(file).path();
        if (byNote)
            writeFile(marker + ".opening", othersData.toUtf8());
        else
            writeFile(marker, "stale\n" + othersData.toUtf8());
        EXPECT_TRUE(openProject(file, true));
        EXPECT_TRUE(checkFileInterrupt(other, host::CrashMarker::defaultFolder())) << byNote;
    }
    EXPECT_TRUE(openProject(other, true));
    expectOnlyCrashDataLeft();
    EXPECT_FALSE(checkFileInterrupt(other, host::CrashMarker::defaultFolder()));
}

TEST_F(ProjectFileTest, CrashDataInTheFolderThatTheUserChoseForWorkFoldersAreStillRecovered)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    // Made as under the common umask 002, where each user has a group of his own.
    ASSERT_TRUE(QDir().mkpath(path("Chosen")));
    QFile::setPermissions(path("Chosen"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                              | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                              | QFile::ReadOther | QFile::ExeOther);
    HXVSettings settings(R"(HKEY_CURRENT_USER\SOFTWARE\Merrowick\TDR\4\TempPath)");
    settings.setValue("path", path("Chosen/"));
    const auto forget = qScopeGuard([&] { settings.setValue("path", ""); });
    const auto crashInChosenFolder = [&] {
        crashDuring([&](const auto& ready) {
            // Builds the project by hand instead of through openProject(), because the work folder
            // has to lie under the chosen root. The order is that of any open: make the project
            // file, unpack, then hand it over to the project, after which the local pointer must
            // not be used.
            auto projectFile =
                createProjectFile(host::chosenWorkFolderRoot() + '/' + QUuid::createUuid().toString(), true);
            ASSERT_TRUE(projectFile->unpack(file, true));
            HXVService service(createProject(std::move(projectFile)));
            columnsOf(service)[0]->setLocked(true);
            QCoreApplication::processEvents();
            ready();
            pause();
        });
    };

    crashInChosenFolder();
    ASSERT_TRUE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
    // The service is a temporary and is destroyed at the end of this statement. The crash data are
    // gone by then, so the second crash starts afresh.
    EXPECT_TRUE(columnsOf(*openProject(file, true))[0]->isLocked());

    // Where anybody may write, others could swap what the folder holds between the check and the removal.
    crashInChosenFolder();
    // The permission changes after the crash and nothing else does. The very same kind of crash
    // data that was accepted above must now be refused, because of who may write into the folder.
    QFile::setPermissions(path("Chosen"), QFile::permissions(path("Chosen")) | QFile::WriteOther);
    EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
}

TEST_F(ProjectFileTest, RecoveryTakesNothingThroughALinkInTheCrashData)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    crash(file);
    const QString crashed =
        QString::fromUtf8(contentsOf(host::CrashMarker(file).path()).split('\n').value(1));
    writeFile(path("Outside.txt"), "not the project's");
    // The folder from the marker ends with a slash, so the name can be appended directly. Recovery
    // must leave the link out both from the list of the project's files and from the new work
    // folder; following it would pack a foreign file into the project at the next save.
    ASSERT_TRUE(QFile::link(path("Outside.txt"), crashed + "Linked.txt"));

    auto service = openProject(file, true);
    ASSERT_TRUE(service);
    EXPECT_FALSE(service->project()->projectFile()->fileNames().contains("Linked.txt"));
    EXPECT_FALSE(QFileInfo::exists(service->project()->projectFile()->workFolder() + "Linked.txt"));
    service.reset();

    // Crash data whose database is a link are none: the file opens as it is.
    crash(file);
    const QString database =
        QString::fromUtf8(contentsOf(host::CrashMarker(file).path()).split('\n').value(1))
        + "ProjectData.ZVS";
    // Moves the real database out and puts a link at its name. Its contents are still sound, so it
    // is the link alone that makes these crash data count as none.
    ASSERT_TRUE(QFile::rename(database, path("Outside.ZVS")) && QFile::link(path("Outside.ZVS"), database));
    EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
    EXPECT_TRUE(openProject(file, true));
}

// Holds three things against a sweep that resemble leftovers: a folder whose name merely starts
// like a work folder's, the folder of a new project that no marker names, and the temporary of a
// marker that a live process is just writing.
TEST_F(ProjectFileTest, ASweepLeavesWhatIsNoLeftover)
{
    const QString file = writeProject(sample::gridBuilder(1, 1));
    const QString next = writeProject(sample::gridBuilder(1, 1), "Next.TDR4");
    // A folder of the user's that only begins like a work folder's name.
    const QString copy = HXVAppInfo::gAppInfo()->userDataPath() + QUuid::createUuid().toString() + " copy";
    ASSERT_TRUE(QDir().mkpath(copy));
    const auto removeCopy = qScopeGuard([&] { QDir(copy).removeRecursively(); });
    writeFile(copy + "/ProjectData.ZVS", "the user's");
    // A new project that has not been edited yet, whose folder is no marker's.
    const auto fresh = host::Project::createEmpty();
    ASSERT_TRUE(fresh);
    const QString freshFolder = fresh->projectFile()->workFolder();
    // A marker on its way into place.
    const QString markers = QDir::cleanPath(host::CrashMarker::defaultFolder());
    const auto temporaries = [&] { return QDir(markers).entryList({".tdr-*"}, QDir::Files | QDir::Hidden); };
    // The child stops just before it renames the marker into place and stays alive while the last
    // lambda runs in the test. In that window the temporary exists and belongs to somebody, so the
    // open of the other project must leave it.
    crashDuring(
        [&](const auto& ready) {
            atSystemCall(
                SystemCall::Rename, Moment::Before,
                [&](const QString& target) { return QFileInfo(target).path() == markers; },
                [&] {
                    ready();
                    pause();
                });
            openProject(file);
        },
        0,
        [&] {
            ASSERT_EQ(temporaries().size(), 1);
            EXPECT_TRUE(openProject(next));
            EXPECT_EQ(temporaries().size(), 1) << "the marker that is being written";
        });
    EXPECT_EQ(contentsOf(copy + "/ProjectData.ZVS"), "the user's");
    EXPECT_TRUE(fileExists(freshFolder + "ProjectData.ZVS"));
}

TEST_F(ProjectFileTest, AnOpenClearsWhatAKillAtAnyStepOfAnotherLeft)
{
    const QString file = writeProject(sample::gridBuilder(1, 4));
    const QString next = writeProject(sample::gridBuilder(1, 1), "Next.TDR4");
    // One moment in the course of an open at which the process is killed. The moment says whether
    // the system call itself has taken place, and recovering whether there were crash data to
    // begin with.
    struct Case
    {
        const char* step;
        SystemCall call;
        Moment moment;
        bool (*accepts)(const QString&);
        bool recovering;
    };
    const Case cases[] = {
        {"the work folder has just been made", SystemCall::MakeFolder, Moment::After, makesWorkFolder, false},
        {"the marker is about to be put in place", SystemCall::Rename, Moment::Before, placesMarker, false},
        {"the marker names the recovered folder", SystemCall::Rename, Moment::After, placesMarker, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Gives the third case crash data to recover from. The kill then falls right after the
        // marker has been switched to the recovered folder, when the old folder may still be there
        // too; one of them has to go and the other must still be recoverable.
        if (c.recovering)
            crash(file);
        crashDuring([&](const auto& ready) {
            atSystemCall(c.call, c.moment, c.accepts, [&] {
                ready();
                pause();
            });
            openProject(file, c.recovering);
        });
        EXPECT_TRUE(openProject(next));
        expectOnlyCrashDataLeft();
        // A kill during a plain open loses nothing, as there was no edit yet, so nothing is
        // offered. A kill during a recovery must leave the crash data on offer.
        EXPECT_EQ(checkFileInterrupt(file, host::CrashMarker::defaultFolder()), c.recovering);

        EXPECT_TRUE(openProject(file, true));
        expectOnlyCrashDataLeft();
        EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
    }
}

TEST_F(ProjectFileTest, AFolderThatAnotherOpenHasJustMadeIsNoLeftover)
{
    const QString file = writeProject(sample::gridBuilder(1, 1));
    const QString next = writeProject(sample::gridBuilder(1, 1), "Next.TDR4");
    const QStringList before = workFolders();
    // The folder exists, but the process was stopped directly after making it, before anything
    // further could show that it is in use. While that process lives the folder has to stay; after
    // its death the same open of the other project must remove it.
    crashDuring(
        [&](const auto& ready) {
            atSystemCall(SystemCall::MakeFolder, Moment::After, makesWorkFolder, [&] {
                ready();
                pause();
            });
            openProject(file);
        },
        0,
        [&] {
            EXPECT_TRUE(openProject(next));
            EXPECT_EQ(workFolders().size(), before.size() + 1) << "the folder of the open that is under way";
        });
    EXPECT_TRUE(openProject(next));
    EXPECT_EQ(workFolders(), before);
}

/// TDR_KILL_SEED and TDR_KILL_ROUNDS choose other moments, or more of them.
TEST_F(ProjectFileTest, NoOpenWaitsForTheSweepOfAnotherWorkbench)
{
    // A sweep stuck in a long removal must not hold up another open. The child stops before its
    // first removal inside the leftover and keeps whatever it holds, while the test opens another
    // project and gives that 20 seconds.
    const QString file = writeProject(sample::gridBuilder(1, 2));
    const QString next = writeProject(sample::gridBuilder(1, 1), "Next.TDR4");
    // A leftover, and a workbench that stops in the middle of removing it, as in a long removal of a large
    // one.
    const QString leftover = workFolder() + '/' + QUuid::createUuid().toString();
    ASSERT_TRUE(QDir().mkpath(leftover));
    writeFile(leftover + "/ProjectData.ZVS", "left");
    // Declared outside crashDuring() because the destructor of a future from std::async waits for
    // its task. If the open did hang on the child, a future local to the lambda would block there
    // with the child still alive; here it can finish once the child has been killed.
    std::future<bool> opening;
    crashDuring(
        [&](const auto& ready) {
            atSystemCall(
                SystemCall::Remove, Moment::Before,
                [&](const QString& removed) { return removed.startsWith(leftover + '/'); },
                [&] {
                    ready();
                    pause();
                });
            openProject(file);
        },
        0,
        [&] {
            opening = std::async(std::launch::async, [&] { return openProject(next) != nullptr; });
            EXPECT_EQ(opening.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        });
    EXPECT_TRUE(opening.get());
}

TEST_F(ProjectFileTest, KillsAtRandomMomentsOfOpensAndSavesLeaveNothingBehindTheNextOpen)
{
    // A variable that is not set reads as 0, so a plain run draws the same sequence each time and
    // a failure can be repeated.
    QRandomGenerator random(quint32(qEnvironmentVariableIntValue("TDR_KILL_SEED")));
    // The variable can raise the number of rounds but not lower it: 5 still gives 12, and 200
    // gives 200.
    const int rounds = std::max(qEnvironmentVariableIntValue("TDR_KILL_ROUNDS"), 12);
    const QString file = writeProject(sample::gridBuilder(2, 6));
    const QString next = writeProject(sample::gridBuilder(1, 1), "Next.TDR4");
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const bool recovering = random.bounded(2) == 1;
        crashDuring(
            [&](const auto& ready) {
                // Ready comes before the first open, so that the kill, 0 to 119 ms later, can fall
                // into the open, the edit, the save or the close. Each turn of the loop closes the
                // project again when its service goes out of scope.
                ready();
                for (int edit = 0;; ++edit) {
                    const auto service = openProject(file, recovering);
                    columnsOf(*service)[0]->properties()->setInt(u"SortType", edit, Notify);
                    std::ignore = HXVProjectUtils::save(service->project());
                }
            },
            int(random.bounded(120)));

        // The open of an unrelated project comes first and must already clear what the kill left,
        // except for crash data. Only then is the file itself recovered, after which there must be
        // nothing on offer.
        EXPECT_TRUE(openProject(next));
        expectOnlyCrashDataLeft();
        EXPECT_TRUE(openProject(file, true));
        expectOnlyCrashDataLeft();
        EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
    }
}

TEST_F(ProjectFileTest, LooseWritesReachTheWorkFolderFromTheEventLoop)
{
    const auto service = openProject(writeProject(sample::gridBuilder(1, 1)));
    // Opens the database file a second time, so it sees what is on disk and not what the project
    // holds in memory. The grid of 1 by 1 has a single column, so the one record read here is the
    // one that is edited.
    const auto isLockedOnDisk = [&] {
        return vtx::CDatabase::Open(service->project()->database()->FileName())
            ->GetTable(u"ColumnEdo")
            ->GetPropRecord()
            .getBool(u"Locked");
    };

    columnsOf(*service)[0]->setLocked(true);
    // Shows that the write is really put off. Without this check the test would also pass if each
    // edit were written at once.
    EXPECT_FALSE(isLockedOnDisk());
    QCoreApplication::processEvents();
    EXPECT_TRUE(isLockedOnDisk());
}

TEST_F(ProjectFileTest, FoldersUnderTheSharedTemporaryPathAreTheUsersOwn)
{
    // Two folders are made in one call, and the permissions are read from the upper one, so the
    // rule has to hold for the parents too and not just for the last folder.
    ASSERT_TRUE(forceDirectories(path("a/b")));
    EXPECT_FALSE(QFile::permissions(path("a")) & (QFile::ReadOther | QFile::ReadGroup));

    ASSERT_TRUE(QFile::link(path("a"), path("link")));
    // The link leads to a folder of the same user, and it is refused all the same. The check of
    // "a/c" makes sure that the refusal came before the folder was made and not after.
    EXPECT_FALSE(forceDirectories(path("link/c")));
    EXPECT_FALSE(QFileInfo::exists(path("a/c")));
}

TEST_F(ProjectFileTest, AFileWhoseNameTheProgramChoseReplacesALinkAtThatName)
{
    writeFile(path("Outside.txt"), "the user's");
    ASSERT_TRUE(QFile::link(path("Outside.txt"), path("Chosen.json")));
    ASSERT_TRUE(QFile::link(path("Outside.txt"), path("Given.json")));

    // The two modes side by side. With Replace the link itself gives way to a new file and its
    // target keeps its contents; by default the write goes through the link, which stays a link. A
    // folder at the name is left alone in the first mode as well, and the write fails.
    EXPECT_TRUE(host::writeFileSafely(path("Chosen.json"), "ours", host::LinkAtName::Replace));
    EXPECT_EQ(contentsOf(path("Outside.txt")), "the user's");
    EXPECT_FALSE(QFileInfo(path("Chosen.json")).isSymLink());
    EXPECT_EQ(contentsOf(path("Chosen.json")), "ours");

    // A path that somebody gave names the file that its link names.
    EXPECT_TRUE(host::writeFileSafely(path("Given.json"), "theirs"));
    EXPECT_TRUE(QFileInfo(path("Given.json")).isSymLink());
    EXPECT_EQ(contentsOf(path("Outside.txt")), "theirs");

    ASSERT_TRUE(QDir().mkpath(path("Folder.json")));
    EXPECT_FALSE(host::writeFileSafely(path("Folder.json"), "ours", host::LinkAtName::Replace));
}

TEST_F(ProjectFileTest, CrashDataAreOfferedAfterARebootEmptiesTheTemporaryFolderAndUnderAnotherOne)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    const QString other = writeProject(sample::gridBuilder(1, 2), "Other.TDR4");
    const QByteArray temporary = qgetenv("TMPDIR");
    // TMPDIR applies to the whole process, and children inherit it, so it must be put back however
    // the test ends.
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", temporary); });

    // As a boot empties /tmp.
    crashAfterAnEdit(file);
    // Empties the temporary folder except for the branch that holds this test's own files. Both
    // sides of the comparison end in '/', so an entry "ab" is not mistaken for the parent of a
    // path in "abc".
    for (const QString& name :
         QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (!(QDir(path("")).absolutePath() + '/').startsWith(QDir::tempPath() + '/' + name + '/'))
            QDir(QDir::tempPath() + '/' + name).removeRecursively();
    EXPECT_TRUE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
    EXPECT_TRUE(recoversTheEdit(file));

    // A workbench of the same user with another temporary folder sweeps, and leaves the crash data.
    ASSERT_TRUE(QDir().mkpath(path("a")) && QDir().mkpath(path("b")));
    qputenv("TMPDIR", QFile::encodeName(path("a")));
    crashAfterAnEdit(file);
    // The crash happened under folder a. The open under b runs a sweep that knows nothing of a,
    // and back under a the edit must still be there, so crash data may depend on the temporary
    // folder neither for being found nor for being kept.
    qputenv("TMPDIR", QFile::encodeName(path("b")));
    EXPECT_TRUE(openProject(other));
    qputenv("TMPDIR", QFile::encodeName(path("a")));
    EXPECT_TRUE(recoversTheEdit(file));
    expectOnlyCrashDataLeft();
}

TEST_F(ProjectFileTest, WhereFlockCannotLockALockFileKeepsAProjectToOneWorkbench)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    // From here to the end of the test flock() cannot lock, in the children too, so that holding a
    // file depends on the lock file alone.
    const test::NoLocks noLocks;
    // What a killed open left before it could lock its work folder.
    crashDuring([&](const auto& ready) {
        atSystemCall(SystemCall::MakeFolder, Moment::After, makesWorkFolder, [&] {
            ready();
            pause();
        });
        openProject(file);
    });
    const QStringList left = workFolders();
    ASSERT_EQ(left.size(), 1);

    crashDuring(
        [&](const auto& ready) {
            const auto service = openProject(file);
            columnsOf(*service)[0]->setLocked(true);
            QCoreApplication::processEvents();
            ready();
            pause();
        },
        0,
        [&] {
            // Asked while the other workbench is alive and stopped. The same questions get the
            // opposite answers after its death, with the lock file still lying there, so it is the
            // life of the process that decides and not the presence of the file.
            EXPECT_TRUE(fileIsOpened(file));
            EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()))
                << "a live workbench's work is no crash data";
            EXPECT_FALSE(openProject(file)) << "a second workbench on the file";
        });
    EXPECT_FALSE(fileIsOpened(file)) << "once the workbench that held it is gone";
    EXPECT_TRUE(recoversTheEdit(file));
    EXPECT_FALSE(workFolders().contains(left.first())) << "swept";

    {
        const auto service = openProject(file);
        ASSERT_TRUE(service);
        columnsOf(*service)[1]->setLocked(true);
        expectSuccess(HXVProjectUtils::save(service->project()));
    }
    // The sum is 1 and not 2: the lock on column 0 was recovered but not saved, so the package
    // holds just the lock on column 1 from the last block.
    EXPECT_EQ(runSql(file, "SELECT sum(Locked) FROM ColumnEdo"), "1");
    expectOnlyCrashDataLeft();
    EXPECT_THAT(QDir(path("")).entryList(QDir::Hidden | QDir::Files), ElementsAre("Project.TDR4"))
        << "the project's lock file goes with the workbench";
}

TEST_F(ProjectFileTest, WhereFlockCannotLockALockFileIsStaleOnlyOnceItsProcessIsGoneFromThisMachine)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    const QString next = writeProject(sample::gridBuilder(1, 1), "Next.TDR4");
    // A live workbench whose program file has been replaced since, as by an update or a rebuild.
    ASSERT_TRUE(QFile::copy("/bin/sleep", path("tdr-workbench")));
    QProcess live;
    live.start(path("tdr-workbench"), {"60"});
    ASSERT_TRUE(live.waitForStarted());
    const auto stop = qScopeGuard([&] {
        live.kill();
        live.waitForFinished();
    });
    // The program goes on running with its file removed. Whether the process is the one in the
    // lock file must therefore be told without that file being at its path.
    ASSERT_TRUE(QFile::remove(path("tdr-workbench")));
    const qint64 gone = goneProcess();
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    // With an empty machine id the lock files made by default would not tell this machine from
    // others, and the cases below would lose their meaning.
    ASSERT_FALSE(QSysInfo::machineUniqueId().isEmpty());
    // A lock is stale when it can be shown that its process is gone, and held in doubt. A live
    // process with the right program holds it, also when the last two lines are missing. Another
    // program under that number, a dead process, or an earlier boot of this machine free it. A
    // process of another host or machine cannot be looked up from here, so such a lock holds.
    const struct
    {
        QByteArray contents;
        bool held;
    } cases[] = {
        {lockOf(live.processId(), host, "tdr-workbench"), true},
        {lockOf(live.processId(), host, "tdr-workbench").split('\n').mid(0, 3).join('\n') + '\n', true},
        {lockOf(live.processId(), host, "another-program"), false},
        {lockOf(gone, host, "tdr-workbench"), false},
        {lockOf(gone, "another-host", "tdr-workbench"), true},
        {lockOf(gone, host, "tdr-workbench", "a-machine-of-the-same-name"), true},
        {lockOf(live.processId(), host, "tdr-workbench", QSysInfo::machineUniqueId(), "an-earlier-boot"),
         false},
        {lockOf(gone, "another-host", "tdr-workbench", "another-machine"), true},
    };
    const test::NoLocks noLocks;
    for (const auto& [contents, held] : cases) {
        writeFile(lockFileBeside(file), contents);
        EXPECT_EQ(fileIsOpened(file), held) << contents.constData();
    }

    // The sweep keeps the work folder of the live workbench.
    const QString folder = workFolder() + '/' + QUuid::createUuid().toString();
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + "/ProjectData.ZVS", "live work");
    // Writes the lock of the live process into a work folder that no marker names. Without that
    // lock the folder would be an ordinary leftover and the open below would remove it.
    writeFile(folder + '/' + host::kFolderLockName, cases[0].contents);
    EXPECT_TRUE(openProject(next));
    EXPECT_TRUE(QFileInfo(folder + "/ProjectData.ZVS").isFile()) << "a live workbench's work folder swept";
}

TEST_F(ProjectFileTest, WhereFlockWorksALockFileCountsForNothing)
{
    const QString file = writeProject(sample::gridBuilder(1, 1));
    // The lock file names this very process and its program, so it would count as held if anybody
    // read it. As flock() works here, its answer is the one that counts.
    writeFile(lockFileBeside(file),
              lockOf(::getpid(), QSysInfo::machineHostName().toUtf8(),
                     QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8()));
    // A stale error number must not be taken for the outcome of a call that has succeeded;
    // otherwise the program would turn to the lock file and find it held.
    errno = ENOLCK; // as an earlier call may have left it
    EXPECT_FALSE(fileIsOpened(file));
}

TEST_F(ProjectFileTest, WhereFlockCannotLockOnlyOneOfTwoThatFindALockFileStaleTakesIt)
{
    const QString file = writeProject(sample::gridBuilder(1, 1));
    const test::NoLocks noLocks;
    writeFile(lockFileBeside(file),
              lockOf(goneProcess(), QSysInfo::machineHostName().toUtf8(), "tdr-workbench"));
    const QString verdict = path("verdict");
    crashDuring(
        [&](const auto& ready) {
            // Stopped as it removes the stale lock file, while the other finds it stale too.
            atSystemCall(
                SystemCall::Remove, Moment::Before,
                [&](const QString& removed) { return removed == lockFileBeside(file); },
                [&] {
                    ready();
                    // The child has already judged the lock file stale and now waits half a second
                    // before removing it. In that time the test takes the lock; if the child then
                    // removed whatever lies at that name, it would delete the new lock and both
                    // would hold it.
                    QThread::msleep(500);
                });
            const host::FileLock lock(file);
            // The child is another process, so its answer has to come back through a file. It
            // pauses afterwards instead of leaving, so that its lock still stands when the two
            // answers are compared.
            writeFile(verdict, lock.isHeld() ? "held" : "not held");
            pause();
        },
        0,
        [&] {
            const host::FileLock mine(file);
            for (QDeadlineTimer waiting(10000); contentsOf(verdict).isEmpty() && !waiting.hasExpired();)
                QThread::msleep(10);
            ASSERT_FALSE(contentsOf(verdict).isEmpty());
            // Exactly one of the two may hold the lock, and either will do. Unequal answers are
            // the whole condition: equal ones mean both or neither.
            EXPECT_NE(mine.isHeld(), contentsOf(verdict) == "held") << "held by both or by none";
        });
}

TEST_F(ProjectFileTest, WhereFlockCannotLockALockOfAnotherHostMakesAStartAndAnOpenRefuseRatherThanWait)
{
    const QString file = writeProject(sample::gridBuilder(1, 1));
    const test::NoLocks noLocks;
    const QByteArray otherHost = lockOf(goneProcess(), "another-host", "tdr-workbench", "another-machine");
    const QString appData = HXVAppInfo::gAppInfo()->appDataPath();
    const std::function<bool()> start = [] { return bool(host::installSystemDatabases()); };
    const std::function<bool()> open = [&] { return openProject(file) != nullptr; };
    // The same check for two folders: a start takes the lock of the data folder, and an open that
    // of the work folder root. The lock names a process on another machine, so nobody here can
    // find out that it is gone, and waiting for it could last forever.
    for (const auto& [folder, answer] : {std::pair(appData, start), std::pair(workFolder(), open)}) {
        const QString lock = QDir(folder).filePath(host::kFolderLockName);
        writeFile(lock, otherHost);
        auto answering = std::async(std::launch::async, answer);
        // Three times the wait that the lock allows itself, so a slow machine does not fail the
        // test, while a call that waits without end does.
        const bool answered =
            answering.wait_for(std::chrono::milliseconds(3 * host::FileLock::kSharedLockWait))
            == std::future_status::ready;
        EXPECT_TRUE(answered) << "waits for " << lock.toStdString();
        // Removed before get() is called, so that a call still waiting can go on and the test does
        // not hang. Its result is compared just when the answer came in time, since after the
        // removal a success would say nothing.
        QFile::remove(lock);
        if (const bool done = answering.get(); answered) {
            EXPECT_FALSE(done) << "as where another holds " << lock.toStdString();
        }
    }
}

TEST_F(ProjectFileTest, WhereFlockCannotLockAProjectOpenedThroughALinkIsHeldForItsRealPath)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    ASSERT_TRUE(QDir().mkpath(path("Desktop")));
    ASSERT_TRUE(QFile::link(file, path("Desktop/Project.TDR4")));
    const test::NoLocks noLocks;
    // The project is opened through the link and then asked for by its real path. A lock file laid
    // beside the link, in Desktop, would not be seen there, and the second open would get in.
    crashDuring(
        [&](const auto& ready) {
            const auto service = openProject(path("Desktop/Project.TDR4"));
            ready();
            pause();
        },
        0,
        [&] {
            EXPECT_TRUE(fileIsOpened(file));
            EXPECT_FALSE(openProject(file)) << "a second workbench on the file";
        });
}

TEST_F(ProjectFileTest, CrashDataThatMarkersKeepLeaveEachSweepRoomForOtherLeftovers)
{
    const QString file = writeProject(sample::gridBuilder(1, 1));
    // More than one sweep takes at once, and all before the leftover in the order of names.
    QStringList kept;
    for (int i = 0; i < 33; ++i) {
        const QString project = path(QStringLiteral("P%1.TDR4").arg(i));
        writeFile(project, "a project");
        // Pads the number to two digits, so 7 becomes "07" and the 33 names sort from ...00} to
        // ...32}. Each of these comes before the leftover, whose name starts with f.
        kept << workFolder()
                    + QStringLiteral("/{00000000-0000-0000-0000-0000000000%1}").arg(i, 2, 10, QChar('0'));
        ASSERT_TRUE(QDir().mkpath(kept.last()));
        writeFile(kept.last() + "/ProjectData.ZVS", "kept crash data");
        host::CrashMarker(project).write(kept.last() + '/');
    }
    const QString leftover = workFolder() + "/{ffffffff-0000-0000-0000-000000000000}";
    ASSERT_TRUE(QDir().mkpath(leftover));
    writeFile(leftover + "/ProjectData.ZVS", "left");
    EXPECT_TRUE(openProject(file));
    // One open has to reach the leftover although 33 folders that must stay come first. If those
    // counted towards what a sweep takes at once, the leftover would remain here, and at each
    // later open too.
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(std::all_of(kept.begin(), kept.end(), [](const QString& folder) {
        return QFileInfo(folder + "/ProjectData.ZVS").isFile();
    }));
}

TEST_F(ProjectFileTest, AWorkFolderMovedElsewhereBehindALinkKeepsRecoveryAndTheSweep)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    const QString work = workFolder();
    ASSERT_TRUE(QDir().mkpath(path("Moved")));
    QDir(work).removeRecursively();
    ASSERT_TRUE(QFile::link(path("Moved"), work));
    // QFile::remove() takes away the link and not the folder behind it. The real folder is then
    // made again, since later tests use the same path.
    const auto restore = qScopeGuard([&] {
        QFile::remove(work);
        QDir().mkpath(work);
    });

    crashAfterAnEdit(file);
    crashDuring([&](const auto& ready) { // and a killed open that no marker names
        atSystemCall(SystemCall::MakeFolder, Moment::After, makesWorkFolder, [&] {
            ready();
            pause();
        });
        openProject(file);
    });
    // One folder with crash data that a marker names, and one from the killed open that no marker
    // names. The recovery below has to use up the first and sweep the second, both by way of the
    // link.
    ASSERT_EQ(QDir(path("Moved")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
    EXPECT_TRUE(recoversTheEdit(file));
    EXPECT_THAT(QDir(path("Moved")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                IsEmpty());
    EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
}

TEST_F(ProjectFileTest, ASweepFollowsNoLinkSwappedInBetweenTheCheckAndTheRemoval)
{
    const QString file = writeProject(sample::gridBuilder(1, 1));
    const QString next = writeProject(sample::gridBuilder(1, 1), "Next.TDR4");
    ASSERT_TRUE(QDir().mkpath(path("Outside")));
    writeFile(path("Outside/Keep.txt"), "the user's");
    // Two moments for a swap: the leftover itself just before the sweep locks it, or one of its
    // subfolders while the other is being removed. Both ask whether a folder that was checked is
    // still the same one when it is removed.
    enum Swapped { TheFolder, ASubfolder };
    for (const Swapped swapped : {TheFolder, ASubfolder}) {
        SCOPED_TRACE(swapped);
        crashDuring([&](const auto& ready) {
            atSystemCall(SystemCall::MakeFolder, Moment::After, makesWorkFolder, [&] {
                ready();
                pause();
            });
            openProject(file);
        });
        ASSERT_EQ(workFolders().size(), 1);
        const QString leftover = workFolder() + '/' + workFolders().first();
        for (const char* name : {"/a", "/b"}) {
            ASSERT_TRUE(QDir().mkpath(leftover + name));
            writeFile(leftover + name + "/x", "crash data");
        }
        // As another program might, with rename and a link, at the moment of the sweep's own call.
        auto swap = [&, done = false](const QString& target) mutable {
            if (std::exchange(done, true))
                return;
            const QString moved = path(QUuid::createUuid().toString(QUuid::Id128));
            EXPECT_TRUE(QDir().rename(target, moved) && QFile::link(path("Outside"), target));
        };
        crashDuring([&](const auto& ready) {
            if (swapped == TheFolder)
                atSystemCall(
                    SystemCall::Lock, Moment::Before,
                    [&](const QString& locked) { return locked == leftover; }, [&] { swap(leftover); });
            else // one of the two subfolders is on its way out: the other is swapped
                atSystemCall(
                    SystemCall::Remove, Moment::Before,
                    [&](const QString& removed) {
                        if (removed.startsWith(leftover + '/'))
                            swap(leftover + (removed.startsWith(leftover + "/a") ? "/b" : "/a"));
                        return false;
                    },
                    [] {});
            openProject(next);
            ready();
            pause();
        });
        EXPECT_EQ(contentsOf(path("Outside/Keep.txt")), "the user's");
        // The links go first. Removing a folder recursively by the path of a link would go into
        // Outside and destroy what the next round needs.
        for (const QString& link : {leftover, leftover + "/a", leftover + "/b"})
            if (QFileInfo(link).isSymLink())
                QFile::remove(link);
        QDir(leftover).removeRecursively();
    }
}

TEST_F(ProjectFileTest, AClosedProjectRemovesItsWorkFolderThroughNoLink)
{
    const QString file = writeProject(sample::gridBuilder(1, 1));
    enum Swapped { TheFolder, ASubfolder };
    for (const Swapped swapped : {TheFolder, ASubfolder}) {
        SCOPED_TRACE(swapped);
        ASSERT_TRUE(QDir().mkpath(path("Outside")));
        writeFile(path("Outside/Keep.txt"), "the user's");
        QString folder;
        crashDuring([&](const auto& ready) {
            {
                // The service sits in a block of its own, so that the project is closed, and its
                // folder removed, before the child says that it is ready. The hook has to be set
                // inside that block, ahead of the close that it is meant to catch.
                const auto service = openProject(file);
                folder = QDir::cleanPath(service->project()->projectFile()->workFolder());
                for (const char* name : {"/a", "/b"}) {
                    QDir().mkpath(folder + name);
                    writeFile(folder + name + "/x", "work");
                }
                // As another program might, with rename and a link, while the project is open or closing.
                const auto swap = [&](const QString& target) {
                    QDir().rename(target, path(QUuid::createUuid().toString(QUuid::Id128)));
                    QFile::link(path("Outside"), target);
                };
                if (swapped == TheFolder)
                    swap(folder);
                else // one of the two subfolders is on its way out: the other is swapped
                    atSystemCall(
                        SystemCall::Remove, Moment::Before,
                        [&, done = false](const QString& removed) mutable {
                            if (removed.startsWith(folder + '/') && !std::exchange(done, true))
                                swap(folder + (removed.startsWith(folder + "/a") ? "/b" : "/a"));
                            return false;
                        },
                        [] {});
            }
            ready();
            pause();
        });
        EXPECT_EQ(contentsOf(path("Outside/Keep.txt")), "the user's");
        EXPECT_TRUE(QFileInfo(path("Outside")).isDir());
        const QString work = workFolder() + '/';
        // The folder name was assigned in the child and is unknown here, so whatever is left is
        // taken from the listing. Links are removed as files, because a recursive removal would
        // follow them.
        for (const QString& name : workFolders()) {
            if (QFileInfo(work + name).isSymLink())
                QFile::remove(work + name);
            else
                QDir(work + name).removeRecursively();
        }
    }
}

TEST_F(ProjectFileTest, AWorkFolderOfAnyDepthGoesAtACloseUnderTheUsualLimitOfDescriptors)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    auto service = openProject(file);
    ASSERT_TRUE(service);
    const QString folder = service->project()->projectFile()->workFolder();
    // Deeper than a path can name, so made step by step.
    int level = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY);
    // Goes down one level at a time relative to an open descriptor and closes the level above, so
    // it never needs a long path or more than two descriptors of its own. A failed step sets level
    // to -1, which ends the loop and fails the ASSERT after it.
    for (int depth = 0; level >= 0 && depth < 2000; ++depth) {
        const int below =
            ::mkdirat(level, "d", 0700) == 0 ? ::openat(level, "d", O_RDONLY | O_DIRECTORY) : -1;
        ::close(level);
        level = below;
    }
    ASSERT_GE(level, 0);
    ASSERT_EQ(::close(::openat(level, "data", O_WRONLY | O_CREAT, 0600)), 0);
    ::close(level);

    rlimit limit = {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    // With 1024 descriptors and 2000 levels, a removal that keeps one open for each level would
    // run out halfway. The hard limit stays as it is, so that the old value can be set again
    // afterwards.
    const rlimit usual = {1024, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &usual), 0);
    service.reset();
    ::setrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(ProjectFileTest, AWorkFolderIsTheUsersAloneWhereverItIsMade)
{
    // With this umask a folder made in the ordinary way gets mode 0775. The expected 0700
    // therefore shows that the mode is set by the program and not by a lucky umask.
    const mode_t umask = ::umask(002);
    const auto restore = qScopeGuard([&] { ::umask(umask); });
    // Outside the temporary folder, where every folder is made private anyway.
    const QString elsewhere = QFileInfo(workFolder()).path() + "/Chosen";
    const ChosenFolder chosen(elsewhere);
    for (const QString& root : {workFolder(), host::chosenWorkFolderRoot()}) {
        const QString folder = root + '/' + QUuid::createUuid().toString();
        ASSERT_TRUE(forceDirectories(folder));
        struct stat status = {};
        ASSERT_EQ(::stat(QFile::encodeName(folder), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << root;
        QDir(folder).removeRecursively();
    }
}

TEST_F(ProjectFileTest, NoFolderIsMadeThroughOneThatAnotherUserPutAtItsName)
{
    const QString temporary = QDir::tempPath() + "/Export";
    const QString work = workFolder() + '/' + QUuid::createUuid().toString();
    // Both folders are open to everyone and belong to another user, so creating something in them
    // would succeed. The first is a parent on the way to the folder wanted, the second is that
    // folder itself; the call has to refuse in both places because of the owner.
    for (const QString& planted : {temporary, work}) {
        ASSERT_TRUE(QDir().mkpath(planted));
        ::chmod(QFile::encodeName(planted), 0777);
        giveAway(planted);
    }
    EXPECT_FALSE(forceDirectories(temporary + "/TDR/"));
    EXPECT_FALSE(forceDirectories(work));
}

TEST_F(ProjectFileTest, AMarkerPutsItselfInThePlaceOfALinkAtItsNameButLeavesAFolderThere)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    const QByteArray precious = contentsOf(writeProject(sample::gridBuilder(1, 3), "Precious.TDR4"));
    // The link waits at the name where the marker is going to be put. Written through the link,
    // the marker would overwrite another project, so that project's bytes are compared after the
    // crash and again after the recovery.
    ASSERT_TRUE(QFile::link(path("Precious.TDR4"), host::CrashMarker(file).path()));

    crashAfterAnEdit(file);
    EXPECT_EQ(contentsOf(path("Precious.TDR4")), precious);
    EXPECT_TRUE(recoversTheEdit(file));
    EXPECT_EQ(contentsOf(path("Precious.TDR4")), precious);

    // A folder is nothing that the program put there: it stays, and that file goes without recovery.
    const QString folder = host::CrashMarker(file).path();
    // The recovery may have removed the marker already, and remove() gives false then. The second
    // half accepts that; what counts is that the name is free for the folder.
    ASSERT_TRUE(QFile::remove(folder) || !QFileInfo::exists(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + "/notes", "the user's");
    crashAfterAnEdit(file);
    EXPECT_FALSE(recoversTheEdit(file));
    EXPECT_EQ(contentsOf(folder + "/notes"), "the user's");
    const auto service = openProject(file);
    ASSERT_TRUE(service);
    // Without a marker there can be no recovery for this file, but that must not keep it from
    // being opened and saved.
    expectSuccess(HXVProjectUtils::save(service->project()));
}

TEST_F(ProjectFileTest, AStartClearsWhatKilledStartsOfThisUserLeft)
{
    const QDir appData(HXVAppInfo::gAppInfo()->appDataPath());
    const QDir config = QFileInfo(host::settingsFilePath()).dir();
    ASSERT_TRUE(config.mkpath("."));
    ASSERT_TRUE(appData.mkpath("."));
    const auto temporary = [] {
        return ".tdr-0123456789abcdef-" + QUuid::createUuid().toString(QUuid::Id128);
    };
    // Leftovers of three kinds: a half-built folder, a temporary beside it, and the scratch folder
    // of a settings write. The same three are made again in others and given to another user, so
    // that the owner is the one thing that tells them apart.
    const QStringList left = {appData.filePath("build.Ab12Cd"), appData.filePath(temporary()),
                              host::makeScratchFolderFor(host::settingsFilePath()) + "/Settings.ini"};
    const QStringList others = {appData.filePath("build.Others"), appData.filePath(temporary()),
                                host::makeScratchFolderFor(host::settingsFilePath())};
    // A copy that the user made, and what the settings were written through before, which nothing tells
    // apart from it.
    const QStringList kept = {appData.filePath("build.notes"), appData.filePath("builds"),
                              config.filePath("Settings.ini.old"), config.filePath("Settings.ini.backup"),
                              config.filePath("Settings.ini.Xy34Zw")};
    for (const QString& name : {left[0], others[0]}) {
        ASSERT_TRUE(QDir().mkpath(name + "/inner"));
        writeFile(name + "/inner/ProjectData.ZVS", "half built");
    }
    for (const auto* names : {&left, &others, &kept}) {
        for (const QString& name : *names) {
            // The build folders and the scratch folder are there already; writing a file at their
            // names would fail or spoil them. The rest are made here as plain files.
            if (!QFileInfo::exists(name))
                writeFile(name, "left");
        }
    }
    for (const QString& name : others)
        giveAway(name);
    const auto start = [&] {
        EXPECT_EQ(
            QProcess::execute(QCoreApplication::applicationDirPath() + "/tdr-sample", {path("out.TDR4")}), 0);
    };

    {
        // A start that is building now, and one that is writing the settings.
        const host::FileLock building(appData.path(), host::FileLock::Shared);
        QLockFile writing(host::settingsFilePath() + ".lock");
        ASSERT_TRUE(writing.tryLock(0));
        start();
        EXPECT_TRUE(QFileInfo::exists(left[0] + "/inner/ProjectData.ZVS"));
        EXPECT_TRUE(QFileInfo::exists(left[1]));
        EXPECT_TRUE(QFileInfo::exists(left[2]));
    }
    start();
    for (const QString& name : left)
        EXPECT_FALSE(QFileInfo::exists(name)) << name;
    for (const auto* names : {&others, &kept}) {
        for (const QString& name : *names)
            EXPECT_TRUE(QFileInfo::exists(name)) << name;
    }
}

TEST_F(ProjectFileTest, AStartClearsNothingThatAnotherStartIsStillBuilding)
{
    const QString appData = QDir::cleanPath(HXVAppInfo::gAppInfo()->appDataPath());
    // So that the start builds, also after another test has installed, and so that what others left counts
    // for nothing.
    for (const QString& stamp : QDir(appData).entryList({"*.stamp"}, QDir::Files))
        ASSERT_TRUE(QFile::remove(appData + '/' + stamp));
    // Remembers build folders that were there before, so that the counts of 1 below refer to the
    // folder of the stopped child.
    const QStringList before = entriesBut(appData, {"build*"}, {});
    crashDuring(
        [&](const auto& ready) {
            atSystemCall(
                SystemCall::MakeFolder, Moment::After,
                [&](const QString& made) {
                    return QFileInfo(made).path() == appData
                           && QFileInfo(made).fileName().startsWith("build");
                },
                [&] {
                    ready();
                    pause();
                });
            std::ignore = host::installSystemDatabases();
        },
        0,
        [&] {
            const auto building = [&] { return entriesBut(appData, {"build*"}, before); };
            ASSERT_EQ(building().size(), 1);
            // A second start, as a process of its own, while the first is stopped in the middle of
            // building. It has to succeed without taking the folder of the first for a leftover.
            EXPECT_EQ(
                QProcess::execute(QCoreApplication::applicationDirPath() + "/tdr-sample", {path("out.TDR4")}),
                0);
            EXPECT_EQ(building().size(), 1) << "the first start is still building there";
        });
}

TEST_F(ProjectFileTest, AWriteOfTheSettingsThatCannotBeMadeSaysWhy)
{
    HXVSettings settings(R"(HKEY_CURRENT_USER\SOFTWARE\Merrowick\TDR\4\Test)");
    // Makes the settings file larger than the 1000 bytes that the disk will allow, so that writing
    // it again must fail even though the new value is tiny.
    settings.setValue("kept", QString(4000, 'x'));
    const Log log;
    {
        const FullDisk full(1000); // room for the lock, not for the settings
        settings.setValue("lost", 1);
    }
    EXPECT_THAT(log.text(), HasSubstr("Cannot write the settings:"));
    EXPECT_THAT(log.text(), testing::Not(HasSubstr("Cannot read"))) << "the settings were read";
    // The old settings must be whole after the failure, and the value that could not be written
    // must not appear either, or the program would show a setting that is gone after a restart.
    EXPECT_EQ(settings.value("kept").toString(), QString(4000, 'x'));
    EXPECT_FALSE(settings.value("lost").isValid());
}

TEST_F(ProjectFileTest, AWriteOfTheSettingsWaitsForNoLockThatNobodyHolds)
{
    HXVSettings settings(R"(HKEY_CURRENT_USER\SOFTWARE\Merrowick\TDR\4\Test)");
    settings.setValue("kept", 1);
    const QString lock = host::settingsFilePath() + ".lock";
    const QDir config = QFileInfo(host::settingsFilePath()).dir();
    // What another test left there counts for nothing.
    const QStringList before = entriesBut(config, {".tdr-*"}, {});
    const auto scratch = [&] { return entriesBut(config, {".tdr-*"}, before); };
    crashDuring([&](const auto& ready) {
        // Stops the write after the new settings have been put in the scratch folder and before
        // they replace the old ones. The kill then leaves both the lock file and the scratch
        // folder behind, while the old value is still in force.
        atSystemCall(
            SystemCall::Rename, Moment::Before,
            [](const QString& target) { return target == host::resolvedPath(host::settingsFilePath()); },
            [&] {
                ready();
                pause();
            });
        settings.setValue("lost", 2);
    });
    ASSERT_TRUE(QFileInfo::exists(lock)) << "of a process that is gone";
    ASSERT_THAT(scratch(), testing::Not(IsEmpty()));
    EXPECT_EQ(settings.value("kept"), 1);

    // Round 1 meets the lock of the killed child, round 2 an empty lock file. Nobody holds either
    // of them, so a write must get past both within 10 seconds and its value must be there
    // afterwards.
    for (const int round : {1, 2}) {
        // One that names no process, as when its writer was killed before writing it.
        if (round == 2)
            writeFile(lock, "");
        auto write = std::async(std::launch::async, [&] { settings.setValue("next", round); });
        EXPECT_EQ(write.wait_for(std::chrono::seconds(10)), std::future_status::ready) << round;
        write.wait();
        EXPECT_EQ(settings.value("next"), round);
    }
    EXPECT_EQ(settings.value("kept"), 1);

    // The start-up clearing meets an empty lock too. If it took that for a write in progress, it
    // would leave the scratch folder for as long as the file lies there.
    writeFile(lock, "");
    host::clearWhatKilledStartsLeft();
    EXPECT_THAT(scratch(), IsEmpty());
}

TEST_F(ProjectFileTest, TheChosenFolderIsSweptByTheRuleOfWorkAndOnlyWhileItIsTheUsers)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    const QString next = writeProject(sample::gridBuilder(1, 1), "Next.TDR4");
    const ChosenFolder chosen(path("Chosen"));
    const QString own = host::chosenWorkFolderRoot();
    // Leaves a work folder in the chosen root by killing an open right after the folder was made,
    // and returns what the root then holds. No marker names that folder, so it is a plain
    // leftover.
    const auto leaveAFolder = [&] {
        crashDuring([&](const auto& ready) {
            atSystemCall(
                SystemCall::MakeFolder, Moment::After,
                [&](const QString& made) { return QFileInfo(made).path() == own; },
                [&] {
                    ready();
                    pause();
                });
            auto projectFile = createProjectFile(own + '/' + QUuid::createUuid().toString(), true);
            std::ignore = projectFile->unpack(file, true);
        });
        return QDir(own).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    };

    ASSERT_EQ(leaveAFolder().size(), 1);
    const QString theirs = own + '/' + QUuid::createUuid().toString();
    ASSERT_TRUE(QDir().mkpath(theirs));
    giveAway(theirs);
    EXPECT_TRUE(openProject(next));
    // The sweep has taken the leftover of this user and left the folder of the other one, although
    // both are named alike and lie side by side.
    EXPECT_EQ(QDir(own).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(theirs).fileName()});

    // Nor a folder that another user has.
    ASSERT_EQ(leaveAFolder().size(), 2);
    giveAway(path("Chosen"));
    EXPECT_TRUE(openProject(next));
    EXPECT_EQ(QDir(own).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
}

TEST_F(ProjectFileTest, WhatElseTheChosenFolderHoldsIsNeverTakenForAWorkFolder)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    const ChosenFolder chosen(path("Chosen"));
    // Another program's folder, named as work folders are, with the user's documents in it.
    const QString others = path("Chosen/") + QUuid::createUuid().toString();
    ASSERT_TRUE(QDir().mkpath(others));
    for (const char* name : {"a.docx", "b.docx"})
        writeFile(others + '/' + name, "the user's");
    // Opens the project with its work folder under the chosen root and gives a null pointer if the
    // unpacking fails. The service closes the project when it is destroyed, so a call whose result
    // is not kept is an open and a close.
    const auto openInChosenFolder = [&] {
        auto projectFile =
            createProjectFile(host::chosenWorkFolderRoot() + '/' + QUuid::createUuid().toString(), true);
        return projectFile->unpack(file, true)
                   ? std::make_unique<HXVService>(createProject(std::move(projectFile)))
                   : nullptr;
    };

    crashDuring([&](const auto& ready) {
        const auto service = openInChosenFolder();
        ready();
        pause();
    });
    ASSERT_THAT(QDir(host::chosenWorkFolderRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                testing::Not(IsEmpty()));
    // Three opens, each with its sweep, must remove what the killed child left and must leave the
    // documents alone, although the folder around them has the name of a work folder. The
    // difference is the place: work folders lie one level deeper, in a subfolder of the program's
    // own.
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(openInChosenFolder());
    EXPECT_THAT(QDir(host::chosenWorkFolderRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), IsEmpty());
    EXPECT_EQ(QDir(others).entryList(QDir::Files), QStringList({"a.docx", "b.docx"}));
    EXPECT_THAT(QDir(path("Chosen")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                UnorderedElementsAre(QFileInfo(others).fileName(), host::kOwnWorkFolderName));
}

TEST_F(ProjectFileTest, NobodyElseCanPutHisOwnInThePlaceOfALiveWorkFolder)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    const QByteArray saved = contentsOf(file);
    const ChosenFolder chosen(path("Chosen"));
    // As under the common umask 002, where the group may write into the chosen folder.
    QFile::setPermissions(path("Chosen"), QFile::permissions(path("Chosen")) | QFile::WriteGroup);
    const QString own = host::chosenWorkFolderRoot();
    auto projectFile = createProjectFile(own + '/' + QUuid::createUuid().toString(), true);
    ASSERT_TRUE(projectFile->unpack(file, true));
    const QString live = projectFile->workFolder();
    HXVService service(createProject(std::move(projectFile)));
    columnsOf(service)[0]->setLocked(true);
    QCoreApplication::processEvents();

    // A member of the group renames the program's folder away and puts his own, with forged data, in its
    // place.
    ASSERT_TRUE(QDir().rename(own, path("Chosen/moved")));
    ASSERT_TRUE(QDir().mkpath(live));
    writeFile(live + "ProjectData.ZVS", "forged");
    for (const QString& forged : {own, live, live + "ProjectData.ZVS"})
        giveAway(forged);

    const HXVResult r = HXVProjectUtils::save(service.project());
    EXPECT_FALSE(r) << r.reason();
    // The package has to be the same byte for byte, so the save must refuse before it replaces
    // anything.
    EXPECT_EQ(contentsOf(file), saved);
}

TEST_F(ProjectFileTest, OnlyTheUsersOwnMarkersInAFolderOfHisAloneAreTaken)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    const QString markers = QDir::cleanPath(host::CrashMarker::defaultFolder());
    struct stat made = {};
    ASSERT_EQ(::stat(QFile::encodeName(markers), &made), 0);
    EXPECT_EQ(made.st_mode & 0077, 0u) << "the program makes it the user's alone, whatever the umask";

    // Four ways in which the markers stop being the user's alone: the folder belongs to another,
    // the group may write into it, everybody may, or the single marker belongs to another. Each
    // one by itself must keep the crash data from being offered.
    const std::function<void()> others[] = {
        [&] { giveAway(markers); },
        [&] { ::chmod(QFile::encodeName(markers), 0775); },
        [&] { ::chmod(QFile::encodeName(markers), 0777); },
        [&] { giveAway(host::CrashMarker(file).path()); },
    };
    for (size_t i = 0; i < std::size(others); ++i) {
        crashAfterAnEdit(file);
        others[i]();
        EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder())) << i;
        EXPECT_FALSE(recoversTheEdit(file)) << i;
        // Puts the owner and the mode back before the next round, so that each case changes one
        // thing in a folder that is otherwise in order.
        ASSERT_EQ(::chown(QFile::encodeName(markers), ::geteuid(), ::getegid()), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(markers), 0700), 0);
    }
    // What the folder keeps from then on is taken again.
    crashAfterAnEdit(file);
    EXPECT_TRUE(recoversTheEdit(file));
}

TEST_F(ProjectFileTest, CrashDataOfAnotherUserAreNeitherOfferedNorRemoved)
{
    const QString file = writeProject(sample::gridBuilder(1, 2));
    const QString next = writeProject(sample::gridBuilder(1, 1), "Next.TDR4");
    crashAfterAnEdit(file);
    const QString crashed = crashDataOf(file);
    // Just the folder is given away; the marker stays this user's and still fits the file. The
    // owner of the crash data has to be checked by itself.
    giveAway(crashed);
    EXPECT_FALSE(checkFileInterrupt(file, host::CrashMarker::defaultFolder()));
    // Nor a leftover that no marker names, nor a temporary beside the markers.
    const QString leftover = workFolder() + '/' + QUuid::createUuid().toString();
    ASSERT_TRUE(QDir().mkpath(leftover));
    giveAway(leftover);
    // The default folder ends with a slash, so the name follows directly. The name has the form of
    // the program's own temporaries, so the owner is what keeps it from being swept.
    const QString temporary = host::CrashMarker::defaultFolder() + ".tdr-0123456789abcdef-"
                              + QUuid::createUuid().toString(QUuid::Id128);
    writeFile(temporary, "another's");
    giveAway(temporary);

    EXPECT_TRUE(openProject(next));
    EXPECT_FALSE(recoversTheEdit(file));
    // Checked after two opens, one of another project and one of the file itself with recovery.
    // Neither may remove what belongs to somebody else, even though the second was refused the
    // data.
    EXPECT_TRUE(QFileInfo(crashed + "ProjectData.ZVS").isFile());
    EXPECT_TRUE(QFileInfo(leftover).isDir());
    EXPECT_TRUE(QFileInfo(temporary).isFile());
}

} // namespace
