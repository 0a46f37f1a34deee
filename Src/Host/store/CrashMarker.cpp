#include "CrashMarker.h"

#include "Files.h"
#include "KSTW_p.h"
#include "Schema.h"
#include "host/HXVCore.h"
#include "host/HXVProject.h"

#include <QCryptographicHash>
#include <QDir>
#include <QUuid>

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

bool isWorkFolder(const QString& folder)
{
    return !QUuid(QDir(folder).dirName()).isNull();
}

bool isOwnFolder(const QString& folder)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(QDir(folder).absolutePath()), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::geteuid();
}

} // namespace

QString CrashMarker::defaultFolder()
{
    return QDir::tempPath() + '/' + HXVAppInfo::gAppInfo()->productCode() + '/';
}

CrashMarker::CrashMarker(const QString& projectPath, const QString& folder)
    : m_projectPath(projectPath)
{
    if (forceDirectories(folder))
        m_markerPath = folder + hashOf(resolvedPath(projectPath).toUtf8());
    else
        qCWarning(lcStore) << "No crash recovery:" << folder << "is not a folder of this user";
}

QStringList CrashMarker::read() const
{
    const QStringList lines = QString::fromUtf8(readFile(m_markerPath).value_or("")).split('\n');
    return lines.size() == LineCount && isWorkFolder(lines[WorkFolder]) ? lines : QStringList();
}

QString CrashMarker::recoverableWorkFolder() const
{
    const QStringList lines = read();
    const bool recoverable = !lines.isEmpty() && !fileIsOpened(lines[WorkFolder])
                             && lines[Fingerprint] == fingerprintOf(m_projectPath)
                             && fileExists(lines[WorkFolder] + kProjectDatabase);
    return recoverable ? lines[WorkFolder] : QString();
}

void CrashMarker::write(const QString& workFolder) const
{
    if (m_markerPath.isEmpty())
        return;
    const QStringList previous = read();
    if (const HXVResult result =
            writeFileSafely(m_markerPath, (fingerprintOf(m_projectPath) + '\n' + workFolder).toUtf8());
        !result)
        qCWarning(lcStore).noquote() << "No crash recovery:" << result.reason();
    else if (!previous.isEmpty() && !fileIsOpened(previous[WorkFolder]))
        QDir(previous[WorkFolder]).removeRecursively();
}

void CrashMarker::remove(const QString& workFolder) const
{
    if (read().value(WorkFolder) == workFolder)
        QFile::remove(m_markerPath);
    if (readFile(openingNotePath()).value_or("") == workFolder.toUtf8())
        QFile::remove(openingNotePath());
}

void CrashMarker::noteOpening(const QString& workFolder) const
{
    if (m_markerPath.isEmpty())
        return;
    // The crash data are what the marker names; a folder that was still being filled holds nothing of worth.
    const QString left = QString::fromUtf8(readFile(openingNotePath()).value_or(""));
    if (isWorkFolder(left) && left != workFolder && left != read().value(WorkFolder) && isOwnFolder(left)
        && !fileIsOpened(left))
        QDir(left).removeRecursively();
    if (const HXVResult result = writeFileSafely(openingNotePath(), workFolder.toUtf8()); !result)
        qCWarning(lcStore).noquote() << "A crash now would leave a work folder behind:" << result.reason();
}

} // namespace host

bool checkFileInterrupt(const QString& path, const QString& crashFolder)
{
    return !host::CrashMarker(path, crashFolder).recoverableWorkFolder().isEmpty();
}
