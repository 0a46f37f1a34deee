#include "Files.h"

#include "KSTW_p.h"
#include "host/HXVCore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSysInfo>
#include <QThread>
#include <QUuid>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

HXVResult systemFailure(const QString& path)
{
    return HXVResult::failure(QStringLiteral("%1: %2").arg(path, qt_error_string(errno)));
}

/// The system would take the name only up to a NUL, and so another file.
bool isCut(const QString& path)
{
    return path.contains(QChar(0));
}

int openForReading(const QString& path)
{
    if (isCut(path))
        return -1;
    return ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

bool writeAll(int descriptor, const QByteArray& bytes)
{
    for (ssize_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno != EINTR)
            return false;
        done += std::max<ssize_t>(written, 0);
    }
    return true;
}

/// Anyone may have put something under that name first.
bool makePrivateFolder(const QString& folder)
{
    if (isCut(folder))
        return false;
    const QByteArray name = QFile::encodeName(folder);
    ::mkdir(name, S_IRWXU);
    struct stat status = {};
    return ::lstat(name, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

/// A temporary file starts with this, so that what a crash left beside a file can be told for that file.
QString temporaryPrefix(const QFileInfo& target)
{
    const QByteArray name = QFile::encodeName(target.fileName());
    return ".tdr-" + QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(16) + '-';
}

/// Makes again, the user's alone, the folder that a link names where that is gone, as when a boot emptied the
/// folder that it lay in. Only where the user's own folder, or one where the sticky bit keeps each one's
/// entries his own, is the nearest that is still there.
bool remakeTargetOf(const QString& link)
{
    const QString target = QDir::cleanPath(QFileInfo(link).symLinkTarget());
    QStringList missing;
    QString existing = target;
    for (; !QFileInfo::exists(existing) && existing != QFileInfo(existing).path();
         existing = QFileInfo(existing).path())
        missing.prepend(QFileInfo(existing).fileName());
    struct stat status = {};
    if (missing.isEmpty() || ::stat(QFile::encodeName(existing), &status) != 0 || !S_ISDIR(status.st_mode)
        || !(status.st_uid == ::geteuid() || (status.st_uid == 0 && (status.st_mode & S_ISVTX) != 0)))
        return false;
    for (const QString& name : missing) {
        existing += '/' + name;
        if (!makePrivateFolder(existing))
            return false;
    }
    qCInfo(host::lcStore) << "Made again" << target << "that" << link << "names";
    return true;
}

/// A folder of the program's data folder, the user's alone when the program makes it.
bool makeDataFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    ::mkdir(name, S_IRWXU);
    if (QFileInfo(folder).isDir())
        return true;
    return QFileInfo(folder).isSymLink() && remakeTargetOf(folder) && QFileInfo(folder).isDir();
}

/// The program's data folder, which holds "Work", "AppData" and the crash markers.
QString dataFolder()
{
    return QFileInfo(QDir::cleanPath(HXVAppInfo::gAppInfo()->userDataPath())).path();
}

bool makeFolders(const QString& path)
{
    if (isCut(path))
        return false;
    // What the program makes in its data folder is the user's alone, the data folder too; one that stands
    // there already, or a link to one elsewhere, is taken as it is.
    const QString data = dataFolder();
    if (path == data || path.startsWith(data + '/')) {
        QString current = data;
        const QStringList names = path.mid(data.size()).split('/', Qt::SkipEmptyParts);
        return makeFolders(QFileInfo(data).path()) && makeDataFolder(current)
               && std::all_of(names.begin(), names.end(),
                              [&](const QString& name) { return makeDataFolder(current += '/' + name); });
    }

    QString current = QDir::tempPath();
    if (!path.startsWith(current + '/'))
        return QDir().mkpath(path);
    const QStringList names = path.mid(current.size()).split('/', Qt::SkipEmptyParts);
    return std::all_of(names.begin(), names.end(),
                       [&](const QString& name) { return makePrivateFolder(current += '/' + name); });
}

/// The path with links resolved up to its last name, which is taken as it stands.
QString resolvedFolderOf(const QString& path)
{
    const QFileInfo info(path);
    return host::resolvedPath(info.path()) + '/' + info.fileName();
}

bool isChosenWorkFolderRoot(const QString& folder)
{
    const QString chosen = host::chosenWorkFolderRoot();
    return !chosen.isEmpty() && resolvedFolderOf(folder) == chosen;
}

/// A work folder is named by a UUID, right in "Work" or in the program's own folder in the folder that the
/// user chose instead.
bool isWorkFolderPath(const QString& path)
{
    const QFileInfo info(path);
    if (!host::isWorkFolderName(info.fileName()))
        return false;
    return host::resolvedPath(info.path())
               == host::resolvedPath(QDir::cleanPath(HXVAppInfo::gAppInfo()->userDataPath()))
           || isChosenWorkFolderRoot(info.path());
}

/// The program's own folder in a folder that others may share: made by it, no link, and the user's alone.
bool makeOwnFolder(const QString& folder)
{
    if (isCut(folder) || !makeFolders(QFileInfo(folder).path()))
        return false;
    const QByteArray name = QFile::encodeName(folder);
    ::mkdir(name, S_IRWXU);
    const bool own = host::isPrivateFolder(folder);
    if (!own)
        qCWarning(host::lcStore) << "No work folders in" << folder << "since it is not this user's alone";
    return own;
}

/// A folder on the way down in removeEntries(): who it is, its name in the one above, and what it holds.
struct Level
{
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;
    std::vector<std::string> names;
    size_t next = 0;
    bool emptied = true;
};

/// Takes the folder as the next level down, with what it holds.
void enter(std::vector<Level>& levels, int folder, const std::string& name)
{
    Level& level = levels.emplace_back();
    level.name = name;
    struct stat status = {};
    if (::fstat(folder, &status) == 0) {
        level.device = status.st_dev;
        level.inode = status.st_ino;
    }
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0)
            ::close(listing);
        level.emptied = false;
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            level.names.emplace_back(entry->d_name);
    }
    ::closedir(entries);
}

/// Removes what the folder holds, relative to it: a folder is opened through no link and emptied first, and
/// anything else is unlinked where it stands, so that a link goes and what it names stays. Only the folder at
/// hand is kept open, whatever the depth: the way back up is checked against the folder that was left, so
/// that one moved meanwhile stops the removal.
bool removeEntries(int folder)
{
    std::vector<Level> levels;
    int current = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (current < 0)
        return false;
    enter(levels, current, {});
    for (;;) {
        Level& level = levels.back();
        if (level.next < level.names.size()) {
            const std::string& name = level.names[level.next++];
            const int child =
                ::openat(current, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0) {
                level.emptied = ::unlinkat(current, name.c_str(), 0) == 0 && level.emptied;
                continue;
            }
            ::close(current);
            current = child;
            enter(levels, current, name);
            continue;
        }
        const bool emptied = level.emptied;
        const std::string name = level.name;
        if (levels.size() == 1) {
            ::close(current);
            return emptied;
        }
        const int above = ::openat(current, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(current);
        levels.pop_back();
        struct stat status = {};
        if (above < 0 || ::fstat(above, &status) != 0 || status.st_dev != levels.back().device
            || status.st_ino != levels.back().inode) {
            if (above >= 0)
                ::close(above);
            return false;
        }
        current = above;
        levels.back().emptied =
            emptied && ::unlinkat(current, name.c_str(), AT_REMOVEDIR) == 0 && levels.back().emptied;
    }
}

// Where flock cannot lock at all, as on a network mount without a lock daemon, a lock file made with O_EXCL
// locks instead. It names the process and its host, and is stale once that process is gone from this host. A
// folder keeps its lock file inside it, a file beside it under the program's own prefix.

QByteArray executableOf(pid_t process)
{
    char target[4096];
    const ssize_t size = ::readlink(QByteArray("/proc/" + QByteArray::number(process) + "/exe").constData(),
                                    target, sizeof target);
    // A program file that was replaced or removed since the process started still names the process's
    // program, marked so.
    QByteArray program(target, int(std::max<ssize_t>(size, 0)));
    if (program.endsWith(" (deleted)"))
        program.chop(int(std::strlen(" (deleted)")));
    return QFileInfo(QFile::decodeName(program)).fileName().toUtf8();
}

QByteArray lockFileContents()
{
    return QByteArray::number(::getpid()) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
           + executableOf(::getpid()) + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId()
           + '\n';
}

/// Reads a lock file relative to its folder, through no link; nothing when there is none.
std::optional<QByteArray> readLockFile(int folder, const QByteArray& name, qint64* age = nullptr)
{
    const int descriptor = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status = {};
    char bytes[512];
    const ssize_t size = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
                             ? ::read(descriptor, bytes, sizeof bytes)
                             : -1;
    ::close(descriptor);
    if (age)
        *age = QDateTime::currentSecsSinceEpoch() - status.st_mtime;
    return size >= 0 ? std::optional(QByteArray(bytes, int(size))) : std::nullopt;
}

/// Whether the process that the lock file names is gone from this host: it ran here, by the host's name and,
/// where both know one, the machine's identity (machines cloned from one image may share that), and that was
/// before the last boot or the process has ended since. One that names no process counts as stale once it is
/// older than its writer needs to fill it in.
bool isStaleLock(const QByteArray& contents, qint64 age)
{
    const QList<QByteArray> lines = contents.split('\n');
    bool isNumber = false;
    const pid_t process = pid_t(lines.value(0).toLongLong(&isNumber));
    if (!isNumber || process <= 0 || lines.size() < 3)
        return age > 2;
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray boot = QSysInfo::bootUniqueId();
    if (lines[1] != QSysInfo::machineHostName().toUtf8()
        || (!machine.isEmpty() && !lines.value(3).isEmpty() && lines[3] != machine))
        return false;
    if (!boot.isEmpty() && !lines.value(4).isEmpty() && lines[4] != boot)
        return true;
    if (::kill(process, 0) != 0 && errno == ESRCH)
        return true;
    // The number may have gone to another program since.
    const QByteArray running = executableOf(process);
    return !running.isEmpty() && running != lines[2];
}

enum class LockFileState { Held, Taken, Unavailable };

/// Makes the lock file in the folder with O_EXCL and fills it in.
LockFileState makeLockFile(int folder, const QByteArray& name)
{
    const int descriptor =
        ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return errno == EEXIST ? LockFileState::Taken : LockFileState::Unavailable;
    const bool written = writeAll(descriptor, lockFileContents());
    ::close(descriptor);
    if (written)
        return LockFileState::Held;
    ::unlinkat(folder, name.constData(), 0);
    return LockFileState::Unavailable;
}

/// Whether the lock file in the folder is there and stale.
bool isStaleLockFile(int folder, const QByteArray& name)
{
    qint64 age = 0;
    const std::optional<QByteArray> holder = readLockFile(folder, name, &age);
    return holder && isStaleLock(*holder, age);
}

/// Removes the lock file in the folder when it is stale. Two that find it stale at once must not both remove
/// it, the later one then removing the lock that the first has taken meanwhile: removers take turns through
/// a lock file of their own, which is held only for the moment of the removal, and which a remover that was
/// killed meanwhile leaves stale.
void removeStaleLockFile(int folder, const QByteArray& name)
{
    const QByteArray turn = name + host::kLockRemovalSuffix;
    LockFileState removing = makeLockFile(folder, turn);
    if (removing == LockFileState::Taken && isStaleLockFile(folder, turn)) {
        ::unlinkat(folder, turn.constData(), 0);
        removing = makeLockFile(folder, turn);
    }
    if (removing != LockFileState::Held)
        return;
    if (isStaleLockFile(folder, name))
        ::unlinkat(folder, name.constData(), 0);
    ::unlinkat(folder, turn.constData(), 0);
}

/// Takes the lock file in the folder, and removes first one that is stale.
LockFileState takeLockFile(int folder, const QByteArray& name)
{
    LockFileState taken = makeLockFile(folder, name);
    if (taken == LockFileState::Taken && isStaleLockFile(folder, name)) {
        removeStaleLockFile(folder, name);
        taken = makeLockFile(folder, name);
    }
    return taken;
}

/// Whether a live process holds the lock file in the folder.
bool lockFileIsTaken(int folder, const QByteArray& name)
{
    qint64 age = 0;
    const std::optional<QByteArray> holder = readLockFile(folder, name, &age);
    return holder && !isStaleLock(*holder, age);
}

/// The folder that holds the lock file of the object, open, and the lock file's name there.
std::pair<int, QByteArray> lockFileOf(int object, const QString& path)
{
    struct stat status = {};
    if (::fstat(object, &status) == 0 && S_ISDIR(status.st_mode))
        return {::dup(object), host::kFolderLockName};
    // Beside the file itself, also where the path is a link to it.
    const QFileInfo info(host::resolvedPath(path));
    return {::open(QFile::encodeName(info.path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC),
            QFile::encodeName(temporaryPrefix(info) + "lock")};
}

/// The work folders that this process has made, each locked until a project file takes the lock over.
std::map<QString, std::unique_ptr<host::FileLock>>& madeWorkFolders()
{
    static std::map<QString, std::unique_ptr<host::FileLock>> folders;
    return folders;
}

} // namespace

bool fileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool fileIsOpened(const QString& path)
{
    const int descriptor = openForReading(path);
    if (descriptor < 0)
        return false;
    const bool flocked = ::flock(descriptor, LOCK_SH | LOCK_NB) == 0;
    bool locked = !flocked && errno == EWOULDBLOCK;
    if (!flocked && errno == ENOLCK) {
        const auto [folder, name] = lockFileOf(descriptor, path);
        locked = folder >= 0 && lockFileIsTaken(folder, name);
        if (folder >= 0)
            ::close(folder);
    }
    ::close(descriptor);
    return locked;
}

bool forceDirectories(const QString& folder)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (!isWorkFolderPath(path))
        return makeFolders(path);

    // An open clears what it finds unlocked in "Work". So a work folder is made while no clearing can run,
    // and is locked before that can run again.
    const QString work = QFileInfo(path).path();
    if (!(isChosenWorkFolderRoot(work) ? makeOwnFolder(work) : makeFolders(work)))
        return false;
    const host::FileLock making(work, host::FileLock::Shared);
    if (making.isTaken() || !makePrivateFolder(path))
        return false;
    if (std::unique_ptr<host::FileLock>& lock = madeWorkFolders()[path]; !lock)
        lock = std::make_unique<host::FileLock>(path);
    return true;
}

bool copyFile(const QString& source, const QString& target, bool overwrite)
{
    if (!overwrite && QFileInfo::exists(target))
        return false;
    const std::optional<QByteArray> bytes = host::readFile(source);
    return bytes && host::writeFileSafely(target, *bytes);
}

bool HXVSystemUtils::isDirWriteable(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

QString printable(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            shown += c;
        else if (c == '\0')
            shown += "\\0";
        else if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\t')
            shown += "\\t";
        else
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
    }
    return shown;
}

QString printableLines(const QString& text)
{
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        line = printable(line);
    return lines.join('\n');
}

namespace host {

bool isOwnFolderWithout(const QString& folder, mode_t othersMayNot, LinkAtName atLink)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (atLink == LinkAtName::Follow ? 0 : O_NOFOLLOW);
    const int descriptor = isCut(folder) ? -1 : ::open(QFile::encodeName(folder), flags);
    if (descriptor < 0)
        return false;
    struct stat status = {};
    const bool own = ::fstat(descriptor, &status) == 0 && status.st_uid == ::geteuid()
                     && (status.st_mode & othersMayNot) == 0;
    ::close(descriptor);
    return own;
}

bool isPrivateFolder(const QString& folder)
{
    return isOwnFolderWithout(folder, S_IRWXG | S_IRWXO, LinkAtName::Replace);
}

bool isWorkFolderName(const QString& name)
{
    // QUuid also reads a name that only begins with one, such as "{…} copy".
    return QUuid(name).toString() == name;
}

HXVResult writeFileSafely(const QString& path, const QByteArray& bytes, LinkAtName atLink)
{
    if (isCut(path))
        return HXVResult::failure(QStringLiteral("%1: 路径含有空字符").arg(printable(path)));
    const bool follows = atLink == LinkAtName::Follow;
    const QFileInfo given(path);
    const QFileInfo info(follows ? resolvedPath(path) : resolvedPath(given.path()) + '/' + given.fileName());
    const QByteArray target = QFile::encodeName(info.filePath());
    struct stat previous = {};
    const bool exists = (follows ? ::stat(target, &previous) : ::lstat(target, &previous)) == 0;
    // A link that is to be replaced counts as nothing there: the new file gets the usual mode.
    const bool replaces = exists && !S_ISLNK(previous.st_mode);
    if (replaces && !S_ISREG(previous.st_mode))
        return HXVResult::failure(QStringLiteral("%1: 不是普通文件").arg(path));
    if (replaces && ::access(target, W_OK) != 0)
        return systemFailure(path);

    const QByteArray temporary = QFile::encodeName(info.path() + '/' + temporaryPrefix(info)
                                                   + QUuid::createUuid().toString(QUuid::Id128));
    const int descriptor = ::open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return systemFailure(path);
    const auto cleanUp = qScopeGuard([&] {
        ::close(descriptor);
        ::unlink(temporary);
    });

    if (replaces)
        ::fchmod(descriptor, previous.st_mode & 0777);
    if (!writeAll(descriptor, bytes) || ::fsync(descriptor) != 0 || ::rename(temporary, target) != 0)
        return systemFailure(path);

    // The new name lasts only once the folder is on disk too.
    if (const int folder = openForReading(info.path()); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return HXVResult::success();
}

void removeTemporariesOf(const QString& path)
{
    const QFileInfo info(resolvedPath(path));
    const QString prefix = temporaryPrefix(info);
    const QDir folder = info.dir();
    for (const QString& name :
         folder.entryList({prefix + '*'}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System)) {
        if (name.size() != prefix.size() + 32)
            continue;
        if (QFileInfo(folder.filePath(name)).isDir())
            removeFolderOfThisUser(folder.filePath(name));
        else
            removeFileOfThisUser(folder.filePath(name));
    }
}

QString makeScratchFolderFor(const QString& path)
{
    const QFileInfo info(resolvedPath(path));
    const QString folder =
        info.path() + '/' + temporaryPrefix(info) + QUuid::createUuid().toString(QUuid::Id128);
    return !isCut(folder) && ::mkdir(QFile::encodeName(folder), S_IRWXU) == 0 ? folder : QString();
}

void removeLockOfNobody(const QString& path)
{
    qint64 process = 0;
    QString hostName;
    QString application;
    // Qt takes one of a process that is gone from this host for stale at once, but one that names no process
    // only once it is half a minute old.
    if (QLockFile(path).getLockInfo(&process, &hostName, &application))
        return;
    qint64 age = 0;
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    const std::optional<QByteArray> found = folder >= 0 ? readLockFile(folder, name, &age) : std::nullopt;
    const int descriptor = found ? ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC) : -1;
    // Where flock works, a writer holds one from the moment it has made the file; elsewhere it needs a moment
    // to fill it in.
    const bool free =
        descriptor >= 0 && (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || (errno == ENOLCK && age > 2));
    if (free && readLockFile(folder, name) == found)
        ::unlinkat(folder, name, 0);
    if (descriptor >= 0)
        ::close(descriptor);
    if (folder >= 0)
        ::close(folder);
}

void removeFileOfThisUser(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    struct stat status = {};
    if (!isCut(path) && ::lstat(file, &status) == 0 && S_ISREG(status.st_mode)
        && status.st_uid == ::geteuid())
        ::unlink(file);
}

std::unique_ptr<FolderOfThisUser> FolderOfThisUser::open(const QString& folder)
{
    const QFileInfo info(QDir::cleanPath(folder));
    if (isCut(folder))
        return nullptr;
    const int parent = ::open(QFile::encodeName(info.path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return nullptr;
    std::unique_ptr<FolderOfThisUser> opened(
        new FolderOfThisUser(parent, QFile::encodeName(info.fileName())));
    opened->m_descriptor = ::openat(parent, opened->m_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status = {};
    if (opened->m_descriptor < 0 || ::fstat(opened->m_descriptor, &status) != 0
        || status.st_uid != ::geteuid())
        return nullptr;
    return opened;
}

FolderOfThisUser::FolderOfThisUser(int parent, const QByteArray& name)
    : m_parent(parent)
    , m_name(name)
{
}

FolderOfThisUser::~FolderOfThisUser()
{
    // A folder that stays must not stay held.
    if (m_byLockFile && !m_removed && readLockFile(m_descriptor, kFolderLockName) == lockFileContents())
        ::unlinkat(m_descriptor, kFolderLockName, 0);
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    ::close(m_parent);
}

bool FolderOfThisUser::lockAlone()
{
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    m_byLockFile = errno == ENOLCK && takeLockFile(m_descriptor, kFolderLockName) == LockFileState::Held;
    return m_byLockFile;
}

bool FolderOfThisUser::remove(const std::function<bool()>& mayGo)
{
    m_removed =
        (!mayGo || mayGo()) && removeEntries(m_descriptor) && ::unlinkat(m_parent, m_name, AT_REMOVEDIR) == 0;
    return m_removed;
}

bool removeFolderOfThisUser(const QString& folder)
{
    const std::unique_ptr<FolderOfThisUser> opened = FolderOfThisUser::open(folder);
    return opened && opened->remove();
}

bool removeUnheldFolder(const QString& folder, const std::function<bool()>& mayGo)
{
    const std::unique_ptr<FolderOfThisUser> opened = FolderOfThisUser::open(folder);
    return opened && opened->lockAlone() && opened->remove(mayGo);
}

QString chosenWorkFolderRoot()
{
    const HXVAppInfo* app = HXVAppInfo::gAppInfo();
    const HXVSettings settings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Merrowick\\%1\\%2\\TempPath")
                                   .arg(app->productCode(), app->productVersion()));
    const QString chosen = settings.value("path").toString();
    return chosen.isEmpty()
               ? QString()
               : resolvedPath(QDir::cleanPath(QDir(chosen).absolutePath())) + '/' + kOwnWorkFolderName;
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!fileExists(path) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return bytes.size() == file.size() ? std::optional(bytes) : std::nullopt;
}

QString resolvedPath(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

FileLock::FileLock(const QString& path, Kind kind)
    : m_descriptor(openForReading(path))
{
    if (m_descriptor < 0)
        return;
    int result = 0;
    do
        result = ::flock(m_descriptor, kind == Shared ? LOCK_SH : LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    m_state = result == 0 ? Held : errno == EWOULDBLOCK ? Taken : Unavailable;
    if (m_state != Unavailable || errno != ENOLCK)
        return;

    // A lock file has no shared kind: a shared lock waits for it as for one alone, but not for ever, since
    // one of another host that was killed stays until somebody removes it.
    const auto [folder, name] = lockFileOf(m_descriptor, path);
    if (folder < 0)
        return;
    QDeadlineTimer waiting(kSharedLockWait);
    LockFileState taken = takeLockFile(folder, name);
    while (kind == Shared && taken == LockFileState::Taken && !waiting.hasExpired()) {
        QThread::msleep(10);
        taken = takeLockFile(folder, name);
    }
    if (kind == Shared && taken == LockFileState::Taken)
        qCWarning(host::lcStore) << "Gave up waiting for the lock file" << QFile::decodeName(name) << "of"
                                 << path;
    if (taken == LockFileState::Held) {
        m_lockFolder = folder;
        m_lockName = name;
        m_lockContents = lockFileContents();
    } else {
        ::close(folder);
    }
    m_state = taken == LockFileState::Held ? Held : taken == LockFileState::Taken ? Taken : Unavailable;
}

bool FileLock::isReplacedAt(const QString& path) const
{
    struct stat locked = {};
    struct stat standing = {};
    if (m_descriptor < 0 || ::fstat(m_descriptor, &locked) != 0)
        return false;
    return isCut(path) || ::stat(QFile::encodeName(path), &standing) != 0 || standing.st_dev != locked.st_dev
           || standing.st_ino != locked.st_ino;
}

FileLock::~FileLock()
{
    if (m_lockFolder >= 0) {
        if (readLockFile(m_lockFolder, m_lockName) == m_lockContents)
            ::unlinkat(m_lockFolder, m_lockName.constData(), 0);
        ::close(m_lockFolder);
    }
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::unique_ptr<FileLock> takeWorkFolderLock(const QString& folder)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const auto made = madeWorkFolders().find(path);
    if (made == madeWorkFolders().end())
        return std::make_unique<FileLock>(path);
    std::unique_ptr<FileLock> lock = std::move(made->second);
    madeWorkFolders().erase(made);
    return lock;
}

} // namespace host
