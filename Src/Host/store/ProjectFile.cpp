/*
 * Keeps a project as loose files in a work folder while it is in use, and as one archive on disk.
 * unpack fills the folder and the list of entries, the databases in it open when they are first
 * asked for, and repack flushes the project database and packs the listed files that exist. A lock
 * on the file, a lock on the folder and, after claim, a crash marker tie the two together, and
 * they follow the project when it is saved under another path. Side databases hang on the project
 * database, so they have to be closed before it.
 */
#include "ProjectFile.h"

#include "Archive.h"
#include "Connection.h"
#include "KSTW_p.h"
#include "Records.h"
#include "Schema.h"
#include "Sqlite.h"
#include "host/HXVCore.h"

#include <QDateTime>
#include <QDirIterator>
#include <QRegularExpression>
#include <QUuid>

namespace host {
namespace {

/// SQLite acts on the journals that it finds beside a database, and a forged one can name files to delete.
bool isJournal(const QString& name)
{
    // The ending must close the name: "ProjectData.ZVS-wal" matches, "notes-wal.txt" does not.
    static const QRegularExpression ending("-(journal|wal|shm|mj[0-9A-F]+)$");
    return name.contains(ending);
}

// Looks the row up by its FieldName first, so that setting a name again changes its value and adds
// no second row.
void setProjectInfo(vtx::CDBTable& info, const QString& name, const QString& value)
{
    if (const HXVDBRecord row = info.Find(u"FieldName", name))
        row.setString(u"FieldValue", value);
    else
        addRecord(info, {{u"FieldName", name}, {u"FieldValue", value}});
}

} // namespace

// The slash at the end lets paths be made by plain joining. The folder itself is not created
// before unpack.
ProjectFile::ProjectFile(const QString& workFolder, bool createFolder)
    : m_workFolder(QDir(workFolder).absolutePath() + '/')
    , m_createFolder(createFolder)
    , m_entries{kProjectDatabase}
{
    // An empty path would mean the current directory, which the destructor would then try to
    // remove.
    Q_ASSERT(!workFolder.isEmpty());
}

ProjectFile::~ProjectFile()
{
    // The databases have files open in the folder, so they close whether it is kept or removed.
    closeDatabases();
    if (m_keptForRecovery)
        return;
    // The marker goes before the folder that it names. A project that never got as far as unpack
    // has no folder lock yet, so one is asked for before the removal.
    release();
    lockFolder();
    removeFolderOfThisUser(m_workFolder);
}

// With `fresh`, the data of a crash are passed over and the archive itself is unpacked. Both locks
// are asked for before anything is cleaned up or written.
HXVResult ProjectFile::unpack(const QString& path, bool fresh)
{
    if (m_createFolder && !forceDirectories(m_workFolder))
        return HXVResult::failure(QStringLiteral("无法创建 %1").arg(m_workFolder));
    lockFolder();

    m_filePath = QFileInfo(path).absoluteFilePath();
    if (m_lock.emplace(m_filePath).isTaken())
        return HXVResult::failure(QStringLiteral("%1: 该文件正在使用").arg(path));
    // The constructor listed the project database. That entry must go, or the check at the end
    // would find it even when the archive lacks it.
    m_entries.clear();
    // Nobody else can be opening or saving the file now, so what a crash left of that is litter.
    removeTemporariesOf(m_filePath);
    const CrashMarker marker(m_filePath);
    marker.clearLeftovers();
    const QString crashedFolder = fresh ? QString() : marker.recoverableWorkFolder();
    m_differsFromFile = !crashedFolder.isEmpty();
    if (const HXVResult result =
            m_differsFromFile ? recover(crashedFolder) : unpackArchive(path, m_workFolder, m_entries);
        !result) {
        qCWarning(lcStore).noquote() << "Cannot unpack" << printable(path) << '-'
                                     << printable(result.reason());
        return result;
    }
    // Loops over a copy of the list, because removeFile takes names out of m_entries. This has to
    // happen before a database in the work folder is opened.
    for (const QString& name : QStringList(m_entries)) {
        if (isJournal(name))
            removeFile(name);
    }
    // Checked after the files are written, since they went in by path: the folder there must still
    // be the one that was locked.
    if (m_folderLock && m_folderLock->isReplacedAt(m_workFolder))
        return HXVResult::failure(QStringLiteral("%1: 工作文件夹已被替换").arg(m_workFolder));
    if (m_entries.contains(kProjectDatabase))
        return HXVResult::success();
    // A name that differs only in case, or a database in a folder, is told, since it looks right at a glance.
    const auto lookalike = std::find_if(m_entries.begin(), m_entries.end(), [](const QString& name) {
        // Both "projectdata.zvs" and "old/ProjectData.ZVS" count as lookalikes.
        return QFileInfo(name).fileName().compare(kProjectDatabase, Qt::CaseInsensitive) == 0;
    });
    return HXVResult::failure(
        lookalike == m_entries.end()
            ? QStringLiteral("%1: 压缩包中没有 %2").arg(path, kProjectDatabase)
            : QStringLiteral("%1: 压缩包中没有 %2，只有 %3").arg(path, kProjectDatabase, *lookalike));
}

/// Copies, so that the crash data are still there if this open is refused.
HXVResult ProjectFile::recover(const QString& crashedFolder)
{
    // The rollback must come before the copying, because unpack drops the journals from the copies
    // and they could not be rolled back any more.
    const QDir crashed(crashedFolder);
    // A link there leads out of the work folder, and is no part of the project.
    for (const QString& name : crashed.entryList({"*.ZVS"}, QDir::Files | QDir::NoSymLinks)) {
        // Reading a database in its place rolls back the edit that the crash cut short.
        Sqlite(crashed.filePath(name), false).execute("SELECT count(*) FROM sqlite_master");
    }
    for (QDirIterator files(crashedFolder, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString name = crashed.relativeFilePath(files.next());
        if (name == kFolderLockName || name == QString(kFolderLockName) + kLockRemovalSuffix)
            continue; // what held the folder where flock could not
        // QFile::copy does not overwrite, so a file that is already in the work folder makes the
        // recovery fail.
        if (!QDir().mkpath(QFileInfo(m_workFolder + name).path())
            || !QFile::copy(files.filePath(), m_workFolder + name))
            return HXVResult::failure(QStringLiteral("无法复制 %1").arg(files.filePath()));
        m_entries << name;
    }
    return HXVResult::success();
}

HXVResult ProjectFile::repack(const QString& path, LinkAtName atLink)
{
    // The project's own file may be saved over although it is in use, since the lock on it is
    // ours.
    const bool isOwnFile = m_lock && resolvedPath(path) == resolvedPath(m_filePath);
    if (!isOwnFile && fileIsOpened(path))
        return HXVResult::failure(QStringLiteral("%1: 该文件正在使用").arg(path));
    // Edits that are still in memory have to reach the work folder before it is packed.
    if (HXVResult result = m_projectDatabase ? m_projectDatabase->Flush() : HXVResult::success(); !result)
        return result;
    // What is packed is read by its name, and must be what this project wrote.
    if (m_folderLock && m_folderLock->isReplacedAt(m_workFolder))
        return HXVResult::failure(QStringLiteral("%1: 工作文件夹已被替换").arg(m_workFolder));

    // A database that is open must be in the package, even if its file has vanished meanwhile.
    QStringList names{kProjectDatabase};
    // sideDatabase keeps an empty database for one that it could not attach. Saving stops here
    // then, so that the package does not silently lose that file.
    for (const auto& [name, database] : m_sideDatabases) {
        if (database->FileName().isEmpty())
            return HXVResult::failure(QStringLiteral("无法读写 %1").arg(name));
        names << name;
    }
    // The open databases are usually among the entries too, so the doubles are taken out.
    names << fileNames();
    names.removeDuplicates();

    HXVResult result = packArchive(path, m_workFolder, names, atLink);
    if (result && isOwnFile)
        takeFile(); // the lock and the marker were those of the file that has just been replaced
    return result;
}

// When the path is the project's own, repack has renewed the lock and the marker already.
// Otherwise the old ones are released before m_filePath changes, and a failed repack leaves the
// project with its former file.
HXVResult ProjectFile::saveAs(const QString& path)
{
    HXVResult result = repack(path);
    if (result && !(m_lock && resolvedPath(path) == resolvedPath(m_filePath))) {
        release();
        m_filePath = QFileInfo(path).absoluteFilePath();
        takeFile();
    }
    return result;
}

// A project without a file has nothing to put a marker beside. m_claimed remembers the wish, and
// takeFile writes the marker once saveAs has given it a path.
void ProjectFile::claim()
{
    lockFolder();
    m_claimed = true;
    if (!m_filePath.isEmpty())
        m_marker.emplace(m_filePath).write(m_workFolder);
}

void ProjectFile::takeFile()
{
    m_lock.emplace(m_filePath);
    if (m_claimed)
        m_marker.emplace(m_filePath).write(m_workFolder);
}

// Can be called repeatedly: a lock that is held stays, and one that could not be had is tried for
// again.
void ProjectFile::lockFolder()
{
    if (!m_folderLock)
        m_folderLock = takeWorkFolderLock(m_workFolder);
}

void ProjectFile::release()
{
    // The marker goes while the file is still locked. Were the lock dropped first, another process
    // could open the file and find a marker for a folder that is being given up.
    if (m_marker)
        m_marker->remove(m_workFolder);
    m_marker.reset();
    m_lock.reset();
}

// Entries whose file does not exist are left out here but stay in m_entries, so they show up again
// once the file is there.
QStringList ProjectFile::fileNames() const
{
    QStringList names;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(names),
                 [this](const QString& name) { return fileExists(m_workFolder + name); });
    return names;
}

void ProjectFile::addFile(const QString& name)
{
    // Entries are relative with forward slashes: in the work folder "/w/", both "/w/pics/a.png"
    // and "pics\a.png" become "pics/a.png".
    const QString entry = QDir(m_workFolder).relativeFilePath(QString(name).replace('\\', '/'));
    if (!m_entries.contains(entry))
        m_entries << entry;
}

// Takes a name relative to the work folder, as it stands in the list; a file that is not listed is
// not deleted. Pointers to the database of that name dangle afterwards, and removing the project
// database closes the side databases as well.
void ProjectFile::removeFile(const QString& name)
{
    const QString entry = QString(name).replace('\\', '/');
    if (entry == kProjectDatabase)
        closeDatabases();
    m_sideDatabases.erase(entry);
    if (m_entries.removeAll(entry) > 0)
        QFile::remove(m_workFolder + entry);
}

void ProjectFile::closeDatabases()
{
    m_sideDatabases.clear();
    m_projectDatabase.reset();
}

std::unique_ptr<vtx::CDatabase> ProjectFile::openDatabase(const QString& path)
{
    return vtx::CDatabase::Open(path);
}

vtx::CDatabase* ProjectFile::projectDatabase()
{
    if (!m_projectDatabase)
        m_projectDatabase = vtx::CDatabase::Open(m_workFolder + kProjectDatabase);
    return m_projectDatabase.get();
}

vtx::CDatabase* ProjectFile::sideDatabase(const QString& name)
{
    // The result is never null: a failed attach is stored as an empty database, and later calls
    // return that one without trying again until it is removed or all are closed.
    if (const auto open = m_sideDatabases.find(name); open != m_sideDatabases.end())
        return open->second.get();
    auto database = projectDatabase() ? Connection::attach(m_workFolder + name, *m_projectDatabase) : nullptr;
    return (m_sideDatabases[name] = database ? std::move(database) : std::make_unique<vtx::CDatabase>())
        .get();
}

bool ProjectFile::replaceProjectDatabase(std::unique_ptr<vtx::CDatabase> replacement)
{
    if (!replacement->Flush())
        return false;
    // The path must be read before the replacement is closed, and the old database must be gone
    // before the rename, which does not overwrite. removeFile also drops the entry, so addFile
    // puts it back.
    const QString path = replacement->FileName();
    replacement.reset();
    removeFile(kProjectDatabase);
    addFile(kProjectDatabase);
    m_differsFromFile = true;
    return QFile::rename(path, m_workFolder + kProjectDatabase);
}

vtx::CDBTable* ProjectFile::projectTable(QStringView name)
{
    return projectDatabase() ? m_projectDatabase->GetTable(name) : nullptr;
}

int ProjectFile::projectType()
{
    vtx::CDBTable* info = projectTable(u"DBInfo");
    // Type 0 also stands for a project whose database, table or row is lacking.
    return info && info->RecordCount() > 0 ? info->GetPropRecord().getInt(u"ProjectType") : 0;
}

void ProjectFile::setProjectType(int type)
{
    if (vtx::CDBTable* info = projectTable(u"DBInfo"))
        info->GetPropRecord().setInt(u"ProjectType", type);
}

void ProjectFile::setUpUserInfo(vtx::CDatabase* userInfo)
{
    const vtx::CDBTable* defaults = userInfo ? userInfo->GetTable(u"DefProjInfo") : nullptr;
    vtx::CDBTable* info = projectTable(u"ProjInfo");
    if (!defaults || !info)
        return;
    // A default replaces the value that the project already has under the same FieldName.
    for (const HXVDBRecord row : defaults->GetAllRecords())
        setProjectInfo(*info, row.getString(u"FieldName"), row.getString(u"FieldValue"));
}

void ProjectFile::setWizardText(const QString& text)
{
    if (vtx::CDBTable* info = projectTable(u"ProjInfo"))
        setProjectInfo(*info, "ProjectName", text);
}

void ProjectFile::setDelayCalcList(const QStringList& entries)
{
    if (!projectDatabase())
        return;
    vtx::CDBTable* table = m_projectDatabase->AddTable("DelayCalc");
    table->AddField("Entry", vtx::FieldType::Text);
    for (const QString& entry : entries)
        addRecord(*table, {{u"Entry", entry}});
}

} // namespace host

std::unique_ptr<IHXVProjectFile> createProjectFile(const QString& workFolder, bool createFolder)
{
    return std::make_unique<host::ProjectFile>(workFolder, createFolder);
}

void saveBackupFile(const QString& path, const QString& folder, int days)
{
    if (folder.isEmpty() || days <= 0)
        return;

    // Has the same 14 characters as the time it produces, so its length serves below to cut the
    // time out of a file name.
    const QString timeFormat = "yyyyMMddhhmmss";
    const QDateTime now = QDateTime::currentDateTime();
    const QString before = QFileInfo(path).completeBaseName() + '(';
    const QString after = ")." + QFileInfo(path).suffix();
    QDir backups(folder);
    // Old backups are cleared out only after the new one is written, so a failed copy costs none
    // of them.
    if (!forceDirectories(folder)
        || !copyFile(path, backups.filePath(before + now.toString(timeFormat) + after), true)) {
        qCWarning(host::lcStore) << "Cannot back up" << path << "into" << folder;
        return;
    }
    for (const QString& name : backups.entryList(QDir::Files)) {
        const QString time = name.mid(before.size(), timeFormat.size());
        const QDateTime made = QDateTime::fromString(time, timeFormat);
        // Rebuilding the whole name spares other files: for "plant.abc", only "plant(", a valid
        // time and ").abc" will do. With 7 days, a backup goes once it is more than 7 days old, so
        // the one just made stays.
        if (name == before + time + after && made.isValid() && made.addDays(days) < now)
            backups.remove(name);
    }
}

std::unique_ptr<IHXVProjectFile> HXVProjectFileUtils::extractProjectFile(const QString& path,
                                                                         QString* refusal)
{
    // The random name gives each extraction a folder of its own. If unpacking fails, the
    // destructor of `file` clears it away on return.
    auto file =
        createProjectFile(HXVAppInfo::gAppInfo()->userDataPath() + QUuid::createUuid().toString(), true);
    const HXVResult unpacked = file->unpack(path, true);
    if (!unpacked && refusal)
        *refusal = unpacked.reason();
    return unpacked ? std::move(file) : nullptr;
}

bool HXVProjectFileUtils::isProjectPackage(const QString& path)
{
    return host::archiveHasEntry(path, host::kProjectDatabase);
}
