/*
 * Gives the tests files, archives and databases to work on, and makes the system fail or stop at a
 * chosen moment. Guards and functions such as atSystemCall() only set the globals at the top; the
 * replaced system functions at the end read them at each call and pass on to the real ones. File
 * size limits are set in the process itself, and crashes are played out in a forked child, so that
 * the test survives them. Archives are written with libzip, or byte by byte where libzip would not
 * give the wanted layout.
 */
#include "Support.h"

#include "Host/store/Archive.h"
#include "Host/store/Files.h"
#include "host/HXVCore.h"

#include <QProcess>
#include <QThread>
#include <QUuid>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <climits>
#include <csignal>

namespace test {
namespace {

// One chosen point in the program's system calls: which call, on which paths, and what to do just
// before or after it.
struct Stop
{
    SystemCall call;
    Moment moment;
    std::function<bool(const QString&)> accepts;
    std::function<void()> action;
};
// There is one stop at a time. A hit does not clear it, so the action runs at each matching call,
// and an action that makes such a call itself comes back to it.
std::optional<Stop> g_stop;
bool g_noLocks = false;
std::optional<std::pair<quint64, quint64>> g_smallDisk; // free bytes and files
QtMessageHandler g_previousHandler = nullptr;
// Shared by all Log objects, so only one may live at a time: a second would take note() for the
// previous handler, and note() would then call itself without end.
QString g_logged;

void note(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    g_logged += text + '\n';
    g_previousHandler(type, context, text);
}

template <typename Function>
Function* systemFunction(const char* name)
{
    // RTLD_NEXT looks past this object, and so finds the system's function. An ordinary lookup
    // could find the replacement below, which would call itself.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// Calls the system's own function, with the test's action before or after it.
template <typename Call>
int stoppable(SystemCall call, const char* path, const Call& systemCall)
{
    const bool stops = g_stop && g_stop->call == call && g_stop->accepts(QFile::decodeName(path));
    if (stops && g_stop->moment == Moment::Before)
        g_stop->action();
    const int result = systemCall();
    if (stops && g_stop->moment == Moment::After) {
        const int error = errno; // which the caller reads
        g_stop->action();
        errno = error;
    }
    return result;
}

/// The path of what the descriptor has open, or of the name relative to the folder that it has open.
QByteArray pathAt(int descriptor, const char* name = nullptr)
{
    // An absolute name, or one relative to the current folder, is used as it stands. Otherwise,
    // with the descriptor open on /tmp/a, the name b gives /tmp/a/b.
    if (name && (name[0] == '/' || descriptor == AT_FDCWD))
        return name;
    char path[PATH_MAX] = {};
    // readlink() adds no closing zero and returns -1 on failure, which is taken as an empty path
    // below.
    const ssize_t size =
        readlink(QByteArray("/proc/self/fd/" + QByteArray::number(descriptor)), path, sizeof path - 1);
    const QByteArray folder(path, std::max<ssize_t>(size, 0));
    return name ? folder + '/' + name : folder;
}

void limitFileSize(rlim_t size)
{
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, and it is held to the hard one, so that it can be raised again
    // later.
    limit.rlim_cur = std::min(size, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

void expectSuccess(const HXVResult& result)
{
    EXPECT_TRUE(result) << result.reason();
}

// A file that cannot be read gives the same empty bytes as an empty one.
QByteArray contentsOf(const QString& path)
{
    return host::readFile(path).value_or(QByteArray());
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    expectSuccess(host::writeFileSafely(path, bytes));
}

void writeZip(const QString& path, const std::vector<ZipEntry>& entries)
{
    zip_t* zip = zip_open(QFile::encodeName(path), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const ZipEntry& entry : entries) {
        // The source does not copy the bytes, and they are read only in zip_close(), so the
        // entries have to live until then.
        const zip_int64_t index = zip_file_add(
            zip, entry.name, zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0), 0);
        if (entry.isLink)
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK) << 16);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

namespace {

/// Each value little-endian, in as many bytes as it is paired with.
void append(QByteArray& bytes, std::initializer_list<std::pair<quint64, int>> fields)
{
    for (const auto& [value, size] : fields) {
        for (int i = 0; i < size; ++i)
            bytes += char(value >> (8 * i) & 0xFF);
    }
}

QByteArray deflated(const QByteArray& content)
{
    z_stream stream = {};
    // Negative window bits give a bare deflate stream without zlib's header and checksum, as zip
    // entries hold it.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // The bound is large enough for the single call with Z_FINISH to take in everything.
    QByteArray packed(int(deflateBound(&stream, uLong(content.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.constData()));
    stream.avail_in = uInt(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(int(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

} // namespace

// The run of fields that a local header and a directory record have in common. The callers write
// the signature before it, and what differs after it.
void RawZip::appendHeader(QByteArray& bytes, const Entry& entry)
{
    // Version needed, flags, deflated, time and date, CRC, sizes and the name's length.
    append(bytes, {{20, 2},
                   {0, 2},
                   {8, 2},
                   {0, 4},
                   {entry.crc, 4},
                   {entry.packed, 4},
                   {entry.size, 4},
                   {quint64(entry.name.size()), 2}});
}

// Appends a local header and the packed content, and returns where the header starts, for use with
// addAlias(). The first entry is at 0.
quint32 RawZip::add(const QByteArray& name, const QByteArray& content)
{
    // The same byte array passed again is not packed again. Holding a reference to it keeps its
    // buffer from being reused for other content.
    if (!content.isSharedWith(m_lastContent)) {
        m_lastContent = content;
        m_lastPacked = deflated(content);
    }
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size()));
    const Entry entry{name, quint32(crc), quint32(m_lastPacked.size()), quint32(content.size()),
                      quint32(m_data.size())};
    m_data += "PK\3\4";
    appendHeader(m_data, entry);
    append(m_data, {{0, 2}}); // no extra field
    m_data += name + m_lastPacked;
    m_entries.push_back(entry);
    return entry.offset;
}

// Adds a second directory record for data that is already there, so the archive hardly grows. The
// offset must be one that add() returned, since the search result is used unchecked. The local
// header keeps the first name.
void RawZip::addAlias(const QByteArray& name, quint32 offset)
{
    const auto original = std::find_if(m_entries.begin(), m_entries.end(),
                                       [offset](const Entry& entry) { return entry.offset == offset; });
    Entry alias = *original;
    alias.name = name;
    m_entries.push_back(alias);
}

// Puts the entries' data first, then the directory, then the end records. The stored data is not
// changed, so both forms can be made from one object. Without zip64 the count has two bytes, so
// 65536 entries would be written as 0.
QByteArray RawZip::bytes(bool zip64) const
{
    // The largest 32-bit value tells a reader to look for the real one in the zip64 fields.
    constexpr quint64 kInZip64 = 0xFFFFFFFF;
    QByteArray directory;
    for (const Entry& entry : m_entries) {
        directory += "PK\1\2";
        append(directory, {{zip64 ? 45u : 20u, 2}}); // made by
        if (zip64) {
            // Version needed, flags, deflated, time and date, CRC, sizes and the name's length.
            append(directory, {{45, 2},
                               {0, 2},
                               {8, 2},
                               {0, 4},
                               {entry.crc, 4},
                               {kInZip64, 4},
                               {kInZip64, 4},
                               {quint64(entry.name.size()), 2}});
        } else {
            appendHeader(directory, entry);
        }
        // The extra field, no comment, disk 0, no attributes, and where the local header starts.
        append(directory, {{zip64 ? 28u : 0u, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 4}});
        append(directory, {{zip64 ? kInZip64 : entry.offset, 4}});
        directory += entry.name;
        // Field number 1 with 24 bytes of data, three values of 8. With the 4 bytes of number and
        // length this makes the 28 announced above, and the order of the values is fixed.
        if (zip64)
            append(directory, {{1, 2}, {24, 2}, {entry.size, 8}, {entry.packed, 8}, {entry.offset, 8}});
    }
    QByteArray bytes = m_data + directory;
    const quint64 count = m_entries.size();
    if (zip64) {
        const quint64 end64 = quint64(bytes.size());
        bytes += "PK\6\6";
        // The 44 is the size of the rest of this record: 2 + 2 + 4 + 4 and four values of 8.
        append(bytes, {{44, 8}, {45, 2}, {45, 2}, {0, 4}, {0, 4}, {count, 8}, {count, 8}});
        append(bytes, {{quint64(directory.size()), 8}, {quint64(m_data.size()), 8}});
        bytes += "PK\6\7";
        // The locator says where the zip64 end record starts, on disk 0 of 1 disk in all.
        append(bytes, {{0, 4}, {end64, 8}, {1, 4}});
    }
    bytes += "PK\5\6";
    append(bytes, {{0, 2},
                   {0, 2},
                   {zip64 ? 0xFFFF : count, 2},
                   {zip64 ? 0xFFFF : count, 2},
                   {zip64 ? kInZip64 : quint64(directory.size()), 4},
                   {zip64 ? kInZip64 : quint64(m_data.size()), 4},
                   {0, 2}});
    return bytes;
}

// Copies the package with one database changed. Its header then claims 7 free pages, while the
// list of free pages itself stays as it was.
void writeWithDamagedFreeList(const QString& package, const QString& database, const QString& copy)
{
    const QTemporaryDir folder;
    QStringList names;
    expectSuccess(host::unpackArchive(package, folder.path(), names));
    ASSERT_TRUE(names.contains(database)) << database;
    std::vector<ZipEntry> entries;
    for (const QString& name : names) {
        QByteArray content = contentsOf(folder.filePath(name));
        if (name == database)
            content.replace(36, 4, QByteArray::fromHex("00000007")); // the count of free pages
        entries.push_back({name.toUtf8(), content});
    }
    writeZip(copy, entries);
}

// One packed block of 8 MiB of zeros serves 100 entries, the first and 99 aliases. Unpacked they
// would take 800 MiB, though the archive itself is tiny.
QByteArray overlappingBomb()
{
    RawZip bomb;
    const quint32 shared = bomb.add("ProjectData.ZVS", QByteArray(8 << 20, 0));
    for (int i = 0; i < 99; ++i)
        bomb.addAlias(QByteArray::number(i) + ".ZVS", shared);
    return bomb.bytes();
}

// Runs the statement with the sqlite3 program on an unpacked copy, and returns what it printed,
// trimmed. The program has to be on the search path.
QString runSql(const QString& projectPath, const QString& sql, const QString& database)
{
    const QTemporaryDir folder;
    QStringList names;
    expectSuccess(host::unpackArchive(projectPath, folder.path(), names));
    const QByteArray before = contentsOf(folder.filePath(database));

    QProcess shell;
    shell.start("sqlite3", {folder.filePath(database), sql});
    shell.waitForFinished();
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();

    // The project is packed again only when the bytes have changed, so a plain query leaves its
    // file alone. A database that was not there reads as empty before, so one that the statement
    // creates counts as a change and joins the list.
    if (contentsOf(folder.filePath(database)) != before) {
        if (!names.contains(database))
            names << database;
        expectSuccess(host::packArchive(projectPath, folder.path(), names));
    }
    return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}

// One line for each record, in table order. A null field without a script is left out, while an
// empty text still shows as "name=", so the two can be told apart.
QStringList dump(const vtx::CDatabase& database)
{
    QStringList lines;
    for (int t = 0; t < database.TableCount(); ++t) {
        const vtx::CDBTable& table = *database.GetTable(t);
        for (const HXVDBRecord record : table.GetAllInstanceRecords()) {
            QString line = table.Name();
            for (int f = 0; f < table.FieldCount(); ++f) {
                const bool isStream = table.GetField(f)->Type() == vtx::FieldType::Stream;
                if (!record.isNull(f) || !record.getScript(f).isEmpty())
                    line += QStringLiteral(" %1=%2%3")
                                .arg(table.GetField(f)->Name(),
                                     isStream ? record.getStream(f).toHex() : record.getString(f),
                                     record.getScript(f));
            }
            lines << line;
        }
    }
    return lines;
}

std::unique_ptr<IHXVService> openProject(const QString& path, bool recover)
{
    // Each opening unpacks into a folder of its own with a random name, so the same project can be
    // opened several times.
    auto file =
        createProjectFile(HXVAppInfo::gAppInfo()->userDataPath() + QUuid::createUuid().toString(), true);
    if (!file->unpack(path, !recover) || !file->projectDatabase())
        return nullptr;
    return std::make_unique<HXVService>(createProject(std::move(file)));
}

// With the signal ignored, a write past the limit fails with EFBIG instead of ending the process.
// The limit holds for each file, not for their sum.
FullDisk::FullDisk(qint64 largestFile)
{
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(largestFile);
}

// Raises the limit to the hard one again. The signal stays ignored.
FullDisk::~FullDisk()
{
    limitFileSize(RLIM_INFINITY);
}

Log::Log()
{
    g_logged.clear();
    g_previousHandler = qInstallMessageHandler(&note);
}

Log::~Log()
{
    qInstallMessageHandler(g_previousHandler);
}

std::string Log::text() const
{
    return g_logged.toStdString();
}

// Changes only what statvfs() reports; writing is not held back.
SmallDisk::SmallDisk(quint64 freeBytes, quint64 freeFiles)
{
    g_smallDisk = {freeBytes, freeFiles};
}

SmallDisk::~SmallDisk()
{
    g_smallDisk.reset();
}

NoLocks::NoLocks()
{
    g_noLocks = true;
}

NoLocks::~NoLocks()
{
    g_noLocks = false;
}

// Runs the work in a child process and kills it delayMs after it has called the function it was
// given. The other action runs in the parent while the child is still there.
void crashDuring(const std::function<void(const std::function<void()>&)>& work, int delayMs,
                 const std::function<void()>& meanwhile)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        work([&] { std::ignore = write(ends[1], "!", 1); });
        // Leaves at once, without the exit handlers and destructors that belong to the parent's
        // test run.
        _exit(EXIT_FAILURE);
    }

    // With the parent's own writing end closed, the read below returns 0 if the child ends early,
    // instead of waiting for ever.
    close(ends[1]);
    char signal = 0;
    EXPECT_EQ(read(ends[0], &signal, 1), 1) << "the process ended before it was ready";
    close(ends[0]);
    QThread::msleep(delayMs);
    if (meanwhile)
        meanwhile();
    // Even if the child has ended, its process number stays taken until waitpid(), so no other
    // process can be hit.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the process ended by itself";
}

void atSystemCall(SystemCall call, Moment moment, const std::function<bool(const QString&)>& accepts,
                  const std::function<void()>& action)
{
    g_stop = {call, moment, accepts, action};
}

// The work calls the function it is given to set the limit, so what it writes before that is not
// held back. The limit exists in the child only and needs no undoing.
void killedWhenWritingPast(qint64 largestFile, const std::function<void(const std::function<void()>&)>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        work([&] {
            // The signal's default action writes a core file, which is not wanted here.
            const rlimit noCore = {0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            // An ignored signal stays ignored across fork(), and the write would then fail instead
            // of killing the child.
            std::signal(SIGXFSZ, SIG_DFL);
            limitFileSize(largestFile);
        });
        _exit(EXIT_FAILURE);
    }

    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the process was not cut short";
}

// Paint device and paint engine in one: it draws nothing and keeps the lines and texts it is
// given. As it claims all features, QPainter hands over coordinates untransformed, and they are
// mapped here.
PaintRecorder::PaintRecorder(QSize size, qreal ratio)
    : QPaintEngine(AllFeatures)
    , m_size(size)
    , m_ratio(ratio)
{
}

PaintRecorder::~PaintRecorder()
{
    // Ending the painter still calls into this object.
    m_painter.reset(); // while the device is whole
}

QPainter& PaintRecorder::painter()
{
    if (!m_painter)
        m_painter = std::make_unique<QPainter>(this);
    return *m_painter;
}

int PaintRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmDevicePixelRatio:
        // A ratio of 1.5 is cut to 1 here; the scaled metric below keeps the fraction, as 98304,
        // which is 1.5 times 65536.
        return int(m_ratio);
    case PdmDevicePixelRatioScaled:
        return int(m_ratio * devicePixelRatioFScale());
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmWidthMM:
        // Millimetres at 96 dots per inch: 960 dots are 10 inches, or 254 mm.
        return m_size.width() * 254 / 960;
    case PdmHeightMM:
        return m_size.height() * 254 / 960;
    default:
        return 96; // the densities
    }
}

void PaintRecorder::drawLines(const QLineF* drawn, int count)
{
    for (int i = 0; i < count; ++i)
        lines << m_painter->worldTransform().map(drawn[i]);
}

void PaintRecorder::drawTextItem(const QPointF& at, const QTextItem& text)
{
    // Keeps the start of the baseline and the text, without the font.
    texts.push_back({m_painter->worldTransform().map(at), text.text()});
}

} // namespace test

// These take the place of the system's functions in the whole process, the libraries included.
extern "C" int mkdir(const char* path, mode_t mode) noexcept
{
    static auto* const system = test::systemFunction<int(const char*, mode_t)>("mkdir");
    return test::stoppable(test::SystemCall::MakeFolder, path, [&] { return system(path, mode); });
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    static auto* const system = test::systemFunction<int(const char*, const char*)>("rename");
    // The stop is matched against the new name, not the old one.
    return test::stoppable(test::SystemCall::Rename, to, [&] { return system(from, to); });
}

extern "C" int flock(int descriptor, int operation) noexcept
{
    static auto* const system = test::systemFunction<int(int, int)>("flock");
    // Comes before any stop, so no action runs while locks are refused.
    if (test::g_noLocks) {
        errno = ENOLCK;
        return -1;
    }
    // The path behind the descriptor is looked up only when a test waits for a lock.
    if (!test::g_stop || test::g_stop->call != test::SystemCall::Lock)
        return system(descriptor, operation);
    const QByteArray path = test::pathAt(descriptor);
    return test::stoppable(test::SystemCall::Lock, path.constData(),
                           [&] { return system(descriptor, operation); });
}

extern "C" int unlink(const char* path) noexcept
{
    static auto* const system = test::systemFunction<int(const char*)>("unlink");
    return test::stoppable(test::SystemCall::Remove, path, [&] { return system(path); });
}

extern "C" int unlinkat(int folder, const char* path, int flags) noexcept
{
    static auto* const system = test::systemFunction<int(int, const char*, int)>("unlinkat");
    // Removal relative to an open folder counts as the same call as unlink(), once the full path
    // is known.
    if (!test::g_stop || test::g_stop->call != test::SystemCall::Remove)
        return system(folder, path, flags);
    const QByteArray fullPath = test::pathAt(folder, path);
    return test::stoppable(test::SystemCall::Remove, fullPath.constData(),
                           [&] { return system(folder, path, flags); });
}

extern "C" int statvfs(const char* path, struct statvfs* disk) noexcept
{
    static auto* const system = test::systemFunction<int(const char*, struct statvfs*)>("statvfs");
    // The real call comes first, so a path that does not exist still fails as usual.
    const int result = system(path, disk);
    if (result == 0 && test::g_smallDisk) {
        const auto [bytes, files] = *test::g_smallDisk;
        disk->f_bsize = disk->f_frsize = 4096;
        // Whole blocks only: 10000 free bytes are reported as 2 blocks, or 8192 bytes.
        disk->f_bfree = disk->f_bavail = bytes / 4096;
        // The total is raised where needed, so that it is not less than what is free.
        disk->f_blocks = std::max<fsblkcnt_t>(disk->f_blocks, disk->f_bfree);
        disk->f_ffree = disk->f_favail = files;
        disk->f_files = files * 2;
    }
    return result;
}
