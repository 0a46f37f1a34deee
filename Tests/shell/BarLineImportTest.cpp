/*
 * Imports bar lines from zip archives and checks what reaches the "BarLine3d" table, which
 * messages appear and which files are left on disk. barLines() makes the JSON, archive() packs it,
 * and import() queues the file for the dialog and runs the command. The command unpacks into the
 * "kwrt" folder beside the program and remembers the archive's folder in the registry, so both
 * outlast a single import. A refused archive must store no line and write nothing outside that
 * folder.
 */
#include "host/HXVCore.h"
#include "host/TDRModel.h"
#include "host/WNZCommon.h"
#include "host/ZNModel.h"
#include "shell/commands/TDRCommands.h"
#include "support/WorkbenchTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace test;
using testing::ElementsAre;

namespace {

const QString kCaption = "导入钢筋三维文件";
const QString kInvalid = "导入失败,文件格式非法";
const QString kOtherProject = "非本工程导出的文件无法导入";

/// The bar lines of members, each with that many vertical bars of diameter 25.
QByteArray barLines(const std::vector<std::pair<qint64, int>>& members)
{
    QJsonArray list;
    for (const auto& [id, count] : members) {
        QJsonArray bars;
        // Bar i has the mark i + 1 and stands at x = 100 * i, so the second runs from [100,0,0] to
        // [100,0,3000.5]. The half in the height shows whether fractions survive the import.
        for (int i = 0; i < count; ++i)
            bars.append(QJsonObject{
                {"mark", QString::number(i + 1)},
                {"diameter", 25},
                {"points", QJsonArray{QJsonArray{i * 100, 0, 0}, QJsonArray{i * 100, 0, 3000.5}}}});
        list.append(QJsonObject{{"edoId", id}, {"bars", bars}});
    }
    return QJsonDocument(QJsonObject{{"members", list}}).toJson();
}

class BarLineImportTest : public WorkbenchTest
{
protected:
    // Keeps ids and not pointers, since the first test reads the lines again after the project was
    // reopened. The sample must have at least two columns.
    void SetUp() override
    {
        open(sample::gridBuilder(1, 2));
        const QList<IHXVElementDrawObj*> columns = objects(TElementType::Column);
        first = columns.at(0)->id();
        second = columns.at(1)->id();
    }

    // The name may hold folders, which are made first. The result is the full path, ready for the
    // dialog.
    QString archive(const std::vector<ZipEntry>& entries, const QString& name = "exchange/Bars.vq3d")
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        writeZip(path(name), entries);
        return path(name);
    }

    /// Answers the file dialog with the file, and tells what the command answered.
    bool import(const QString& file)
    {
        // Must be set before the command, which opens the dialog and waits for its answer. The
        // command is called directly because press() would not give its result.
        user.files = QStringList{file};
        return TDRCMD_EDIT_IMPORTBARLINE3D(window().uiService(), service(), nullptr);
    }

    // Each line reads as mark, diameter and points, such as "1 25 [[0,0,0],[0,0,3000.5]]". An
    // object without lines gives an empty list.
    QStringList linesOf(qint64 objectId)
    {
        QStringList lines;
        for (const HXVDBRecord line :
             service()->model()->database()->GetTable(u"BarLine3d")->Search(u"EdoID", objectId))
            lines << line.getString(u"Mark") + ' ' + line.getString(u"Diameter") + ' '
                         + line.getString(u"Points");
        return lines;
    }

    // Read from the user's registry and not from the project, so the value holds across projects.
    // The stored path ends in a slash.
    static QString storedFolder()
    {
        return HXVSettings(R"(HKEY_CURRENT_USER\SOFTWARE\Merrowick\TDR\4\ProjectPath)")
            .value("Import3DPath")
            .toString();
    }

    qint64 first = 0;
    qint64 second = 0;
};

TEST_F(BarLineImportTest, StoresTheLinesOfEachMemberWithTheProject)
{
    // Every "bar3d.json" is read, in whatever folder of the archive; a member that is not there is passed
    // over.
    user.files = QStringList{archive({{"Project.nrq2", "{}"},
                                      {"a/bar3d.json", barLines({{first, 2}, {999999, 1}})},
                                      {"b/bar3d.json", barLines({{second, 1}})},
                                      {"readme.txt", "x"}})};
    press("TDR_EditImportBarLine3dFromKWRTAc");
    EXPECT_THAT(user.takeSeen(), ElementsAre(kCaption, "导入成功"));
    // The first dialog starts in the project's own folder, the next one in that of the last
    // archive.
    EXPECT_EQ(QDir(user.lastFolder), QDir(path("")));
    EXPECT_EQ(storedFolder(), path("exchange") + '/');
    EXPECT_THAT(linesOf(first),
                ElementsAre("1 25 [[0,0,0],[0,0,3000.5]]", "2 25 [[100,0,0],[100,0,3000.5]]"));
    EXPECT_EQ(linesOf(second).size(), 1);
    // The whole archive is unpacked, including files that the import does not read.
    EXPECT_TRUE(QFileInfo(exePath() + "/kwrt/readme.txt").isFile());

    // A second import starts where the first found its archive, and replaces the lines of its members only.
    EXPECT_TRUE(import(archive({{"bar3d.json", barLines({{first, 1}})}}, "other/Next.vq3d")));
    EXPECT_EQ(QDir(user.lastFolder), QDir(path("exchange")));
    EXPECT_EQ(storedFolder(), path("other") + '/');
    EXPECT_FALSE(QFileInfo::exists(exePath() + "/kwrt/readme.txt")) << "the folder is emptied first";
    EXPECT_EQ(linesOf(first).size(), 1);
    EXPECT_EQ(linesOf(second).size(), 1);

    saveAndReopen();
    EXPECT_THAT(linesOf(first), ElementsAre("1 25 [[0,0,0],[0,0,3000.5]]"));
    // One line for each of the two columns: the replaced ones are gone, and the unknown id 999999
    // left none.
    EXPECT_EQ(runSql(path("Project.TDR4"), "SELECT count(*) FROM BarLine3d"), "2");

    // Cancelling the dialog changes nothing and is no failure.
    user.takeSeen();
    // No file is queued this time, so the dialog is cancelled. The texts seen so far were taken
    // just before, which leaves only the caption to be found.
    EXPECT_TRUE(TDRCMD_EDIT_IMPORTBARLINE3D(window().uiService(), service(), nullptr));
    EXPECT_THAT(user.takeSeen(), ElementsAre(kCaption));
    EXPECT_EQ(storedFolder(), path("other") + '/');
}

TEST_F(BarLineImportTest, RefusesArchivesOfOtherProjectsAndMalformedOnes)
{
    const QByteArray lines = barLines({{first, 1}});
    const QByteArray outside = QFile::encodeName(path("outside.txt"));
    const struct
    {
        const char* what;
        std::vector<ZipEntry> entries;
        QString text;
    } cases[] = {
        {"of another project", {{"Other.nrq2", "{}"}, {"bar3d.json", lines}}, kOtherProject},
        {"in another letter case", {{"project.nrq2", "{}"}, {"bar3d.json", lines}}, kOtherProject},
        {"with no bar lines", {{"Project.nrq2", "{}"}}, kInvalid},
        {"with bar lines that are no JSON", {{"bar3d.json", R"({"members": [)"}}, kInvalid},
        {"with good bar lines beside bad ones", {{"a/bar3d.json", lines}, {"b/bar3d.json", "["}}, kInvalid},
        {"with a bar of one point",
         {{"bar3d.json", R"({"members": [{"edoId": 1, "bars": [{"diameter": 25, "points": [[0,0,0]]}]}]})"}},
         kInvalid},
        {"with a drawn-object id that is no whole number in range",
         {{"bar3d.json",
           R"({"members": [{"edoId": 1e300, "bars": [{"diameter": 25, "points": [[0,0,0],[0,0,1]]}]}]})"}},
         kInvalid},
        {"with bars of no diameter",
         {{"bar3d.json", R"({"members": [{"edoId": 1, "bars": [{"points": [[0,0,0],[0,0,1]]}]}]})"}},
         kInvalid},
        {"that climbs out of its folder", {{"bar3d.json", lines}, {"../outside.txt", "x"}}, kInvalid},
        {"with an absolute name", {{"bar3d.json", lines}, {outside, "x"}}, kInvalid},
        {"with a link", {{"bar3d.json", lines}, {"outside.txt", outside, true}}, kInvalid},
    };
    for (const auto& [what, entries, text] : cases) {
        EXPECT_FALSE(import(archive(entries))) << what;
        EXPECT_THAT(user.takeSeen(), ElementsAre(kCaption, text)) << what;
        EXPECT_THAT(linesOf(first), testing::IsEmpty()) << what;
        // The second path is where "../outside.txt" would land when unpacked into "kwrt"; the
        // first is the target of the absolute name and of the link.
        EXPECT_FALSE(QFileInfo::exists(path("outside.txt")) || QFileInfo::exists(exePath() + "/outside.txt"))
            << what;
        // Asked separately because exists() follows a link and is false when its target is
        // missing.
        EXPECT_FALSE(QFileInfo(exePath() + "/kwrt/outside.txt").isSymLink()) << what;
    }

    writeFile(path("exchange/NoZip.vq3d"), "not a zip file");
    EXPECT_FALSE(import(path("exchange/NoZip.vq3d")));
    EXPECT_THAT(user.takeSeen(), ElementsAre(kCaption, kInvalid));
}

TEST_F(BarLineImportTest, AProjectWhoseNameHoldsADotTakesItsOwnArchive)
{
    ASSERT_TRUE(workbench().projects().openProject(writeProject(sample::gridBuilder(1, 2), "Tower.B.TDR4")));
    settle();
    // Looked up again, since the ids from SetUp() belong to the project opened there.
    const qint64 column = objects(TElementType::Column).first()->id();
    const QByteArray lines = barLines({{column, 1}});

    // Only the last ending is cut from the project's name, so "Tower.B.TDR4" takes "Tower.B.nrq2"
    // and refuses "Tower.nrq2".
    EXPECT_FALSE(import(archive({{"Tower.nrq2", "{}"}, {"bar3d.json", lines}})));
    EXPECT_TRUE(import(archive({{"Tower.B.nrq2", "{}"}, {"bar3d.json", lines}})));
    // Holds the texts of both imports in order, the refusal first.
    EXPECT_THAT(user.takeSeen(), ElementsAre(kCaption, kOtherProject, kCaption, "导入成功"));
    EXPECT_EQ(linesOf(column).size(), 1);
}

} // namespace
