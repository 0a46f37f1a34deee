/*
 * Gives the workbench damaged files and files with a hostile layout, and checks that it survives
 * or refuses them and leaves what is on disk alone. The first test damages project and exchange
 * files at random while a good project is open, and compares that project's file and database
 * after each round. The other two make exact damage, in the bytes of one database or in its tables
 * through SQL. There the opening must fail, no project may stay open, and the file must keep its
 * bytes.
 */
#include "Host/store/Archive.h"
#include "Sample/CivilLayout.h"
#include "common/HostUtils.h"
#include "host/CVKDomainModel.h"
#include "host/CVKModelDAO.h"
#include "host/NRQCommon.h"
#include "shell/TDRPluginUtils.h"
#include "support/WorkbenchTest.h"

#include <QProcess>
#include <QRandomGenerator>

using namespace test;

namespace {

/// Damaged copies of every kind of file that the workbench reads: truncated, with bytes changed, or with a
/// database inside changed. Nothing may crash, and the project that is open, and its file, come to no harm.
/// TDR_DAMAGE_SEED and TDR_DAMAGE_ROUNDS choose other damage, or more of it.
class DamagedFilesTest : public WorkbenchTest
{
protected:
    // Without the variable the seed is 0, so an ordinary run repeats the same damage each time.
    // Silent mode keeps a message box from holding up the run.
    DamagedFilesTest()
        : m_random(quint32(qEnvironmentVariableIntValue("TDR_DAMAGE_SEED")))
    {
        setSystemOption("SilentForAll", true);
    }

    int rounds() const
    {
        const int rounds = qEnvironmentVariableIntValue("TDR_DAMAGE_ROUNDS");
        // A variable that is unset, not a number or not positive gives the default.
        return rounds > 0 ? rounds : 6;
    }

    /// The bytes, cut short or with a few of them changed.
    QByteArray damaged(QByteArray bytes)
    {
        // Empty input has to go this way, as it has no byte to change. The cut leaves fewer bytes
        // than there were, possibly none.
        if (bytes.isEmpty() || m_random.bounded(3) == 0)
            return bytes.left(int(m_random.bounded(quint32(bytes.size()))));
        // One to eight changes. They may fall on the same byte or write the value it already had,
        // so the result can equal the input.
        const int changes = 1 + int(m_random.bounded(8));
        for (int i = 0; i < changes; ++i)
            bytes[int(m_random.bounded(quint32(bytes.size())))] = char(m_random.bounded(256));
        return bytes;
    }

    /// A package whose project database, inside, is damaged.
    QByteArray damagedInside(const QString& package)
    {
        const QString folder = path("inside");
        // Files of the previous round must not get into this package.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QStringList names;
        expectSuccess(host::unpackArchive(package, folder, names));
        std::vector<ZipEntry> entries;
        for (const QString& name : names) {
            QByteArray content = contentsOf(folder + '/' + name);
            // The other entries go in as they are and the package is written anew. The archive
            // itself is therefore sound, and the damage reaches the code that reads the database.
            if (name == "ProjectData.ZVS")
                content = damaged(content);
            entries.push_back({name.toUtf8(), content});
        }
        writeZip(path("inside.TDR4"), entries);
        return contentsOf(path("inside.TDR4"));
    }

    QRandomGenerator m_random;
};

TEST_F(DamagedFilesTest, NothingCrashesAndTheOpenProjectComesToNoHarm)
{
    const QString good = writeProject(sample::gridBuilder(2, 2), "Good.TDR4");
    const QString civil = writeProject(sample::gridBuilder(1, 2), "Civil.CVK");
    expectSuccess(sample::rewriteAsCivil(civil));
    ASSERT_TRUE(workbench().projects().openProject(good));
    // The file's bytes and the database's contents are the two references that each round is
    // compared with.
    QByteArray saved = contentsOf(good);
    QStringList before = dump(*service()->model()->database());

    const QByteArray model =
        R"({"floors": [{"id": 1, "name": "BIM", "bottomElevation": 6000, "height": 3000}],
        "elements": [{"id": 2, "floor": 1, "type": 25, "name": "KZ9", "width": 500, "height": 500}],
        "objects": [{"id": 3, "element": 2, "center": [0, 0]}]})";
    const QByteArray map = R"({"floors": [{"tdrId": 1, "id": 1}], "elements": [], "objects": []})";
    const QByteArray support =
        R"({"floors": [{"id": 1, "settings": [{"type": 0, "concreteId": 3, "cover": 20}]}]})";
    const QByteArray values = R"({"objects": [{"id": 3, "properties": {"CodeNumberPre": "Z"}}]})";
    // The bars hang on a column that exists in the open project, so that an undamaged file would
    // have something to attach to.
    const QString lines = QStringLiteral(R"({"members": [{"edoId": %1, "bars": [{"mark": "1", "diameter": 25,
        "points": [[0, 0, 0], [0, 0, 3000]]}]}]})")
                              .arg(objects(TElementType::Column).first()->id());
    writeZip(path("Good.vq3d"), {{"Good.nrq2", "{}"}, {"bar3d.json", lines.toUtf8()}});

    for (int round = 0; round < rounds(); ++round) {
        const QString where = QStringLiteral("round %1").arg(round);
        // Even rounds damage the package as a whole, odd rounds the database inside it.
        writeFile(path("Damaged.TDR4"), round % 2 ? damagedInside(good) : damaged(contentsOf(good)));
        // Slight damage may leave a project that still opens, so the result proves nothing. What
        // counts here is that the call returns.
        std::ignore = openProject(path("Damaged.TDR4"));
        writeFile(path("Damaged.CVK"), damaged(contentsOf(civil)));
        QString message;
        // A civil project that passes its checks closes the open project before it is converted, whether or
        // not it then converts; the open one is saved first, as the default answer has it.
        TDRPluginUtils::openCVKProjectFile(path("Damaged.CVK"), path("Converted.TDR4"), true, message);
        // Either nothing is open now or the converted project is. The good one is opened again,
        // and both references are taken anew, since closing has saved it.
        if (!service() || service()->project()->filePath() != QFileInfo(good).absoluteFilePath()) {
            if (service())
                choose("Close");
            ASSERT_TRUE(workbench().projects().openProject(good)) << where;
            saved = contentsOf(good);
            before = dump(*service()->model()->database());
        }

        // Exchange files that are damaged change nothing, or come in whole.
        writeFile(path("model.nrq2"), damaged(model));
        const bool imported = ImportNrqAllElementbySilent(service(), path("model.nrq2"));
        writeFile(path("map.json"), damaged(map));
        std::ignore = TDRNvaIdRelationHelper::createIDMapInstance(path("map.json"));
        writeFile(path("support.json"), damaged(support));
        const bool supported = SupportInfoSyncUtil::setSupportInfoByJsonFile(service(), path("support.json"));
        writeFile(path("values.json"), damaged(values));
        QString error;
        const bool valued = TDRNVAExchangeDataImporter(service()).importData(path("values.json"), error);
        writeFile(path("Damaged.vq3d"), damaged(contentsOf(path("Good.vq3d"))));
        user.files = QStringList{path("Damaged.vq3d")};
        press("TDR_EditImportBarLine3dFromKWRTAc");

        // An import that reports success may have changed the database, so the comparison holds
        // when all three report failure. The results of the id map and the bar lines are not asked
        // for, which means that they must leave this database alone in any case.
        if (!imported && !supported && !valued) {
            EXPECT_EQ(dump(*service()->model()->database()), before) << where;
        }
        // Imports that went through stay in the open project and are the starting point of the
        // next round.
        before = dump(*service()->model()->database());

        // Imported changes are not saved, so the file on disk must stay the same whether or not
        // they went through.
        EXPECT_EQ(contentsOf(good), saved) << where;
        ASSERT_TRUE(service()) << where;
    }
}

/// The database with the bytes at the offset changed.
QByteArray changed(QByteArray database, int offset, const QByteArray& bytes)
{
    // As many bytes go out as come in, so the size of the database and the place of everything
    // after the offset stay the same.
    return database.replace(offset, bytes.size(), bytes);
}

/// Where the first table leaf page of the database with more than a few rows starts.
int firstLeafPage(const QByteArray& database)
{
    // SQLite stores the page size in two bytes, high byte first: 10 00 in hex is 4096.
    const int pageSize = quint8(database[16]) << 8 | quint8(database[17]);
    // The search starts at the second page, because on the first the file header comes before the
    // page header.
    for (int page = pageSize; page + pageSize <= database.size(); page += pageSize) {
        const int cells = quint8(database[page + 3]) << 8 | quint8(database[page + 4]);
        // Type 13 is a leaf of a table. The cell count, from bytes 3 and 4 of the page header,
        // tells how many rows it has.
        if (database[page] == 13 && cells > 5)
            return page;
    }
    ADD_FAILURE() << "no leaf page";
    return 0;
}

// Needs the sqlite3 program. The copy is made by dumping the database as SQL and loading that into
// a new file.
QByteArray inUtf16(const QString& database)
{
    QProcess dump;
    dump.start("sqlite3", {database, ".dump"});
    dump.waitForFinished();
    const QString copy = database + ".utf16";
    QProcess load;
    load.start("sqlite3", {copy});
    load.write("PRAGMA encoding = 'UTF-16le';\n" + dump.readAllStandardOutput());
    // The end of the input is what makes the shell finish.
    load.closeWriteChannel();
    load.waitForFinished();
    return contentsOf(copy);
}

TEST_F(DamagedFilesTest, ADamagedDatabaseIsRefusedAndItsFileLeftAsItIs)
{
    const QString good = writeProject(sample::buildShowcase, "Good.TDR4");
    QDir().mkpath(path("good"));
    QStringList names;
    expectSuccess(host::unpackArchive(good, path("good"), names));
    const QByteArray project = contentsOf(path("good/ProjectData.ZVS"));
    const int leaf = firstLeafPage(project);
    // Flips one bit in the high byte of the page's first freeblock offset. That moves the offset
    // by 16384 and makes sure that the byte differs from what was there.
    const QByteArray freeblock(1, char(project[leaf + 1] ^ 0x40));

    const std::pair<QString, QByteArray> cases[] = {
        {"ProjectData.ZVS", changed(project, leaf + 1, freeblock)},
        {"ProjectData.ZVS", changed(project, 36, QByteArray::fromHex("00000007"))}, // free-list count
        {"ProjectData.ZVS", changed(project, 52, QByteArray::fromHex("00000003"))}, // auto-vacuum
        {"ProjectData.ZVS", changed(project, 20, QByteArray(1, char(255)))},        // reserved bytes
        {"ProjectData.ZVS", inUtf16(path("good/ProjectData.ZVS"))},
        {"TDRBarInfoData.ZVS", inUtf16(path("good/TDRBarInfoData.ZVS"))},
        {"TDRProjectData.ZVS", inUtf16(path("good/TDRProjectData.ZVS"))},
    };
    int round = 0;
    for (const auto& [name, database] : cases) {
        SCOPED_TRACE(QString("%1, case %2").arg(name).arg(++round).toStdString());
        std::vector<ZipEntry> entries;
        // Just the named database is replaced, so a refusal can be put down to it and not to the
        // rest of the package.
        for (const QString& entry : names)
            entries.push_back({entry.toUtf8(), entry == name ? database : contentsOf(path("good/" + entry))});
        writeZip(path("Damaged.TDR4"), entries);
        const QByteArray before = contentsOf(path("Damaged.TDR4"));
        EXPECT_FALSE(workbench().projects().openProject(path("Damaged.TDR4")));
        EXPECT_FALSE(service());
        EXPECT_EQ(contentsOf(path("Damaged.TDR4")), before);
    }
}

TEST_F(DamagedFilesTest, ALayoutThatTheProgramNeverMakesIsRefusedAndASoundProjectOpensAfterIt)
{
    const QString sound = writeProject(sample::gridBuilder(1, 2), "Sound.TDR4");
    // Each case pairs the SQL that changes the layout with the reason the log must give. The
    // second names its table in lower case, since SQLite finds a table whatever the case of its
    // name.
    const std::pair<const char*, const char*> hostile[] = {
        {"ALTER TABLE ProjInfo RENAME TO Kept; CREATE VIEW ProjInfo AS SELECT * FROM Kept;",
         "ProjInfo 不是表"},
        {"ALTER TABLE ProjInfo RENAME TO Kept; CREATE VIRTUAL TABLE projinfo USING fts5(Name);",
         "projinfo 不是表"},
        // As ADD COLUMN would, if it took such a default.
        {"PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) || "
         "', Pad BLOB DEFAULT (zeroblob(100000000)))' WHERE name = 'ProjInfo';",
         "ProjInfo.Pad 的默认值不是常量"},
        {"ALTER TABLE ProjInfo ADD COLUMN Twice INT GENERATED ALWAYS AS (ZVSRecNo * 2) VIRTUAL;",
         "ProjInfo.Twice 是生成列"},
        // A write that replaced a record would delete every other record of the same value.
        {"CREATE UNIQUE INDEX OneLock ON ColumnEdo (Locked);", "ColumnEdo 有唯一索引 OneLock"},
        // Each write would fail.
        {"PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) || "
         "', CHECK (Locked IS NULL OR Locked < 0))' WHERE name = 'ColumnEdo';",
         "ColumnEdo 有检查约束"},
        {"DROP TABLE _Counter; CREATE TABLE _Counter (LastNumber BIGINT PRIMARY KEY) WITHOUT ROWID;",
         "_Counter 的结构不是本程序写的"},
        {"DROP TABLE _Scripts; CREATE TABLE _Scripts (TableName TEXT, RecNo BIGINT, Script TEXT);",
         "_Scripts 的结构不是本程序写的"},
        // Each new record would store what the index computes.
        {"CREATE INDEX Big ON ColumnEdo (zeroblob(1000));", "ColumnEdo 有表达式索引 Big"},
        {"CREATE INDEX Some ON ColumnEdo (Locked) WHERE Locked IS NOT NULL;", "ColumnEdo 有部分索引 Some"},
    };
    for (const auto& [sql, why] : hostile) {
        SCOPED_TRACE(why);
        // Written anew for each case, so that the changes do not pile up and each refusal has one
        // cause.
        const QString file = writeProject(sample::gridBuilder(1, 2), "Hostile.TDR4");
        runSql(file, sql);
        const QByteArray before = contentsOf(file);
        {
            // The log covers just the opening, and ends before the sound project is used. Looking
            // for the reason makes sure that the file was not refused for something else.
            const Log log;
            EXPECT_FALSE(workbench().projects().openProject(file));
            EXPECT_THAT(log.text(), testing::HasSubstr(why));
        }
        EXPECT_FALSE(service());
        EXPECT_EQ(contentsOf(file), before);

        // A refused file must leave nothing behind that disturbs the next project, so the sound
        // one is opened, edited and saved in full.
        ASSERT_TRUE(workbench().projects().openProject(sound));
        objects(TElementType::Column).first()->setLocked(true);
        choose("Save");
        EXPECT_EQ(runSql(sound, "SELECT sum(Locked) FROM ColumnEdo"), "1");
        // With the lock taken off and saved, the next pass starts without one, and its sum of 1
        // again proves a fresh save.
        objects(TElementType::Column).first()->setLocked(false);
        choose("Save");
        // The next pass expects that no project is open after its refusal.
        choose("Close");
    }

    // What the program does not read or write may be there.
    const QString harmless = writeProject(sample::gridBuilder(1, 2), "Harmless.TDR4");
    // Counterparts of the refused layouts: constant defaults, a view under a name of its own, and
    // an index that is neither unique nor partial nor on an expression.
    runSql(harmless, "CREATE TABLE Notes (Text TEXT DEFAULT 'none', Count INT DEFAULT -1, Made DEFAULT "
                     "CURRENT_TIMESTAMP); CREATE VIEW Columns AS SELECT * FROM ColumnEdo; CREATE INDEX "
                     "ByLock ON ColumnEdo (Locked);");
    EXPECT_TRUE(workbench().projects().openProject(harmless));
}

} // namespace
