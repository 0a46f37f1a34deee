/*
 * Keeps the settings in one INI file, and on top of them the list of recent files and the current
 * project folder, in a group named after product code and version. A read opens the file directly,
 * while a write changes a scratch copy under a lock and then puts its bytes in the file's place.
 * The rest hands out the process-wide instances and looks up custom functions by name.
 */
#include "host/HXVCore.h"

#include "Files.h"
#include "KSTW_p.h"
#include "host/Common.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr int kMostRecentFiles = 10;

QString dataFolder(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/TDR/" + name + '/';
}

HXVSettings projectPathSettings()
{
    const HXVAppInfo* app = HXVAppInfo::gAppInfo();
    return HXVSettings(QStringLiteral("%1\\%2\\ProjectPath").arg(app->productCode(), app->productVersion()));
}

} // namespace

QString host::settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/TDR/Settings.ini";
}

const HXVAppInfo* HXVAppInfo::gAppInfo()
{
    static const HXVAppInfo info;
    return &info;
}

QString HXVAppInfo::productCode() const
{
    return "TDR";
}

QString HXVAppInfo::productVersion() const
{
    return "4";
}

QString HXVAppInfo::appDataPath() const
{
    return dataFolder("AppData");
}

QString HXVAppInfo::userDataPath() const
{
    return dataFolder("Work");
}

HXVSystemOptions* HXVSystemOptions::getInstance()
{
    static HXVSystemOptions options;
    return &options;
}

HXVSettings::HXVSettings(const QString& registryKey)
    : m_group(registryKey)
{
    // Makes a group prefix of a registry key: `TDR\4\ProjectPath` becomes "TDR/4/ProjectPath/", to
    // which a name can be added as it is.
    m_group.remove(R"(HKEY_CURRENT_USER\Software\Merrowick\)", Qt::CaseInsensitive)
        .replace('\\', '/')
        .append('/');
}

QVariant HXVSettings::value(const QString& name) const
{
    // Takes no lock, since writeFileSafely() leaves either the old settings or all the new ones at
    // the path.
    return QSettings(host::settingsFilePath(), QSettings::IniFormat).value(m_group + name);
}

void HXVSettings::setValue(const QString& name, const QVariant& value)
{
    // QSettings would leave its temporary copy, after a kill, under a name that a copy of the user's could
    // have. So the new settings are made in a scratch folder of the program's own, and then written in their
    // place.
    const QString file = host::settingsFilePath();
    const QString lockPath = file + ".lock";
    // lock() below waits without a time limit, so a lock file that names no process is cleared
    // first.
    host::removeLockOfNobody(lockPath);
    QLockFile writing(lockPath);
    // The folder comes first because the lock file lies in it. The lock is then held over reading,
    // changing and writing, or two writers could each put back a file without the other's change.
    if (!QDir().mkpath(QFileInfo(file).path()) || !writing.lock()) {
        qCWarning(host::lcStore) << "Cannot write the settings to" << file;
        return;
    }
    const QString scratch = host::makeScratchFolderFor(file);
    if (scratch.isEmpty()) {
        qCWarning(host::lcStore) << "Cannot write the settings beside" << file;
        return;
    }
    // Declared after the lock, so the scratch folder goes while the lock is still held.
    const auto cleanUp = qScopeGuard([&] { host::removeFolderOfThisUser(scratch); });
    const QString copy = scratch + "/Settings.ini";
    if (QFileInfo::exists(file)) {
        // The copy starts from the present settings to keep all the other values. A file that
        // exists but cannot be read ends the write, as going on would replace it with this one
        // value.
        const std::optional<QByteArray> bytes = host::readFile(file);
        if (!bytes) {
            qCWarning(host::lcStore) << "Cannot read the settings in" << file;
            return;
        }
        if (const HXVResult copied = host::writeFileSafely(copy, *bytes); !copied) {
            qCWarning(host::lcStore).noquote() << "Cannot write the settings:" << copied.reason();
            return;
        }
    }
    {
        QSettings settings(copy, QSettings::IniFormat);
        settings.setValue(m_group + name, value);
        // Forces the write now, so that status() tells of its failure and the copy is complete
        // when it is read below.
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            qCWarning(host::lcStore) << "Cannot write the settings to" << copy;
            return;
        }
    }
    const std::optional<QByteArray> written = host::readFile(copy);
    if (const HXVResult result = written ? host::writeFileSafely(file, *written) : HXVResult::failure(copy);
        !result)
        qCWarning(host::lcStore).noquote() << "Cannot write the settings:" << result.reason();
}

void HXVSystemOptionsMgr::setRecentFile(const QString& path)
{
    const bool isLocal = !path.contains("://");
    const QString entry = isLocal ? QFileInfo(path).absoluteFilePath() : path;
    QStringList files = recentFiles();
    files.removeAll(entry);
    // A local file that no longer exists only loses its old entry; an address with "://" is listed
    // unchecked.
    if (!isLocal || fileExists(path))
        files.prepend(entry);
    // With ten entries and a new one in front, the eleventh, the oldest, drops out.
    projectPathSettings().setValue("RecentFiles", QStringList(files.mid(0, kMostRecentFiles)));
}

QStringList HXVSystemOptionsMgr::recentFiles()
{
    return projectPathSettings().value("RecentFiles").toStringList();
}

void HXVSystemOptionsMgr::setCurProjectPath(const QString& folder)
{
    projectPathSettings().setValue("Current", folder);
}

QString HXVSystemOptionsMgr::curProjectPath()
{
    return projectPathSettings().value("Current").toString();
}

HXVCustomFunctionImp* HXVCustomFunctionImp::getInstance()
{
    static HXVCustomFunctionImp registry;
    return &registry;
}

HXVCustomFunctionImp::Function HXVCustomFunctionImp::customFunction(const std::string& name) const
{
    const auto found = m_functions.find(name);
    return found == m_functions.end() ? Function() : found->second;
}
