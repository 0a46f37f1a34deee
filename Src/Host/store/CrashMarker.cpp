#include "CrashMarker.h"

#include "Files.h"
#include "KSTW_p.h"
#include "Schema.h"
#include "host/HXVCore.h"
#include "host/HXVProject.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

enum MarkerLine { Fingerprint, WorkFolder, LineCount };

QString hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

/// A zip file ends with the checksum, size and time of each entry, so its tail speaks for all of it.
QString fingerprintOf(const QString& path)
{
    constexpr qint64 kTail = 1 << 16;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(file.size() - kTail, 0)))
        return {};
    return hashOf(QByteArray::number(file.size()) + file.readAll());
}

bool isMarkerName(const QString& name)
{
    static const QRegularExpression marker("^[0-9a-f]{40}$");
    return marker.match(name).hasMatch();
}

/// The marker, when it is a file of this user and no link. Anybody else's is no marker of the user's project.
std::optional<QByteArray> readMarker(const QString& path)
{
    constexpr qint64 kLargestMarker = 1 << 16;
    const int descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    const auto closing = qScopeGuard([&] { ::close(descriptor); });
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kLargestMarker)
        return std::nullopt;
    if (status.st_uid != ::geteuid()) {
        qCWarning(lcStore) << "Left alone, since it is a marker of another user:" << path;
        return std::nullopt;
    }
    QByteArray bytes(int(status.st_size), Qt::Uninitialized);
    return ::read(descriptor, bytes.data(), bytes.size()) == bytes.size() ? std::optional(bytes)
                                                                          : std::nullopt;
}

/// Whether the markers in the folder can be only the user's: it is his, and nobody else may write into it.
/// The folder may lie elsewhere, with a link at its name.
bool isMarkerFolderOfThisUser(const QString& folder)
{
    return isOwnFolderWithout(folder, S_IWGRP | S_IWOTH, LinkAtName::Follow);
}

/// Whether the path is a file of its own, and no link to one.
bool isPlainFile(const QString& path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path), &status) == 0 && S_ISREG(status.st_mode);
}

/// Whether the folder is this user's, and nobody else can put a link in the place of what it holds: anybody
/// may write into it only when the sticky bit keeps each one's entries his own, as in /tmp.
bool isFolderOfThisUser(const QString& folder)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(folder), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::geteuid()
           && ((status.st_mode & S_IWOTH) == 0 || (status.st_mode & S_ISVTX) != 0);
}

/// Where work folders are made, by their real paths: "Work", or the program's own folder in the folder that
/// the user has chosen for them when that could not be written. A chosen folder may be shared, and is trusted
/// only when it is the user's own and the program's folder in it the user's alone; nothing else that stands
/// in it is ever taken for a work folder.
QStringList workFolderRoots()
{
    QStringList roots{resolvedPath(QDir::cleanPath(HXVAppInfo::gAppInfo()->userDataPath()))};
    if (const QString chosen = chosenWorkFolderRoot();
        !chosen.isEmpty() && isFolderOfThisUser(QFileInfo(chosen).path()) && isPrivateFolder(chosen))
        roots << chosen;
    return roots;
}

/// What a marker names may have been put there by anything, so it is recovered from or removed only when it
/// is a work folder of this user right in "Work", or in the folder chosen instead. Either may lie elsewhere,
/// with a link at its name; the folder itself must be no link.
bool isWorkFolderOfThisUser(const QString& folder)
{
    const QString path = folder.endsWith('/') ? folder.chopped(1) : folder;
    const QString root = QFileInfo(path).path();
    const QString name = QFileInfo(path).fileName();
    struct stat own = {};
    const bool exists = ::lstat(QFile::encodeName(path), &own) == 0;
    const bool fits = exists && path == root + '/' + name && isWorkFolderName(name)
                      && workFolderRoots().contains(resolvedPath(root)) && S_ISDIR(own.st_mode)
                      && own.st_uid == ::geteuid();
    if (exists && !fits)
        qCWarning(lcStore) << "Left alone, since it is no work folder of this user:" << folder;
    return fits;
}

/// The folders that the markers in the folder name, by their real paths.
QStringList namedFolders(const QDir& markers)
{
    QStringList named;
    for (const QString& name : markers.entryList(QDir::Files)) {
        const QStringList lines =
            QString::fromUtf8(readMarker(markers.filePath(name)).value_or("")).split('\n');
        if (isMarkerName(name) && lines.size() == LineCount)
            named << resolvedPath(QDir::cleanPath(lines[WorkFolder]));
    }
    return named;
}

bool isNamed(const QString& folder, const QString& markerFolder)
{
    return namedFolders(markerFolder).contains(resolvedPath(QDir::cleanPath(folder)));
}

/// Removes a work folder that a crash left, unless a live workbench holds it or a marker names it.
void removeLeftover(const QString& folder, const QString& markerFolder)
{
    if (isWorkFolderOfThisUser(folder))
        removeUnheldFolder(folder, [&] { return !isNamed(folder, markerFolder); });
}

} // namespace

QString CrashMarker::defaultFolder()
{
    return QFileInfo(QDir::cleanPath(HXVAppInfo::gAppInfo()->userDataPath())).path() + '/';
}

CrashMarker::CrashMarker(const QString& projectPath, const QString& folder)
    : m_projectPath(projectPath)
    , m_folder(folder)
{
    if (forceDirectories(folder) && isMarkerFolderOfThisUser(folder))
        m_markerPath = folder + hashOf(resolvedPath(projectPath).toUtf8());
    else
        qCWarning(lcStore) << "No crash recovery:" << folder
                           << "is not a folder of this user that nobody else may write into";
}

QStringList CrashMarker::read() const
{
    const QStringList lines = QString::fromUtf8(readMarker(m_markerPath).value_or("")).split('\n');
    return lines.size() == LineCount && isWorkFolderName(QDir(lines[WorkFolder]).dirName()) ? lines
                                                                                            : QStringList();
}

QString CrashMarker::recoverableWorkFolder() const
{
    const QStringList lines = read();
    const bool recoverable = !lines.isEmpty() && isWorkFolderOfThisUser(lines[WorkFolder])
                             && !fileIsOpened(lines[WorkFolder])
                             && lines[Fingerprint] == fingerprintOf(m_projectPath)
                             && isPlainFile(lines[WorkFolder] + kProjectDatabase);
    return recoverable ? lines[WorkFolder] : QString();
}

void CrashMarker::write(const QString& workFolder) const
{
    if (m_markerPath.isEmpty())
        return;
    const QStringList previous = read();
    HXVResult result = HXVResult::success();
    {
        const FileLock writing(m_folder, FileLock::Shared);
        result = writeFileSafely(m_markerPath, (fingerprintOf(m_projectPath) + '\n' + workFolder).toUtf8(),
                                 LinkAtName::Replace);
    }
    if (!result)
        qCWarning(lcStore).noquote() << "No crash recovery:" << result.reason();
    else if (!previous.isEmpty())
        removeLeftover(previous[WorkFolder], m_folder);
}

void CrashMarker::remove(const QString& workFolder) const
{
    if (read().value(WorkFolder) == workFolder)
        QFile::remove(m_markerPath);
}

void CrashMarker::clearLeftovers() const
{
    if (m_markerPath.isEmpty())
        return;
    // Holding the root alone, this cannot catch another workbench between making its work folder and locking
    // it. The leftovers are only locked then, and removed once the root is free again, so that no open
    // elsewhere waits for their removal; what does not fit into one round is left to the next open. Crash
    // data that a marker names are kept, and so take no place in a round.
    constexpr size_t kAtOnce = 32;
    for (const QString& root : workFolderRoots()) {
        const QDir work(root);
        std::vector<std::pair<QString, std::unique_ptr<FolderOfThisUser>>> leftovers;
        if (const FileLock clearing(work.path()); clearing.isHeld()) {
            const QStringList named = namedFolders(m_folder);
            for (const QString& name :
                 work.entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
                const QString folder = work.filePath(name);
                if (leftovers.size() == kAtOnce)
                    break;
                if (!isWorkFolderName(name) || !isWorkFolderOfThisUser(folder)
                    || named.contains(resolvedPath(QDir::cleanPath(folder))))
                    continue;
                if (std::unique_ptr<FolderOfThisUser> leftover = FolderOfThisUser::open(folder);
                    leftover && leftover->lockAlone())
                    leftovers.emplace_back(folder, std::move(leftover));
            }
        }
        for (const auto& [folder, leftover] : leftovers)
            leftover->remove([&, &folder = folder] { return !isNamed(folder, m_folder); });
    }
    static const QRegularExpression litter(R"(^(\.tdr-[0-9a-f]{16}-[0-9a-f]{32}|[0-9a-f]{40}\.opening)$)");
    const QDir markers(m_folder);
    if (const FileLock clearing(m_folder); clearing.isHeld()) {
        for (const QString& name : markers.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (litter.match(name).hasMatch())
                removeFileOfThisUser(markers.filePath(name));
        }
    }
}

} // namespace host

bool checkFileInterrupt(const QString& path, const QString& crashFolder)
{
    return !host::CrashMarker(path, crashFolder).recoverableWorkFolder().isEmpty();
}
