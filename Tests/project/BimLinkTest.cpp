/*
 * Runs the real workbench as a child process and talks to it over a local socket, one compact JSON
 * object to a line. The test side listens first and hands over the socket path on the command
 * line, so the workbench is the one that connects. A request carries a category, an id and a
 * parameter. Answers are matched by id, and other messages read on the way are kept as notices to
 * be checked later. Each test ends with the workbench exiting, by request 24 or because the link
 * drops, and then looks at the files it left.
 */
#include "Host/store/CrashMarker.h"
#include "support/Support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>

using namespace test;

namespace {

// In milliseconds. It bounds the long waits, so a workbench that hangs fails the test after a
// minute instead of blocking the run.
constexpr int kPatience = 60000;

/// Plays the BIM host: it listens, starts the real workbench in service mode, and talks to it.
class BimHost
{
public:
    explicit BimHost(const QString& folder, const QStringList& arguments = {})
        : m_socketPath(folder + "/bim.sock")
        , m_suppressions(folder + "/lsan.supp")
    {
        // The server has to listen before the process starts, because the workbench gets this path
        // as an argument and connects to it.
        EXPECT_TRUE(m_server.listen(m_socketPath)) << m_server.errorString();
        // The workbench is built with the sanitizers when the tests are; the font library keeps its caches.
        writeFile(m_suppressions, "leak:libfontconfig\n");
        // The child starts from the environment of the tests, with a platform plugin that needs no
        // display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("LSAN_OPTIONS", "print_suppressions=0:suppressions=" + m_suppressions);
        m_workbench.setProcessEnvironment(environment);
        // Errors of the workbench, sanitizer reports among them, show up in the output of the
        // tests.
        m_workbench.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_workbench.start(
            QCoreApplication::applicationDirPath() + "/tdr-workbench",
            QStringList{"--option", "TDR4RunType=3", "--option", "SilentForAll=true", "--link", m_socketPath}
                + arguments);
        EXPECT_TRUE(m_server.waitForNewConnection(kPatience)) << "the workbench did not connect";
        m_link = m_server.nextPendingConnection();
    }

    // A test that fails early leaves the workbench running. It is killed and waited for here,
    // before the socket and the process object go.
    ~BimHost()
    {
        if (m_workbench.state() != QProcess::NotRunning) {
            m_workbench.kill();
            m_workbench.waitForFinished();
        }
    }

    void send(int category, quint64 id, const QString& parameter = {})
    {
        sendLine(lineOf(category, id, parameter));
    }
    // Separate from send() so that a test can join several lines and write them at once.
    static QByteArray lineOf(int category, quint64 id, const QString& parameter = {})
    {
        return QJsonDocument(
                   QJsonObject{{"category", category}, {"id", qint64(id)}, {"parameter", parameter}})
            .toJson(QJsonDocument::Compact);
    }
    void sendLine(const QByteArray& line)
    {
        // The line break ends the message. The flush is needed because no event loop runs here
        // that would send the buffered bytes later.
        m_link->write(line + '\n');
        m_link->flush();
    }

    /// The next message with the id; notices on the way are kept.
    QJsonObject answerTo(quint64 id)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kPatience) {
            // Lines already buffered are read before waiting, since the wait reports new data and
            // would overlook them.
            while (m_link->canReadLine()) {
                const QJsonObject message = QJsonDocument::fromJson(m_link->readLine()).object();
                // A message without an id reads as 0 here, so 0 is ruled out as a match and such
                // messages go to the notices.
                if (qint64(message.value("id").toDouble()) == qint64(id) && id != 0)
                    return message;
                m_notices << message;
            }
            // A second without data is no failure while the link stands, and the loop goes on
            // until its patience ends. Once the link is gone nothing more can come, so it stops at
            // once.
            if (!m_link->waitForReadyRead(1000) && m_link->state() != QLocalSocket::ConnectedState)
                break;
        }
        // The failure is recorded but does not stop the test. The empty object makes the
        // comparisons of the caller run against missing values.
        ADD_FAILURE() << "no answer to message " << id;
        return {};
    }

    /// Takes what is left to read.
    void drain()
    {
        // The wait is short because this is called after the workbench has ended, when what it
        // sent is already on its way.
        m_link->waitForReadyRead(100);
        while (m_link->canReadLine())
            m_notices << QJsonDocument::fromJson(m_link->readLine()).object();
    }

    /// Whether a message with the id has come, other than the answers that were waited for.
    bool heard(quint64 id) const
    {
        return std::any_of(m_notices.begin(), m_notices.end(), [id](const QJsonObject& message) {
            return qint64(message.value("id").toDouble()) == qint64(id);
        });
    }

    /// The codes of the file notices so far.
    QList<int> noticeCodes() const
    {
        QList<int> codes;
        for (const QJsonObject& notice : m_notices) {
            // Answers to requests can have the type File too, but they carry reply as true. What
            // remains is in the order of arrival, and holds just what has been read so far.
            if (notice.value("type") == "File" && !notice.value("reply").toBool())
                codes << notice.value("code").toInt();
        }
        return codes;
    }

    /// Whether the workbench ends by itself, and well.
    bool endsWell()
    {
        // The order matters: exit status and code mean something once the process has finished. A
        // crash fails the second check, and a leak found by the sanitizer fails the third through
        // its exit code.
        return m_workbench.waitForFinished(kPatience) && m_workbench.exitStatus() == QProcess::NormalExit
               && m_workbench.exitCode() == 0;
    }

    /// In the middle of a message.
    void hangUp(const QByteArray& partOfALine)
    {
        // There is no line break here, so the workbench is left with an unfinished line. The flush
        // comes before the abort, which drops whatever is still unsent.
        m_link->write(partOfALine);
        m_link->flush();
        m_link->abort();
    }

private:
    QString m_socketPath;
    QString m_suppressions;
    QLocalServer m_server;
    // Owned by m_server, which created it, so it is not deleted here. It stays null when no
    // connection came.
    QLocalSocket* m_link = nullptr;
    QProcess m_workbench;
    QList<QJsonObject> m_notices;
};

class BimLinkTest : public FolderTest
{
protected:
    QString folder() const { return path("bim"); }
    QString projectPath() const { return folder() + "/TDR4Service.TDR4"; }

    /// Two floors with a column each, and a beam on the lower, under the BIM host's ids.
    QString writeModel(const QString& name, bool withBeam) const
    {
        QJsonArray objects{QJsonObject{{"id", 501}, {"element", 301}, {"center", QJsonArray{0, 0}}},
                           QJsonObject{{"id", 502}, {"element", 302}, {"center", QJsonArray{0, 0}}}};
        // Without the beam just the drawn object 503 is missing. Its element 303 stays in the
        // file, so an import has to go by the objects to notice that the beam is gone.
        if (withBeam)
            objects.append(QJsonObject{
                {"id", 503}, {"element", 303}, {"axis", QJsonArray{QJsonArray{0, 0}, QJsonArray{6000, 0}}}});
        const QJsonObject model{
            {"floors",
             QJsonArray{
                 QJsonObject{{"id", 101}, {"name", "首层"}, {"bottomElevation", 0}, {"height", 3600}},
                 QJsonObject{{"id", 102}, {"name", "第2层"}, {"bottomElevation", 3600}, {"height", 3000}}}},
            {"elements", QJsonArray{QJsonObject{{"id", 301},
                                                {"floor", 101},
                                                {"type", 25},
                                                {"name", "KZ1"},
                                                {"width", 500},
                                                {"height", 500}},
                                    QJsonObject{{"id", 302},
                                                {"floor", 102},
                                                {"type", 25},
                                                {"name", "KZ1"},
                                                {"width", 500},
                                                {"height", 500}},
                                    QJsonObject{{"id", 303},
                                                {"floor", 101},
                                                {"type", 15},
                                                {"name", "KL1"},
                                                {"width", 300},
                                                {"height", 600}}}},
            {"objects", objects}};
        const QString file = folder() + '/' + name;
        writeFile(file, QJsonDocument(model).toJson());
        return file;
    }
};

TEST_F(BimLinkTest, AWholeConversationEndsInTheSavedFile)
{
    // The folder has to exist first, because the workbench is asked to create the project file in
    // it.
    QDir().mkpath(folder());
    BimHost bim(path({}));
    bim.send(0, 1, projectPath());
    EXPECT_EQ(bim.answerTo(1), (QJsonObject{{"type", "File"}, {"id", 1}, {"code", 10000}, {"reply", true}}));
    EXPECT_TRUE(QFile::exists(projectPath()));

    // The new project's two floors are the BIM host's 101 and 102.
    const QStringList floorIds =
        runSql(projectPath(), "SELECT ID FROM Floor ORDER BY BottomElev").split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(floorIds.size(), 2);
    const QString map = folder() + "/map.json";
    writeFile(
        map,
        QString(R"({"floors": [{"tdrId": %1, "id": 101}, {"tdrId": %2, "id": 102}, {"tdrId": 7, "id": -1}],
                               "elements": [], "objects": []})")
            .arg(floorIds[0], floorIds[1])
            .toUtf8());
    bim.send(21, 2, map);
    EXPECT_EQ(bim.answerTo(2).value("code"), 10030);
    EXPECT_TRUE(QFile::exists(folder() + "/SyncPacketInfoToNVA.json"));
    EXPECT_TRUE(QFile::exists(folder() + "/SyncSupportInfoToNVA.json"));

    // The answer comes with the beam imported. The later import from a model without it must take
    // it away again.
    bim.send(6, 3, writeModel("halvarc4TDR.nrq2", true));
    EXPECT_EQ(bim.answerTo(3).value("code"), 10027);

    bim.send(19, 4, R"({"Description": "南楼", "AseismicLevelDict": "2"})");
    EXPECT_EQ(bim.answerTo(4),
              (QJsonObject{{"type", "SyncProjectInfo"}, {"id", 4}, {"code", 0}, {"text", "成功"}}));

    // Silent mode cannot show the floor settings: refused, and said so.
    bim.send(22, 5);
    EXPECT_EQ(bim.answerTo(5), (QJsonObject{{"type", "ShowFloorSettingResult"},
                                            {"id", 5},
                                            {"code", 2},
                                            {"text", "静默模式下不能打开楼层设置"}}));

    // The BIM host no longer has the beam.
    const QString model = writeModel("model.nrq2", false);
    bim.send(23, 6, QString(R"({"nrq": "%1", "GuxInfo": "{}"})").arg(model));
    EXPECT_EQ(bim.answerTo(6), (QJsonObject{{"type", "InitCADIdentifyResult"}, {"id", 6}, {"text", "ok"}}));

    bim.send(28, 7);
    // The text of this answer is itself a JSON document, with the host's floor ids as its keys.
    const QJsonObject floors =
        QJsonDocument::fromJson(bim.answerTo(7).value("text").toString().toUtf8()).object();
    EXPECT_EQ(floors.keys(), (QStringList{"101", "102"}));

    // The parameter is a floor id and a file, parted by a semicolon.
    bim.send(26, 8, "101;" + model);
    EXPECT_EQ(bim.answerTo(8).value("code"), 0);

    bim.send(2, 9, projectPath());
    EXPECT_EQ(bim.answerTo(9).value("code"), 10002);
    bim.send(24, 10);
    EXPECT_TRUE(bim.endsWell());
    // Nothing is read after the answer to 9, so the list ends with the notices that came before
    // it.
    EXPECT_EQ(bim.noticeCodes(), (QList<int>{10025, 10026, 10001, 10001, 10026}));

    // The mapped floors were matched and not added, so there are still two. Likewise two columns
    // remain after repeated imports of the same objects, and the beam is gone.
    EXPECT_EQ(runSql(projectPath(), "SELECT group_concat(Description) FROM Floor"), "首层,第2层");
    EXPECT_EQ(runSql(projectPath(), "SELECT count(*) FROM ColumnEdo"), "2");
    EXPECT_EQ(runSql(projectPath(), "SELECT count(*) FROM BeamEdo"), "0");
    EXPECT_EQ(runSql(projectPath(), "SELECT FieldValue FROM ProjInfo WHERE FieldName = 'Description'"),
              "南楼");
}

TEST_F(BimLinkTest, BadLinesAndMessagesWithoutAProjectLeaveTheLinkRunning)
{
    QDir().mkpath(folder());
    BimHost bim(path({}));
    // None of these lines is waited for. That the proper request after them gets its answer shows
    // that the link and the splitting into lines have survived, even past the line of 17 MiB.
    bim.sendLine("not json");
    bim.sendLine(R"({"category": 99, "id": 1, "parameter": ""})");
    bim.sendLine(R"({"category": "0", "id": 1})");
    bim.sendLine(R"({"category": 1, "id": -1})");
    bim.sendLine(R"({"category": 1, "id": 1e300})");
    bim.sendLine(R"({"category": 1e300, "id": 1})");
    bim.sendLine(R"({"category": 1, "id": 9007199254740993})"); // read as 2^53, which is another id
    bim.sendLine(QByteArray(17 * 1024 * 1024, 'x'));

    // No project is open from here on, yet each request must still be answered under its own id,
    // or the host would wait for it.
    bim.send(1, 2, projectPath());
    EXPECT_EQ(bim.answerTo(2).value("code"), 10001);
    bim.send(2, 3, projectPath());
    EXPECT_EQ(bim.answerTo(3).value("code"), 10002);
    bim.send(6, 4, folder() + "/missing.nrq2");
    EXPECT_EQ(bim.answerTo(4).value("code"), 10027);
    bim.send(23, 5, R"({"nrq": "missing.nrq2"})");
    EXPECT_EQ(bim.answerTo(5).value("text"), "err");
    bim.send(23, 6, "{");
    EXPECT_NE(bim.answerTo(6).value("text"), "err");
    bim.send(22, 7);
    EXPECT_EQ(bim.answerTo(7).value("code"), 2);
    bim.send(26, 8, ";" + folder() + "/missing.nrq2");
    EXPECT_EQ(bim.answerTo(8).value("code"), 3);
    bim.send(20, 9, folder() + "/missing.TDR4");
    EXPECT_EQ(bim.answerTo(9).value("code"), 2);
    bim.send(28, 10);
    EXPECT_EQ(bim.answerTo(10).value("text"), "{\n}\n");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it becomes 9007199254740992. An
    // answer under that id would seem to belong to another request.
    EXPECT_FALSE(bim.heard(9007199254740992));

    bim.send(24, 11);
    EXPECT_TRUE(bim.endsWell());
    // Neither the open nor the save request may have created the file.
    EXPECT_FALSE(QFile::exists(projectPath()));
}

TEST_F(BimLinkTest, WhenTheBimHostVanishesTheWorkbenchGoesAndItsEditsCanBeRecovered)
{
    QDir().mkpath(folder());
    writeProject(sample::gridBuilder(1, 2), "bim/TDR4Service.TDR4");
    const auto beamCount = [](IHXVService& service) {
        return service.model()->drawObjManager()->query(kAnyFloor, TElementType::Beam).size();
    };
    // The project is opened just to count and is closed again at the end of this statement, before
    // the workbench opens the same file.
    const int beams = beamCount(*openProject(projectPath()));
    BimHost bim(path({}));
    bim.send(0, 1, projectPath());
    bim.answerTo(1);
    // The BIM host's lower floor is the project's only one; its upper one comes on top of it.
    const QString map = folder() + "/map.json";
    writeFile(map, QString(R"({"floors": [{"tdrId": %1, "id": 101}]})")
                       .arg(runSql(projectPath(), "SELECT ID FROM Floor").trimmed())
                       .toUtf8());
    bim.send(21, 4, map);
    bim.answerTo(4);
    bim.send(6, 2, writeModel("halvarc4TDR.nrq2", true));
    bim.answerTo(2);
    // The link breaks off within a message, after an import that was not saved.
    bim.hangUp(R"({"category": 1, "id": 3, "parame)");

    // A lost link must lead to an orderly exit with code 0, not to a crash.
    EXPECT_TRUE(bim.endsWell());
    // The unsaved work stays behind in its work folder, and the marker beside the project leads to
    // it.
    EXPECT_FALSE(host::CrashMarker(projectPath()).recoverableWorkFolder().isEmpty());
    const std::unique_ptr<IHXVService> recovered = openProject(projectPath(), true);
    ASSERT_TRUE(recovered);
    // The extra beam is object 503 of the model. It was never saved, so it can have come from the
    // recovered work alone.
    EXPECT_EQ(beamCount(*recovered), beams + 1);
}

TEST_F(BimLinkTest, NothingThatComesWithTheExitIsHandled)
{
    QDir().mkpath(folder());
    writeProject(sample::gridBuilder(1, 2), "bim/TDR4Service.TDR4");
    const QString other = writeProject(sample::gridBuilder(1, 3), "Other.TDR4");
    const QByteArray before = contentsOf(other);
    BimHost bim(path({}));
    bim.send(0, 1, projectPath());
    // The three lines go out in one write, because separate sends could reach the workbench apart
    // from each other, and the exit might then be over before the others arrive.
    bim.answerTo(1);
    // In one read: the exit, then an open of another project and an import into it.
    bim.sendLine(BimHost::lineOf(24, 2) + '\n' + BimHost::lineOf(0, 3, other) + '\n'
                 + BimHost::lineOf(6, 4, writeModel("halvarc4TDR.nrq2", true)));

    EXPECT_TRUE(bim.endsWell());
    // Whatever was sent before the exit is read now. Without this, an answer to 3 or 4 would go
    // unnoticed.
    bim.drain();
    EXPECT_FALSE(bim.heard(3));
    EXPECT_FALSE(bim.heard(4));
    EXPECT_EQ(contentsOf(other), before);
    // Unchanged bytes alone would not show an edit that was left unsaved in a work folder.
    EXPECT_TRUE(host::CrashMarker(other).recoverableWorkFolder().isEmpty()) << "nothing was edited";
}

TEST_F(BimLinkTest, TheCommandLineSavesTheFirstProjectThatIsShownAndNoOther)
{
    const QString first = writeProject(sample::gridBuilder(1, 2), "First.TDR4");
    const QString second = writeProject(sample::gridBuilder(1, 3), "Second.TDR4");
    // The workbench gets a project, the option and the path of the copy, and saves without a
    // request from the host.
    BimHost bim(path({}), {first, "-opentdr", path("Copy.TDR4")});
    QElapsedTimer waited;
    waited.start();
    // No message announces the copy, so the test polls for the file.
    while (!QFile::exists(path("Copy.TDR4")) && waited.elapsed() < kPatience)
        QThread::msleep(20);
    EXPECT_EQ(runSql(path("Copy.TDR4"), "SELECT count(*) FROM ColumnEdo"), "4");

    bim.send(0, 2, second);
    bim.answerTo(2);
    bim.send(24, 3);
    EXPECT_TRUE(bim.endsWell());
    // Showing the second project must not write the copy again, so it still holds the four columns
    // of the first.
    EXPECT_EQ(runSql(path("Copy.TDR4"), "SELECT count(*) FROM ColumnEdo"), "4");
}

} // namespace
