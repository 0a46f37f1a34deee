/*
 * Plays the BIM host for a workbench in service mode: messages travel as JSON lines over a local
 * socket, and tests check answers, log and project. The fixture sets the options, connects both
 * ends and then fetches the workbench. send() and sendBytes() write to the link; received() runs
 * the event loop and empties what has gathered; exchange() joins both for messages answered under
 * their id. As the test plays both sides, waiting loops have to keep calling settle() or
 * received(), or nothing moves. Notices that answer no message carry the id 0.
 */
#include "Host/link/BimLink.h"
#include "Host/store/Archive.h"
#include "Host/store/CrashMarker.h"
#include "Sample/OldLayout.h"
#include "common/HostUtils.h"
#include "host/CVKModelDAO.h"
#include "host/HXVControls.h"
#include "host/HXVCore.h"
#include "host/TDR4Socket.h"
#include "project/messages/TDRDesignResultExport.h"
#include "project/messages/TDRMessageAcceptors.h"
#include "support/WorkbenchTest.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QTableWidget>

#include <sys/stat.h>

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Milliseconds to wait for a connection or an answer before a test fails. Waiting ends as soon as
// the answer is there, so a large value costs time only in failures.
constexpr int kPatience = 20000;

/// Runs an event loop for a while when it handles a message, as an open does with its progress, and has the
/// BIM host send something meanwhile.
class SlowAcceptor final : public INVAMessageAcceptor
{
public:
    // Sends first and then lingers, so the new lines arrive while this message still counts as
    // being handled.
    void accept(const QString&, quint64) override
    {
        meanwhile();
        QElapsedTimer waited;
        waited.start();
        // Runs the event loop instead of sleeping, as the link could read nothing during a sleep.
        while (waited.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Static because the factory creates the acceptor, so a test has no object to hand its
    // function to. It must be set before the message is sent: calling an empty std::function
    // throws.
    static inline std::function<void()> meanwhile;
};

/// The workbench in service mode, with the test as its BIM host on the other end of a real link.
class MessageAcceptorsTest : public WorkbenchTest
{
protected:
    MessageAcceptorsTest()
    {
        // The design result goes to the temporary folder; each test has its own.
        QDir().mkpath(path("tmp"));
        // QDir::tempPath() follows this variable. The old value is already kept in
        // m_temporaryFolder, since members are set up before the constructor's body runs.
        qputenv("TMPDIR", QFile::encodeName(path("tmp")));
        // The run type decides whether any acceptors are registered, so it must stand before the
        // workbench is fetched at the end.
        setSystemOption("TDR4RunType", 3);
        setSystemOption("SilentForAll", true);
        EXPECT_TRUE(m_server.listen(path("bim.sock")));
        expectSuccess(m_link.connectTo(path("bim.sock")));
        EXPECT_TRUE(m_server.waitForNewConnection(kPatience));
        m_peer = m_server.nextPendingConnection();
        workbench();
    }

    /// Sends the message and waits for its answer.
    QJsonObject exchange(int category, quint64 id, const QString& parameter = {})
    {
        // Suits only messages that are answered under their own id; for others the wait runs into
        // its time limit and the test fails.
        send(category, id, parameter);
        return answerTo(id);
    }

    /// Waits for the answer to the message with the id, and sends nothing.
    QJsonObject answerTo(quint64 id)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kPatience) {
            // received() hands over all it has, and what does not match is dropped. Notices that
            // come along with the awaited answer are therefore lost to later checks.
            for (const QJsonObject& message : received()) {
                // JSON numbers are read as doubles, which hold the small ids used here exactly. A
                // message without an id reads as 0, so tests count from 1.
                if (message.value("id").toDouble() == double(id))
                    return message;
            }
            settle();
            m_peer->waitForReadyRead(10);
        }
        // The empty object returned after this makes the caller's comparison fail too, instead of
        // ending the test program.
        ADD_FAILURE() << "no answer to message " << id;
        return {};
    }

    void send(int category, quint64 id, const QString& parameter = {})
    {
        sendBytes(line(category, id, parameter));
    }
    // Takes bytes as they are, for malformed lines and for several lines in one write. The flush
    // hands them to the socket at once rather than on the next turn of the event loop.
    void sendBytes(const QByteArray& bytes)
    {
        m_peer->write(bytes);
        m_peer->flush();
    }

    // A line break ends a message. The compact form contains none, and JSON escapes those inside
    // the parameter. For example, line(28, 3) gives {"category":28,"id":3,"parameter":""} and a
    // line break.
    static QByteArray line(int category, quint64 id, const QString& parameter = {})
    {
        return QJsonDocument(
                   QJsonObject{{"category", category}, {"id", qint64(id)}, {"parameter", parameter}})
                   .toJson(QJsonDocument::Compact)
               + '\n';
    }

    /// What the workbench has sent since the last call.
    QList<QJsonObject> received()
    {
        // Lets the workbench act before the socket is read, or answers still in the making would
        // be missed.
        settle();
        m_peer->waitForReadyRead(10);
        // Takes complete lines only; the beginning of a line stays in the socket until its rest
        // has come.
        while (m_peer->canReadLine())
            m_received << QJsonDocument::fromJson(m_peer->readLine()).object();
        return std::exchange(m_received, {});
    }

    /// The menu 帮助, opened as a click on the menu bar opens it.
    QMenu* openHelpMenu()
    {
        // The title is compared with its mnemonic mark. popup() returns at once, unlike exec(), so
        // the test goes on while the menu is open.
        for (QMenu* menu : window().findChildren<QMenu*>()) {
            if (menu->title() == "帮助(&H)") {
                menu->popup(window().mapToGlobal(QPoint(40, 40)));
                settle();
                EXPECT_EQ(QApplication::activePopupWidget(), menu);
                return menu;
            }
        }
        ADD_FAILURE() << "no menu 帮助";
        return nullptr;
    }

    QString projectFolder() const { return path("bim"); }
    // The name matters: projectFolder() of the open acceptor treats a path ending in this file
    // differently from others. Neither the file nor its folder exists until a test or a message
    // makes it.
    QString servicePath() const { return projectFolder() + "/TDR4Service.TDR4"; }

private:
    // Keeps TMPDIR from before the constructor's body and puts it back at the end. As the first
    // member it is destroyed last, after the link and the server.
    struct TemporaryFolder
    {
        ~TemporaryFolder() { qputenv("TMPDIR", before); }
        QByteArray before = qgetenv("TMPDIR");
    } m_temporaryFolder;
    QLocalServer m_server;
    // As ready as the workbench is for the BIM host's messages.
    host::BimLink m_link{[this] { return workbench().isReadyForMessage(); },
                         [this](bool exitWaits) { workbench().clearWayForMessage(exitWaits); }};
    // Belongs to m_server, which deletes it along with itself.
    QLocalSocket* m_peer = nullptr;
    QList<QJsonObject> m_received;
};

TEST_F(MessageAcceptorsTest, OnlyServiceModeRegistersAnAcceptorForEachMessage)
{
    // 25 is missing on purpose: it has no acceptor, which leaves it free for the SlowAcceptor of a
    // later test.
    const QList<int> ids{0, 1, 2, 6, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29};
    TDRFactoryCenter& factories = TDRNVAChatClient::GetInstance().factoryCenter();
    for (const int id : ids)
        EXPECT_TRUE(factories.find(id)) << id;
    EXPECT_FALSE(factories.find(25));

    for (const int runType : {0, 1}) {
        // The factories sit in a single shared object, so those of service mode have to go first;
        // otherwise they would hide that registering adds nothing in the other run types.
        unregisterNVAMessageAcceptors();
        setSystemOption("TDR4RunType", runType);
        registerNVAMessageAcceptors();
        EXPECT_TRUE(factories.isEmpty()) << runType;
    }
}

TEST_F(MessageAcceptorsTest, TheProjectFolderIsThePartBeforeTheServiceFile)
{
    // With the service file's name the slash stays at the end, with another file it goes along
    // with the name. Callers that append a name have to expect both.
    EXPECT_EQ(TDROpenFileAcceptor::projectFolder("/a/b/TDR4Service.TDR4"), "/a/b/");
    EXPECT_EQ(TDROpenFileAcceptor::projectFolder("/a/b/Other.TDR4"), "/a/b");
}

TEST_F(MessageAcceptorsTest, OpeningTheOpenProjectAgainRepliesWithoutReopening)
{
    open();
    IHXVService* opened = service();
    // The code 10000 also comes back for opens that are refused, so it proves little here. That
    // the service is still the same object shows that nothing was reopened.
    EXPECT_EQ(exchange(0, 1, service()->project()->filePath()).value("code"), 10000);
    EXPECT_EQ(service(), opened);
}

TEST_F(MessageAcceptorsTest, ANewProjectThatCannotBeMadeSavesNothingUnderTheName)
{
    open();
    const QByteArray before = contentsOf(path("Project.TDR4"));
    objects(TElementType::Column).first()->setLocked(true);
    {
        // Holds the mutex that belongs to an open under way, so the message cannot make its new
        // project. It is released before the checks.
        const std::lock_guard opening(workbench().projects().openMutex);
        EXPECT_EQ(exchange(0, 1, servicePath()).value("code"), 10000);
    }
    // The folder may have been made, but no file: the edited project must neither be stored under
    // the new name nor saved into its own file on the way.
    EXPECT_FALSE(QFile::exists(servicePath()));
    EXPECT_TRUE(QFileInfo(projectFolder()).isDir());
    EXPECT_EQ(contentsOf(path("Project.TDR4")), before);
    EXPECT_TRUE(service()->project()->isModified());
}

TEST_F(MessageAcceptorsTest, LinesThatComeWhileAMessageIsHandledNeedNoMoreBytes)
{
    // The BIM host sends two lines at once while the first message is handled, and then only waits.
    TDRNVAChatClient::GetInstance().factoryCenter().insert(
        25, std::make_shared<TDRMessageAcceptorFactory<SlowAcceptor>>());
    SlowAcceptor::meanwhile = [this] {
        send(28, 2);
        sendBytes(line(28, 3) + line(28, 4));
    };
    send(25, 1);
    QList<int> answered;
    QElapsedTimer waited;
    waited.start();
    while (answered.size() < 3 && waited.elapsed() < kPatience) {
        for (const QJsonObject& message : received()) {
            // Notices have the id 0 and are skipped. Message 1 gets no answer of its own; one
            // would make the list below longer than expected.
            if (const int id = message.value("id").toInt())
                answered << id;
        }
    }
    EXPECT_THAT(answered, ElementsAre(2, 3, 4));
}

TEST_F(MessageAcceptorsTest, AnOpenThatIsRefusedSaysWhyInTheLog)
{
    // A package whose project database is no database.
    writeZip(path("Damaged.TDR4"), {{"ProjectData.ZVS", QByteArray(4096, 'x')}});
    const Log log;
    EXPECT_EQ(exchange(0, 1, path("Damaged.TDR4")).value("code"), 10000);
    EXPECT_FALSE(service());
    EXPECT_THAT(log.text(), HasSubstr("was not opened: 工程文件格式非法"));
    // Unlike an open by category 0, this one reports its failure in the code as well.
    EXPECT_EQ(exchange(20, 2, path("Missing.TDR4")).value("code"), 2);
    EXPECT_THAT(log.text(), HasSubstr("was not opened: 文件不存在，请检查"));
    // The reason of the last failed check stays until another check fails; logging changes nothing of it.
    EXPECT_EQ(systemOption("TDR4HalvrcLastErrorMsg").toString(), "工程文件格式非法");
    EXPECT_EQ(exchange(0, 3, writeProject(sample::gridBuilder(1, 1), "Good.TDR4")).value("code"), 10000);
    ASSERT_TRUE(service());
    // Not even a successful open clears the reason, so the option alone does not tell whether the
    // last open failed.
    EXPECT_EQ(systemOption("TDR4HalvrcLastErrorMsg").toString(), "工程文件格式非法");
}

TEST_F(MessageAcceptorsTest, AnOpenRefusedForWhatThePackageHoldsSaysWhyInTheLog)
{
    const QString good = writeProject(sample::gridBuilder(1, 1), "Good.TDR4");
    QDir().mkpath(path("good"));
    QStringList names;
    expectSuccess(host::unpackArchive(good, path("good"), names));
    // An intact database, packed again below under wrong names or in odd packages, so that each
    // case fails for its packaging and not for its content.
    const QByteArray database = contentsOf(path("good/ProjectData.ZVS"));
    const auto oldWithout = [&](const char* table) {
        const QString file = writeProject(sample::gridBuilder(1, 1), QString("Old%1.TDR4").arg(table));
        // Turns the file into one of an older layout, which makes the open start an upgrade. The
        // table is dropped only afterwards, because the rewriting works on a complete project, and
        // its absence then breaks the upgrade.
        expectSuccess(sample::rewriteAsOf(file, 1180));
        runSql(file, QString("DROP TABLE %1").arg(table));
        return file;
    };
    struct Case
    {
        QString file;
        QString why; ///< %1 is the file's path
    };
    const auto package = [&](const QString& name, const std::vector<ZipEntry>& entries) {
        writeZip(path(name), entries);
        return path(name);
    };
    const auto written = [&](const QString& name, const QByteArray& bytes) {
        writeFile(path(name), bytes);
        return path(name);
    };
    // An empty entry name gives a package with no entries at all. Otherwise the name goes in byte
    // by byte, so it may hold a NUL.
    const auto raw = [&](const QString& name, const QByteArray& entry) {
        RawZip zip;
        if (!entry.isEmpty())
            zip.add(entry, database);
        return written(name, zip.bytes());
    };
    // The length 17 in the Nul case is 15 characters of ProjectData.ZVS, the NUL and the x.
    // Without it the name would end at the NUL and be the right one.
    const Case cases[] = {
        {raw("Empty.TDR4", {}), "%1: 压缩包中没有 ProjectData.ZVS"},
        {package("Other.TDR4", {{"Other.ZVS", database}}), "%1: 压缩包中没有 ProjectData.ZVS"},
        {package("Folder.TDR4", {{"sub/ProjectData.ZVS", database}}),
         "%1: 压缩包中没有 ProjectData.ZVS，只有 sub/ProjectData.ZVS"},
        {raw("Nul.TDR4", QByteArray("ProjectData.ZVS\0x", 17)), "ProjectData.ZVS\\0x: 名称含有空字符"},
        {package("Case.TDR4", {{"projectdata.zvs", database}}),
         "%1: 压缩包中没有 ProjectData.ZVS，只有 projectdata.zvs"},
        {written("Bomb.TDR4", overlappingBomb()), "%1: 压缩包中的文件相互重叠"},
        {oldWithout("Floor"), "工程库升级失败"},
        {oldWithout("_Tables"), "工程库升级失败"},
    };
    quint64 id = 0;
    for (const Case& c : cases) {
        // A new log for each case, so that the reason of one package cannot satisfy the check of
        // the next.
        const Log log;
        EXPECT_EQ(exchange(0, ++id, c.file).value("code"), 10000);
        EXPECT_FALSE(service()) << c.file;
        // The line break at the end belongs to the text looked for, so nothing may follow the
        // reason.
        const QString line = "The project " + c.file + " was not opened: " + c.why.arg(c.file) + '\n';
        EXPECT_THAT(log.text(), HasSubstr(line.toStdString()));
        EXPECT_THAT(log.text(), Not(HasSubstr("refused"))) << c.file;
    }
}

TEST_F(MessageAcceptorsTest, WhatIsNoPlainFileOrNoFileNameIsRefusedWithItsReasonInTheLog)
{
    writeWithDamagedFreeList(writeProject(sample::buildShowcase, "Good.TDR4"), "TDRProjectData.ZVS",
                             path("Side.TDR4"));
    // Opening a FIFO for reading waits until somebody writes, and /dev/zero has no end. The kind
    // of file must be found out before reading, or the workbench would hang here.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("Fifo")), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", path("Zero")));
    QDir().mkpath(path("Folder"));
    // The first half of a surrogate pair without its second has no UTF-8 form, so no file name can
    // express this path.
    const QString halfPair = path("Half") + QChar(0xD800) + ".TDR4";

    struct Case
    {
        int category;
        QString parameter;
        QString logged;
    };
    const Case cases[] = {
        {21, path("Fifo"), "The ID map " + path("Fifo") + " was not read: it is no plain file"},
        {21, path("Zero"), "The ID map " + path("Zero") + " was not read: it is no plain file"},
        {21, path("Folder"), "The ID map " + path("Folder") + " was not read: it is no plain file"},
        {21, path("Missing.json"), "The ID map " + path("Missing.json") + " was not read: it does not exist"},
        {20, path("Fifo"), "The project " + path("Fifo") + " was not opened: 不是普通文件，请检查"},
        {20, path("Zero"), "The project " + path("Zero") + " was not opened: 不是普通文件，请检查"},
        {20, path("Missing.TDR4"),
         "The project " + path("Missing.TDR4") + " was not opened: 文件不存在，请检查"},
        {0, halfPair, "was not opened: the path holds a character that no file name can hold"},
        {0, path("Side.TDR4"), "TDRProjectData.ZVS - 数据库已损坏"},
    };
    quint64 id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged.toStdString());
        const Log log;
        // Sent without waiting for its own answer, so the check does not depend on whether the
        // category gives one in this case.
        send(c.category, ++id, c.parameter);
        // Answered only once what came before it has been handled.
        exchange(28, ++id);
        EXPECT_THAT(log.text(), HasSubstr(c.logged.toStdString()));
        EXPECT_FALSE(service());
    }
    // Encoding the path puts some replacement in place of the odd character, and no file may have
    // come into being under that name.
    EXPECT_FALSE(fileExists(halfPair));
}

TEST_F(MessageAcceptorsTest, ARefusedPathIsLoggedOnceWholeAndWithItsReason)
{
    open();
    // C functions would end this path at the NUL and see Cut.TDR4, so both the refusal and the log
    // have to deal with the whole text. In the log the NUL shows as a backslash and a zero.
    const QString cut = path("Cut.TDR4") + QChar(0) + ".txt";
    const QString shown = path("Cut.TDR4") + "\\0.txt";
    const Log log;
    exchange(20, 1, cut);
    exchange(6, 2, cut);
    // A parameter that is no text makes the line malformed; the NUL in it is no reason to cut its log line.
    constexpr char kMalformed[] = "{\"category\": 0, \"id\": 3, \"parameter\": 5, \"x\": \"a\0b\"}\n";
    // sizeof counts the closing NUL, which is taken off; the one inside stays, because the length
    // is passed along.
    sendBytes(QByteArray(kMalformed, sizeof kMalformed - 1));
    exchange(20, 4, path("Missing.TDR4"));
    const int notices = HXVMessageBox::noticeCount();
    // 300 characters are beyond the limit of 258 whatever the folder, so this path is refused for
    // its length before any file is looked for.
    exchange(20, 5, path(QString(300, 'x') + ".TDR4"));
    EXPECT_EQ(HXVMessageBox::noticeCount() - notices, 1) << "a path too long is told also when no user asked";

    const QString text = QString::fromStdString(log.text());
    EXPECT_FALSE(text.contains(QChar(0)));
    EXPECT_EQ(text.count("The project " + shown + " was not opened: 文件不存在，请检查\n"), 1);
    EXPECT_EQ(text.count("The model exchange file " + shown + " was not imported: " + shown), 1);
    EXPECT_EQ(
        text.count(R"(Dropped a malformed message: {"category": 0, "id": 3, "parameter": 5, "x": "a\0b"})"),
        1);
    EXPECT_EQ(text.count("was not opened: 工程文件路径名称超出最大文件合法长度"), 1);
    // Messages 1, 4 and 5 are the opens. The import and the malformed line are logged in other
    // words, so a fourth match would mean that one open was logged twice.
    EXPECT_EQ(text.count("was not opened"), 3) << text;
    EXPECT_FALSE(text.contains("refused"));
}

TEST_F(MessageAcceptorsTest, ControlCharactersFromOutsideReachTheLogEscaped)
{
    const Log log;
    // The raw bytes would set the window title and clear the screen of a terminal that shows the
    // log, so they have to arrive there in a readable form.
    sendBytes("{\"category\": 0, \"id\": 1, \"parameter\": 5, \"x\": \"\x1b]0;owned\x07\x1b[2J\"}\n");
    // The bytes c2 9b are the UTF-8 form of the single control character U+009B, which is why the
    // log is expected to show \x9b and not two escapes.
    exchange(20, 2, path("Forged\r\nThe project \x1b[2J\x7f\xc2\x9b.TDR4"));
    // A package whose entry the store refuses, with a line break in its name. The zip library reads a name
    // with other control characters in the old DOS code page, where they are pictures.
    writeZip(path("Names.TDR4"), {{"../\r\nForged\t", "x"}});
    exchange(0, 3, path("Names.TDR4"));

    const QString text = QString::fromStdString(log.text());
    EXPECT_THAT(log.text(), HasSubstr(R"("x": "\x1b]0;owned\x07\x1b[2J"})"));
    EXPECT_THAT(log.text(), HasSubstr(R"(Forged\r\nThe project \x1b[2J\x7f\x9b.TDR4 was not opened)"));
    EXPECT_THAT(log.text(), HasSubstr(R"(../\r\nForged\t: 指向压缩包之外)"));
    EXPECT_EQ(text.count('\n'), 4) << "one line for each of the four logs";
    // Looks at each character instead of the known ones. The category covers DEL and the range
    // around U+009B as well as those below the space.
    for (const QChar c : text)
        EXPECT_TRUE(c == '\n' || c.category() != QChar::Other_Control) << text;

    // A box that nobody sees keeps its lines, and quotes the rest as the log does.
    testing::internal::CaptureStderr();
    // In silent mode the text of a box goes to stderr. Its own line break is kept, while the
    // escape character in the path is written out.
    HXVMessageBox::information(nullptr, "提示", "无法保存\n" + path("\x1b[2J.TDR4"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              ("无法保存\n" + path("\\x1b[2J.TDR4") + '\n').toStdString());
}

TEST_F(MessageAcceptorsTest, APathIsNotCutNorAFileOfAnotherKindReplaced)
{
    open();
    IHXVService* opened = service();
    objects(TElementType::Column).first()->setLocked(true);
    // This code also comes back from a successful save further down, so the checks rest on the
    // files and the project's state, not on the code.
    EXPECT_EQ(exchange(1, 1, path("Cut.TDR4") + QChar(0) + ".txt").value("code"), 10001);
    EXPECT_FALSE(QFile::exists(path("Cut.TDR4")));
    EXPECT_EQ(exchange(0, 5, path("Cut") + QChar(0) + "/TDR4Service.TDR4").value("code"), 10000);
    EXPECT_EQ(service(), opened) << "nothing takes the open project's place";
    EXPECT_FALSE(QFileInfo::exists(path("Cut")));

    writeFile(path("Notes.txt"), "mine");
    // An existing file that is no project must not be overwritten, neither by a save nor by a
    // close. After the failed close the edit is still there to be stored elsewhere.
    EXPECT_EQ(exchange(1, 2, path("Notes.txt")).value("code"), 10001);
    EXPECT_EQ(exchange(2, 3, path("Notes.txt")).value("code"), 10002);
    EXPECT_EQ(contentsOf(path("Notes.txt")), "mine");
    ASSERT_TRUE(service()) << "a project that could not be saved stays open";
    EXPECT_TRUE(service()->project()->isModified());

    // Its own file, and another project, it replaces.
    const QString other = writeProject(sample::gridBuilder(1, 1), "Other.TDR4");
    EXPECT_EQ(exchange(1, 4, other).value("code"), 10001);
    EXPECT_FALSE(service()->project()->isModified());
    // The file held a project without any lock, so exactly one locked column shows that the edited
    // project has taken its place.
    EXPECT_EQ(runSql(other, "SELECT count(*) FROM ColumnEdo WHERE Locked = 1"), "1");
}

TEST_F(MessageAcceptorsTest, AWorkbenchThatEndsWithEditsLeavesThemRecoverable)
{
    open();
    objects(TElementType::Column).first()->setLocked(true);
    endWorkbench();
    // The workbench ended without anybody being asked about the edit. The marker kept for the
    // project file still leads to a work folder, from which a later open can restore it.
    EXPECT_FALSE(host::CrashMarker(path("Project.TDR4")).recoverableWorkFolder().isEmpty());
}

TEST_F(MessageAcceptorsTest, ACloseWhoseFileCannotBeWrittenKeepsTheProject)
{
    open();
    objects(TElementType::Column).first()->setLocked(true);
    {
        // The write fails for lack of space, and a close that cannot store the edit must not throw
        // the project away.
        const FullDisk full(4096);
        EXPECT_EQ(exchange(2, 1, path("Elsewhere.TDR4")).value("code"), 10002);
    }
    ASSERT_TRUE(service());
    EXPECT_TRUE(service()->project()->isModified());

    // A save that a receiver refuses is no failure: the project closes.
    const Receiver refuse([](HXVBroadcastEvent* event) {
        if (auto* saveAs = event->as<HXVBroadcastEventBeforeSaveAs>())
            saveAs->goAhead = false;
    });
    // The same message with the same code as above, but this time the project goes. The difference
    // lies in the receiver's refusal, which counts as a decision and not as a failed write.
    EXPECT_EQ(exchange(2, 2, path("Elsewhere.TDR4")).value("code"), 10002);
    EXPECT_FALSE(service());
    EXPECT_FALSE(QFile::exists(path("Elsewhere.TDR4")));
}

TEST_F(MessageAcceptorsTest, NoticesHaveNoIdAndAnswersNoReplyFlag)
{
    open();
    // Drops what opening has sent, so that the next check sees the notice about the save alone.
    received();
    objects(TElementType::Column).first()->setLocked(true);
    choose("Save");
    EXPECT_THAT(received(),
                ElementsAre(QJsonObject{{"type", "File"}, {"id", 0}, {"code", 10001}, {"reply", false}}));

    // Answers to the BIM host's answers would never end.
    send(27, 1, "0;done");
    send(29, 2, "0;done;more");
    EXPECT_THAT(received(), IsEmpty());
}

TEST_F(MessageAcceptorsTest, TheProgressCommandPassesOnTheFirstKnownKey)
{
    received();
    const auto run = [](const QVariantMap& values) {
        TDRCommandParams parameters;
        for (auto value = values.begin(); value != values.end(); ++value)
            parameters.insert(value.key(), value.value());
        EXPECT_TRUE(TDRCommandMgr::instance()->executeCommand("cmdGatherCalcProgress", parameters));
    };
    // The position comes first in the map, yet the state is passed on: the order is that of the
    // command, not of the keys. Likewise the text wins over the range in the next call, and an
    // unknown key alone sends nothing.
    run({{"ProgressPos", 4}, {"ProgressState", 2}});
    run({{"ProgressInfo", "汇总"}, {"ProgressRange", 9}});
    run({{"Unknown", 1}});
    EXPECT_THAT(received(),
                ElementsAre(QJsonObject{{"type", "GatherCalcProgress"}, {"id", 0}, {"state", 2}},
                            QJsonObject{{"type", "GatherCalcProgress"}, {"id", 0}, {"info", "汇总"}}));
}

TEST_F(MessageAcceptorsTest, CalculatingTellsTheBimHostHowFarItHasGot)
{
    open();
    received();
    press("CVK_GatherCalcAc");
    QStringList progress;
    for (const QJsonObject& message : received()) {
        // Picks out of each message the one key that tells its kind, so the list reads as the
        // course of the calculation.
        if (message.value("type") == "GatherCalcProgress")
            progress << message.keys().filter(QRegularExpression("^(state|info|range|position)$"));
    }
    // State, text, range, at least one position and the closing state make five. It is an ASSERT
    // because the next lines index into the list.
    ASSERT_GE(progress.size(), 5);
    EXPECT_THAT(progress.mid(0, 3), ElementsAre("state", "info", "range"));
    EXPECT_EQ(progress[3], "position");
    EXPECT_EQ(progress.last(), "state");
}

TEST_F(MessageAcceptorsTest, TheDesignResultTakesItsLevelAndDescriptionFromTheProjectInformation)
{
    // A null level leaves the entry out altogether, unlike an empty or odd text. The two
    // descriptions are there to show that the first one counts.
    const auto items = [](const QString& level) {
        QList<CVKProjSettingItem> list{{"Description", "", "南楼"}, {"Description", "", "北楼"}};
        if (!level.isNull())
            list.append({"AseismicLevelDict", "", level});
        return list;
    };
    EXPECT_EQ(designDescription(items("3")), "南楼");
    EXPECT_EQ(designDescription({}), "");
    // A missing level is sent as -1. A stored one that is no usable number falls back to 5, as
    // both "0" and the word do, while "3" is passed on as 3.
    const std::pair<QString, int> levels[] = {{QString(), -1}, {"0", 5}, {"三级", 5}, {"3", 3}};
    for (const auto& [stored, sent] : levels)
        EXPECT_EQ(designAseismicLevel(items(stored)), sent) << stored;
}

TEST_F(MessageAcceptorsTest, TheDesignResultNamesItsFilesAndHidesTheWorkbench)
{
    open();
    received();
    ASSERT_TRUE(exportDesignResultToNVA(service()));
    // Lies in the test's own temporary folder, because the constructor has redirected TMPDIR.
    const QString folder = QDir::tempPath() + "/Export/TDR/";
    EXPECT_THAT(received(), ElementsAre(QJsonObject{{"type", "TDRDesignResult"},
                                                    {"id", 0},
                                                    {"description", ""},
                                                    {"aseismicLevel", -1},
                                                    {"packetPath", folder + "SyncPacketInfoToNVA.json"},
                                                    {"supportPath", folder + "SyncSupportInfoToNVA.json"}}));
    EXPECT_TRUE(QFile::exists(folder + "SyncPacketInfoToNVA.json"));
    // With the result handed over, the workbench steps back behind the BIM host: its window goes
    // and both options change along with it.
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(systemOption("IsInTDRDesignEvn").toBool());
    EXPECT_TRUE(systemOption("TdrWithNVAStyle").toBool());
}

TEST_F(MessageAcceptorsTest, AnExportThatCannotBeWrittenSendsAndHidesNothing)
{
    open();
    received();
    // A plain file of this name keeps the folder from being made, whatever rights the test runs
    // with.
    writeFile(QDir::tempPath() + "/Export", "a file where the folder should be");
    ASSERT_TRUE(QFileInfo(QDir::tempPath() + "/Export").isFile());
    // Set to true beforehand because a successful export leaves it false; otherwise an unwanted
    // change would not show.
    setSystemOption("IsInTDRDesignEvn", true);
    {
        const Log log;
        EXPECT_FALSE(exportDesignResultToNVA(service()));
        EXPECT_THAT(log.text(),
                    HasSubstr("The design result cannot be written into " + QDir::tempPath().toStdString()
                              + "/Export/TDR/ - 无法创建文件夹"));
    }
    EXPECT_THAT(received(), IsEmpty());
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(systemOption("IsInTDRDesignEvn").toBool());
    EXPECT_FALSE(systemOption("TdrWithNVAStyle").toBool());
}

TEST_F(MessageAcceptorsTest, ExchangeFilesGoOnlyOnceTheyHaveBeenTakenIn)
{
    open();
    QDir().mkpath(projectFolder());
    const QString model = projectFolder() + "/model.nrq2";
    writeFile(model, R"({"floors": [], "elements": [], "objects": []})");
    // One companion file is broken and the other is good. The broken one has to stay for another
    // try, and the good one goes once its content has been taken in.
    writeFile(projectFolder() + "/SyncPacketInfoToTDR.json", "{ not json");
    writeFile(projectFolder() + "/SyncSupportInfoToTDR.json", R"({"floors": []})");
    EXPECT_EQ(exchange(23, 1, QString(R"({"nrq": "%1"})").arg(model)).value("text"), "ok");
    EXPECT_TRUE(QFile::exists(projectFolder() + "/SyncPacketInfoToTDR.json"));
    EXPECT_FALSE(QFile::exists(projectFolder() + "/SyncSupportInfoToTDR.json"));

    // A file that cannot be imported is answered as such, and what else came is taken all the same.
    writeFile(model, "[]");
    // An array instead of an object makes the model unusable. The project information is JSON
    // inside a JSON text, hence the escaped quotes.
    EXPECT_EQ(
        exchange(23, 2, QString(R"({"nrq": "%1", "ProjectInfo": "{\"Description\": \"南楼\"}"})").arg(model))
            .value("text"),
        "err");
    // The description is in the open project but not in its file, so taking it in does not save by
    // itself.
    EXPECT_EQ(runSql(path("Project.TDR4"), "SELECT count(*) FROM ProjInfo WHERE FieldName = 'Description'"),
              "0");
    EXPECT_EQ(
        designDescription(CVKProjectInfoDAO(service()->model()->database(), nullptr).getProjSettingItems()),
        "南楼");
}

TEST_F(MessageAcceptorsTest, TheFilesBesideTheIdMapReplaceLinksPlantedAtTheirNames)
{
    open();
    QDir().mkpath(projectFolder());
    const QString map = projectFolder() + "/map.json";
    writeFile(map, R"({"floors": [], "elements": [], "objects": []})");
    writeFile(path("Notes.txt"), "the user's notes");
    writeFile(path("Plan.txt"), "the user's plan");
    // Writing through these links would overwrite the user's own files. The export has to put new
    // plain files in place of the links.
    ASSERT_TRUE(QFile::link(path("Notes.txt"), projectFolder() + "/SyncPacketInfoToNVA.json"));
    ASSERT_TRUE(QFile::link(path("Plan.txt"), projectFolder() + "/SyncSupportInfoToNVA.json"));

    EXPECT_EQ(exchange(21, 1, map).value("code"), 10030);
    EXPECT_EQ(contentsOf(path("Notes.txt")), "the user's notes");
    EXPECT_EQ(contentsOf(path("Plan.txt")), "the user's plan");
    for (const char* name : {"/SyncPacketInfoToNVA.json", "/SyncSupportInfoToNVA.json"}) {
        EXPECT_FALSE(QFileInfo(projectFolder() + name).isSymLink()) << name;
        EXPECT_TRUE(QJsonDocument::fromJson(contentsOf(projectFolder() + name)).isObject()) << name;
    }
}

TEST_F(MessageAcceptorsTest, TheFloorSettingsAnswerWhenTheyAreClosed)
{
    // The settings are a dialog that has to come up here, which silent mode would prevent.
    setSystemOption("SilentForAll", false);
    open();
    const QString name = service()->model()->floors().last()->name();
    // Acts as the user while the dialog is open. The first row of the table is the topmost storey,
    // which is the last in the model's list; column 0 holds the name and column 2 the height.
    user.onDialog = [](QDialog* dialog) {
        auto* table = dialog->findChild<QTableWidget*>();
        table->item(0, 0)->setText("屋面层");
        table->item(0, 2)->setData(Qt::EditRole, 4500);
        screenshot(dialog, "floor-settings");
        dialog->accept();
    };
    EXPECT_EQ(exchange(22, 1).value("code"), 0);
    EXPECT_EQ(service()->model()->floors().last()->name(), "屋面层");
    EXPECT_EQ(service()->model()->floors().last()->height(), 4500);
    // Name and height were accepted together, and one undo brings the old name back.
    undo();
    EXPECT_EQ(service()->model()->floors().last()->name(), name);

    user.onDialog = [](QDialog* dialog) { dialog->reject(); };
    // A dismissed dialog is answered too, with 1 in place of 0, so the BIM host does not wait in
    // vain.
    EXPECT_EQ(exchange(22, 2).value("code"), 1);
    // Opened by the user, they answer nobody.
    press("CVK_FloorSettingAc");
    EXPECT_THAT(received(), IsEmpty());
}

TEST_F(MessageAcceptorsTest, AFloorImportThatIsRefusedSaysWhyInItsAnswer)
{
    open();
    IHXVModel* model = service()->model();
    IHXVFloor* ground = model->floors().at(1);
    ASSERT_EQ(ground->name(), "首层");
    // Ties the host's id 101 to this storey, so that the import changes its height instead of
    // meeting an unknown floor.
    TDRNVAFloorIDReleationManager(model).addMapData(101, ground->id());
    // A short column on a transfer beam, which follows the top of its storey.
    IHXVElementDrawObj* column = ground->drawObjs({TElementType::Column}).front();
    // The foot now stands 3600 above the bottom of the storey while the top follows the height. A
    // height of 3000 would put the top below the foot; 3601 is the least that leaves anything of
    // the column, and 3700 leaves 100.
    column->record().masterRecord(u"ShapeID").setDouble(u"BottomOffset", 3600);
    // The parameter is the id and the path of the file, parted by a semicolon.
    const auto fileWithHeight = [&](int height) {
        const QString file = path("model.nrq2");
        writeFile(file, QStringLiteral(R"({"floors": [{"id": 101, "name": "首层", "bottomElevation": 0,
                                                       "height": %1}], "elements": [], "objects": []})")
                            .arg(height)
                            .toUtf8());
        return "101;" + file;
    };

    {
        const Log log;
        EXPECT_EQ(
            exchange(26, 1, fileWithHeight(3000)),
            (QJsonObject{{"type", "SyncFloorInfoResult"},
                         {"id", 1},
                         {"code", 4},
                         {"text", "导入失败：首层的层高不能小于3601，否则立在层中的柱墙将高不过其底部"}}));
        EXPECT_THAT(log.text(),
                    HasSubstr("a column or wall standing halfway up 首层 would have its top at or "
                              "below its foot under a height of less than 3601"));
    }
    // The refused import must have changed nothing; 4200 is the height the storey had before.
    EXPECT_EQ(ground->height(), 4200);

    EXPECT_EQ(exchange(26, 2, fileWithHeight(3700)),
              (QJsonObject{{"type", "SyncFloorInfoResult"}, {"id", 2}, {"code", 0}, {"text", "成功"}}));
    EXPECT_EQ(ground->height(), 3700);
}

TEST_F(MessageAcceptorsTest, AnOpenMenuHoldsNoMessage)
{
    open();
    QMenu* help = openHelpMenu();
    ASSERT_TRUE(help);

    // An open menu runs its own event handling and could keep the message waiting. It is closed to
    // clear the way, and the answer comes without the user doing anything.
    EXPECT_EQ(exchange(28, 1).value("type"), "SyncFloorSettingResult");
    EXPECT_FALSE(help->isVisible());
}

TEST_F(MessageAcceptorsTest, TheExitEndsARunningPickAsEscDoesAndOtherMessagesWaitForIt)
{
    open();
    // Stays empty while the pick runs, and becomes 0 if it ends with nothing picked, so the two
    // can be told apart.
    std::optional<size_t> picked;
    service()->commandManager()->runCommand(
        "TDRCMD_EDIT_COLUMNPICK",
        {[&](std::vector<IHXVElementDrawObj*>& objects) { picked = objects.size(); }}, 0);
    received();
    send(28, 1);
    QElapsedTimer waited;
    waited.start();
    // Keeps reading for half a second, as a single look could come before a wrong answer had time
    // to arrive.
    while (waited.elapsed() < 500)
        EXPECT_THAT(received(), IsEmpty()) << "a message waits for a running pick";
    EXPECT_FALSE(picked);
    // Meanwhile the user's menu stays open.
    QMenu* help = openHelpMenu();
    ASSERT_TRUE(help);
    for (waited.restart(); waited.elapsed() < 300;)
        EXPECT_THAT(received(), IsEmpty());
    EXPECT_TRUE(help->isVisible());

    // The exit alone may break off the pick. That also frees message 1, which has been waiting,
    // and its answer has to come before the window goes.
    send(24, 2);
    EXPECT_EQ(answerTo(1).value("type"), "SyncFloorSettingResult");
    EXPECT_EQ(picked, std::optional<size_t>(0)) << "the pick ended with nothing picked";
    EXPECT_FALSE(help->isVisible());
    // The project may be closed by now, so a missing service counts the same as one with no
    // special command running.
    EXPECT_EQ(service() ? service()->commandManager()->runningCommandName() : "ZNCMD_DEFAULT",
              "ZNCMD_DEFAULT");
    // Then the exit closes the window, and with it the project.
    waited.restart();
    while (service() && waited.elapsed() < kPatience)
        settle();
    EXPECT_FALSE(service());
}

} // namespace

TEST_F(MessageAcceptorsTest, ASettingsWindowIsReportedOnlyOutsideTheDesignEnvironment)
{
    // The acceptors depend on the run type, but these notices do not need service mode: they are
    // expected over the same link with the type 1.
    setSystemOption("TDR4RunType", 1);
    open();
    received();
    const std::pair<const char*, const char*> windows[] = {
        {"TDR_BendAdjustAc", "TDRBendAdjustSettingWidget"},
        {"TDR_JointSettingAc", "TDRJointSettingMainFrm"},
        {"TDR_ModulusSettingAc", "TDRModulusSettingWidget"},
    };
    for (const auto& [action, windowClass] : windows) {
        setSystemOption("IsInTDRDesignEvn", false);
        press(action);
        ASSERT_TRUE(toolWindow()) << action;
        EXPECT_THAT(received(), ElementsAre(QJsonObject{{"type", "DialogShowed"},
                                                        {"id", 0},
                                                        {"dialog", windowClass},
                                                        {"title", toolWindow()->windowTitle()},
                                                        {"editsProject", true}}));
        // The same action is pressed once more within the design environment, where the window
        // must not be reported. The option is set anew at the start of each round.
        setSystemOption("IsInTDRDesignEvn", true);
        press(action);
        EXPECT_THAT(received(), IsEmpty()) << action;
    }
}
