#include "TDRProjectFileUtils.h"

#include "common/HostUtils.h"
#include "host/HXVBroadcast.h"
#include "host/HXVCloud.h"
#include "host/HXVControls.h"
#include "host/HXVCore.h"
#include "host/HXVWidgets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace {

constexpr char kUpgradeDatabase[] = "ProjectData1.ZVS";
constexpr char kDelayCalcData[] = "DelayCalcData";
constexpr int kLongestBackupName = 254;

enum RecoveryEvent { CrashDataFound = 1, CrashDataRestored = 2, CrashDataDeclined = 3 };

QString fileText(const char* source)
{
    return QCoreApplication::translate("LMVProjectFile", source);
}

QString versionText(const char* source)
{
    return QCoreApplication::translate("TDRVersionSwitcher", source);
}

void reportRecovery(RecoveryEvent event, const QMap<QString, QString>& values = {})
{
    HXVUbc::SendUbcData("HXV_DataRecover", {}, event, values);
}

void updateProgressIf(bool wanted, int percent)
{
    if (wanted)
        UpdateProgress(percent);
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

/// Where work folders go in the folder that the user chose: in a folder of the program's own, so that the
/// clearing after a crash never takes what else the user keeps there for a work folder.
QString workFoldersIn(const QString& chosen)
{
    return withSeparator(chosen) + "TDR-Work/";
}

/// The link on the way to the folder whose target is gone, or empty. Another folder chosen in its place would
/// stay chosen long after the link's target is back.
QString danglingLinkOn(const QString& folder)
{
    for (QString path = QDir::cleanPath(folder); path != QFileInfo(path).path();
         path = QFileInfo(path).path()) {
        if (const QFileInfo info(path); info.isSymLink() && !info.exists())
            return path;
    }
    return {};
}

bool userDeclinesRecovery()
{
    return HXVMessageBox::question(g_pMainWindow, fileText("打开"),
                                   fileText("该工程上次编辑时异常退出，是否恢复丢失的数据？"),
                                   QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::No;
}

void reportOpenFailure(const QString& path)
{
    if (!HXVBroadcastService::send<HXVBroadcastEventOpenFailed>(path).cancel)
        HXVMessageBox::information(g_pMainWindow, fileText("打开"), fileText("打开文件失败！"));
}

/// Why an upgrade result keeps the project from being opened, as the boxes of an interactive open say it.
QString refusalText(TDRProjectFileUtils::UpgradeResult result)
{
    switch (result) {
    case TDRProjectFileUtils::Refused:
        return versionText("工程文件的版本无法识别");
    case TDRProjectFileUtils::BackupNameTooLong:
        return versionText("工程文件路径名称超出最大文件合法长度，请重新确认");
    case TDRProjectFileUtils::UpgradeFailed:
        return QCoreApplication::translate("DWQUIPluginFacade", "工程库升级失败");
    case TDRProjectFileUtils::NewerVersion:
        return versionText("工程文件是新版本的工程，请升级软件。");
    case TDRProjectFileUtils::MayBeOpened: // but without a project database
    case TDRProjectFileUtils::InvalidFormat:
        break;
    }
    return versionText("工程文件格式非法");
}

void convertIfAsked(vtx::CDatabase* database, const HXVBroadcastEventRequireTempDB& request)
{
    if (request.addinInfo.contains("NeedConvert"))
        HXVDBOperator::convertModelData(database, HXVKSTWManager::getKSTW("ModelInfo.ZVS"),
                                        HXVKSTWManager::getKSTW("SysInfo.ZVS"));
}

} // namespace

QString TDRProjectFileUtils::createTempFolder(bool create, bool interactive)
{
    const HXVAppInfo* app = HXVAppInfo::gAppInfo();
    HXVSettings settings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Merrowick\\%1\\%2\\TempPath")
                             .arg(app->productCode(), app->productVersion()));
    const QString stored = settings.value("path").toString();
    QString root = stored.isEmpty() ? withSeparator(QDir(app->userDataPath()).absolutePath())
                                    : workFoldersIn(QDir(stored).absolutePath());
    const QString name = QUuid::createUuid().toString() + '/';

    while (create && !forceDirectories(root + name)) {
        if (const QString link = danglingLinkOn(root); !link.isEmpty()) {
            if (interactive)
                HXVMessageBox::information(g_pMainWindow, versionText("提示"),
                                           versionText("无法创建工作文件夹：链接 %1 所指的 %2 不存在")
                                               .arg(link, QFileInfo(link).symLinkTarget()));
            return {};
        }
        const QString chosen =
            interactive ? HXVFileDialog::getExistingDirectory(
                g_pMainWindow, versionText("创建临时文件夹失败，可能创建路径没有权限，请重新选择文件夹路径"))
                        : QString();
        if (chosen.isEmpty())
            return {};
        settings.setValue("path", withSeparator(chosen));
        root = workFoldersIn(chosen);
    }
    return root + name;
}

TDRProjectFileUtils::ProjectFile TDRProjectFileUtils::extractProjectFile(const QString& path, bool createFlag,
                                                                         bool noChecks, bool interactive,
                                                                         bool progress, QString* refusal)
{
    if (!fileExists(path))
        return nullptr;

    const bool checks = !noChecks;
    // The markers lie beside "Work", where a reboot or another temporary folder leaves them.
    const QString crashFolder =
        QFileInfo(QDir::cleanPath(HXVAppInfo::gAppInfo()->userDataPath())).path() + '/';
    const bool interrupted = checks && checkFileInterrupt(path, crashFolder);
    bool fresh = true;
    if (interrupted) {
        reportRecovery(CrashDataFound);
        fresh = interactive && userDeclinesRecovery();
    }
    updateProgressIf(checks && progress, 10);

    const QString folder = createTempFolder(checks, interactive);
    if (folder.isEmpty())
        return nullptr;
    ProjectFile file = createProjectFile(folder, createFlag);
    const HXVResult unpacked = file->unpack(path, fresh);
    if (interrupted && fresh)
        reportRecovery(CrashDataDeclined);
    else if (interrupted)
        reportRecovery(CrashDataRestored, {{"result", unpacked ? "true" : "false"}});
    updateProgressIf(checks && progress, 20);

    if (!unpacked) {
        file.reset();
        if (checks && interactive)
            reportOpenFailure(path);
        else if (refusal)
            *refusal = unpacked.reason();
    }
    return file;
}

TDRProjectFileUtils::ProjectFile TDRProjectFileUtils::openProjectFile(const QString& path, bool createFlag,
                                                                      bool noChecks, bool poolFlag,
                                                                      bool interactive, bool progress,
                                                                      QString* refusal)
{
    ProjectFile file = extractProjectFile(path, createFlag, noChecks, interactive, progress, refusal);
    if (!file || HXVBroadcastService::send<HXVBroadcastEventCheckFile>(file.get()).cancel)
        return nullptr;
    const UpgradeResult upgrade = upgradeProjectFile(file.get(), noChecks, poolFlag, interactive, progress);
    if (upgrade != MayBeOpened || !file->projectDatabase()) {
        if (refusal)
            *refusal = refusalText(upgrade);
        return nullptr;
    }
    file->attachUserInfo(HXVKSTWManager::getKSTW("UserInfo.ZVS"));
    return file;
}

TDRProjectFileUtils::ProjectFile TDRProjectFileUtils::newProjectFile(int projectType,
                                                                     const QString& wizardText,
                                                                     const QString& addinInfo,
                                                                     bool createFlag, bool noProgress)
{
    const QString folder = createTempFolder(true, true);
    if (folder.isEmpty())
        return nullptr;
    ProjectFile file = createProjectFile(folder, createFlag);
    updateProgressIf(!noProgress, 10);
    const auto request =
        HXVBroadcastService::send<HXVBroadcastEventRequireTempDB>(file.get(), projectType, addinInfo);
    updateProgressIf(!noProgress, 20);

    vtx::CDatabase* database = file->projectDatabase();
    if (!database)
        return nullptr;
    convertIfAsked(database, request);
    updateProgressIf(!noProgress, 30);

    vtx::CDatabase* userInfo = HXVKSTWManager::getKSTW("UserInfo.ZVS");
    file->setUpUserInfo(userInfo);
    file->attachUserInfo(userInfo);
    file->setProjectType(projectType);
    if (!wizardText.isEmpty())
        file->setWizardText(wizardText);
    updateProgressIf(!noProgress, 50);

    if (GetKSTWSetting(KSTWSetting::CalcPool))
        HXVProjectFileUtils::InitNewCalcPool(database);
    return file;
}

TDRProjectFileUtils::UpgradeResult TDRProjectFileUtils::upgradeProjectFile(IHXVProjectFile* file,
                                                                           bool noChecks, bool poolFlag,
                                                                           bool interactive, bool progress)
{
    const bool ask = !systemOption("SilentForSwitch").toBool() && !noChecks;
    const HXVProjectUpgrader upgrader(HXVKSTWManager::getKSTW("SysInfo.ZVS"),
                                      HXVKSTWManager::getKSTW("ModelInfo.ZVS"));

    switch (upgrader.needUpgrade(file)) {
    case HXVUpgradeCase::Current:
        if (poolFlag)
            HXVProjectFileUtils::InitNewCalcPool(file->projectDatabase());
        takeOverDelayCalcData(file);
        break;
    case HXVUpgradeCase::Unrecognised:
        if (!ask || !interactive
            || !hxv::confirmDlg(
                g_pMainWindow, versionText("工程文件的版本无法识别，可能引起未知的错误。是否强行尝试打开？")))
            return Refused;
        break;
    case HXVUpgradeCase::Older: {
        if (ask && interactive
            && !hxv::confirmDlg(g_pMainWindow,
                                versionText("工程文件需要升级才能打开，请提前做好备份。是否确认进行升级？")))
            return Refused;
        // The upgrade fills the band from 20 to 50.
        const HXVProgressFunction inBand = [progress](int percent) {
            updateProgressIf(progress, 20 + percent * 30 / 100);
        };
        if (const UpgradeResult result =
                runUpgrader(upgrader, file, ask, poolFlag, noChecks ? nullptr : inBand);
            result != MayBeOpened)
            return result;
        break;
    }
    case HXVUpgradeCase::Newer:
        if ((ask || systemOption("ShowMessageForDegrade").toBool()) && interactive)
            HXVMessageBox::information(g_pMainWindow, versionText("提示"),
                                       versionText("工程文件是新版本的工程，请升级软件。"));
        return NewerVersion;
    case HXVUpgradeCase::InvalidFormat:
        if (ask && interactive)
            HXVMessageBox::information(g_pMainWindow, versionText("打开"), versionText("工程文件格式非法"));
        return InvalidFormat;
    }
    updateProgressIf(!noChecks && progress, 50);
    return MayBeOpened;
}

TDRProjectFileUtils::UpgradeResult TDRProjectFileUtils::runUpgrader(const HXVProjectUpgrader& upgrader,
                                                                    IHXVProjectFile* file, bool ask,
                                                                    bool poolFlag,
                                                                    const HXVProgressFunction& progress)
{
    QString backupName;
    if (!makeBackupName(file, backupName)) {
        if (ask)
            HXVMessageBox::information(g_pMainWindow, versionText("打开"),
                                       versionText("工程文件路径名称超出最大文件合法长度，请重新确认"));
        return BackupNameTooLong;
    }
    const auto openTarget = [&](IHXVProjectFile* upgraded) {
        return openUpgradeDatabase(upgraded, backupName, poolFlag);
    };
    return upgrader.execute(file, openTarget, progress) ? MayBeOpened : UpgradeFailed;
}

bool TDRProjectFileUtils::makeBackupName(const IHXVProjectFile* file, QString& name)
{
    name = file->filePath();
    const int dot = name.lastIndexOf('.');
    const bool hasExtension = dot > name.lastIndexOf('/');
    name.insert(hasExtension ? dot : name.size(),
                '(' + QDateTime::currentDateTime().toString("yyyyMMddhhmmss") + ')');
    return name.size() <= kLongestBackupName;
}

std::unique_ptr<vtx::CDatabase> TDRProjectFileUtils::openUpgradeDatabase(IHXVProjectFile* file,
                                                                         QString backupName, bool poolFlag)
{
    const QString addinInfo = "BackupProjectName=" + backupName + "?ProjectDataName=" + kUpgradeDatabase;
    const auto request =
        HXVBroadcastService::send<HXVBroadcastEventRequireTempDB>(file, file->projectType(), addinInfo);
    backupName = request.addinInfo.value("BackupProjectName");

    // No upgrade without a way back.
    copyFile(file->filePath(), backupName, false);
    if (!fileExists(backupName))
        return nullptr;

    std::unique_ptr<vtx::CDatabase> database = file->openDatabase(file->workFolder() + kUpgradeDatabase);
    if (database) {
        if (poolFlag)
            HXVProjectFileUtils::InitNewCalcPool(database.get());
        convertIfAsked(database.get(), request);
    }
    return database;
}

QStringList TDRProjectFileUtils::readDelayCalcData(const IHXVProjectFile* file)
{
    QFile data(file->workFolder() + kDelayCalcData);
    QStringList lines;
    if (data.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!data.atEnd())
            lines << QString::fromUtf8(data.readLine()).remove('\n');
    }
    return lines;
}

void TDRProjectFileUtils::takeOverDelayCalcData(IHXVProjectFile* file)
{
    const QStringList entries = readDelayCalcData(file);
    if (entries.isEmpty())
        return;
    file->removeFile(kDelayCalcData);
    file->setDelayCalcList(entries);
    // Repacking flushes the database. If it fails, the stored file still has the list, for the next open.
    if (const HXVResult repacked = file->repack(file->filePath()); !repacked)
        qWarning().noquote() << printable(repacked.reason());
}
