/*
 * Installs the project template and the system databases in the application-data folder and hands
 * them out. installSystemDatabases() first clears leftovers, once per process, then takes a shared
 * lock and lets install() rebuild each database whose stamp no longer fits. copyProjectTemplate()
 * and getKSTW() go through it, so they work on databases that are up to date. convertModelData()
 * fills a project's empty tables from two system databases.
 */
#include "SystemDatabases.h"

#include "Connection.h"
#include "Files.h"
#include "Records.h"
#include "Schema.h"
#include "Versions.h"
#include "host/HXVCore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <mutex>

namespace host {
namespace {

constexpr const char* kInstalledDatabases[] = {kProjectDatabase, "SysInfo.ZVS", "ModelInfo.ZVS",
                                               "UserInfo.ZVS",   "BarInfo.ZVS", "RegionRule_Model.ZVS"};

/// Builds beside the target, so that another workbench never sees half a database.
HXVResult install(const QString& folder, const QString& name)
{
    const QString schema = schemaOf(name);
    const QString stampPath = folder + name + ".stamp";
    // Depends on both the schema and the version, so a change to either causes a rebuild.
    const QByteArray stamp =
        QCryptographicHash::hash(schema.toUtf8() + kCurrentVersion, QCryptographicHash::Sha1).toHex();
    if (fileExists(folder + name) && readFile(stampPath) == stamp)
        return HXVResult::success();

    // The folder name gets a random ending, and clearWhatKilledStartsLeft() recognises it by that
    // pattern; the two must change together.
    const QTemporaryDir scratch(folder + "build");
    const auto database =
        scratch.isValid() ? Connection::open(scratch.filePath(name), Connection::CreateIfMissing) : nullptr;
    if (database) {
        // The edit has to end with this scope, before the database is flushed and copied below.
        const ScopedEdit edit(*database);
        applySchema(*database, schema);
        stampVersion(*database);
    }
    if (!database || !database->Flush() || !copyFile(scratch.filePath(name), folder + name, true))
        return HXVResult::failure(QStringLiteral("无法写入 %1%2").arg(folder, name));
    // Written last: if the process dies after the copy, the stamp is still missing or old, and the
    // next start builds again.
    return writeFileSafely(stampPath, stamp);
}

} // namespace

void clearWhatKilledStartsLeft()
{
    // Starts install under a shared lock of the folder, so that one that holds it alone finds only leftovers.
    const QDir appData(HXVAppInfo::gAppInfo()->appDataPath());
    if (const FileLock clearing(appData.path()); clearing.isHeld()) {
        // Matches "build.a1B2c3" or "builda1B2c3", but not "builder", which has too few characters
        // after the prefix.
        static const QRegularExpression build(R"(^build\.?[A-Za-z0-9]{6}$)");
        static const QRegularExpression temporary(R"(^\.tdr-[0-9a-f]{16}-[0-9a-f]{32}$)");
        for (const QString& name : appData.entryList(QDir::AllEntries | QDir::Hidden | QDir::System)) {
            if (build.match(name).hasMatch())
                removeUnheldFolder(appData.filePath(name));
            else if (temporary.match(name).hasMatch())
                removeFileOfThisUser(appData.filePath(name));
        }
    }
    // The settings are written under this lock, through temporaries that carry the program's own prefix. A
    // copy such as "Settings.ini.backup" is the user's.
    const QString settings = settingsFilePath();
    removeLockOfNobody(settings + ".lock");
    // Does not wait: if another process is writing the settings, its temporaries are left alone.
    if (QLockFile writing(settings + ".lock"); writing.tryLock(0))
        removeTemporariesOf(settings);
}

HXVResult installSystemDatabases()
{
    const QString folder = HXVAppInfo::gAppInfo()->appDataPath();
    forceDirectories(folder);
    static std::once_flag started;
    // Must run before the shared lock is taken, because the clearing needs the folder to itself.
    std::call_once(started, clearWhatKilledStartsLeft);
    const FileLock installing(folder, FileLock::Shared);
    if (installing.isTaken())
        return HXVResult::failure(QStringLiteral("%1: 该文件正在使用").arg(folder));
    for (const char* name : kInstalledDatabases) {
        // The first failure ends the loop. Databases finished before it keep their stamps, so a
        // later call skips them.
        if (HXVResult result = install(folder, name); !result)
            return result;
    }
    return HXVResult::success();
}

bool copyProjectTemplate(const QString& path)
{
    return installSystemDatabases()
           && copyFile(HXVAppInfo::gAppInfo()->appDataPath() + kProjectDatabase, path, true);
}

} // namespace host

vtx::CDatabase* HXVKSTWManager::getKSTW(const QString& name)
{
    // Opened databases stay here until the process ends, and callers get a pointer they do not
    // own. A failed attempt leaves a null entry, so the next call for that name tries again.
    static std::map<QString, std::unique_ptr<vtx::CDatabase>> opened;
    std::unique_ptr<vtx::CDatabase>& database = opened[name];
    if (!database && host::installSystemDatabases())
        database = vtx::CDatabase::Open(HXVAppInfo::gAppInfo()->appDataPath() + name);
    return database.get();
}

void HXVDBOperator::convertModelData(vtx::CDatabase* project, vtx::CDatabase* modelInfo,
                                     vtx::CDatabase* sysInfo)
{
    const host::ScopedEdit edit(*project);
    // The order decides who wins: a table that modelInfo has filled is no longer empty, so
    // sysInfo's table of the same name is skipped. A null database is passed over.
    for (const vtx::CDatabase* system : {modelInfo, sysInfo}) {
        for (int i = 0; system && i < system->TableCount(); ++i) {
            vtx::CDBTable* twin = project->GetTable(system->GetTable(i)->Name());
            if (twin && twin->RecordCount() == 0)
                host::copyInstanceRecords(*system->GetTable(i), *twin);
        }
    }
}
