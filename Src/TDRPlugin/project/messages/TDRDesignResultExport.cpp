/*
 * Writes a design's two JSON files into a folder under the system's temporary directory, then
 * sends the BIM host their paths together with the description and the seismic level taken from
 * the project settings. The settings are read first and the files follow in a chain that stops at
 * the first failure. System options, message and window visibility are touched only after both
 * files are written, so a failed export leaves the workbench as it was.
 */
#include "TDRDesignResultExport.h"

#include "common/HostUtils.h"
#include "host/CVKDomainModel.h"
#include "host/CVKModelDAO.h"
#include "host/HXVProject.h"
#include "host/HXVWidgets.h"
#include "host/TDR4Socket.h"

#include <QDir>
#include <QLoggingCategory>

namespace {

constexpr int kDefaultAseismicLevel = 5;
constexpr int kNoAseismicLevel = -1;

const CVKProjSettingItem* findItem(const QList<CVKProjSettingItem>& items, const QString& fieldName)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const CVKProjSettingItem& item) {
        return item.fieldName == fieldName;
    });
    // The pointer leads into the caller's list and is valid only while that list lives unchanged.
    return found == items.end() ? nullptr : &*found;
}

} // namespace

QString designDescription(const QList<CVKProjSettingItem>& items)
{
    const CVKProjSettingItem* description = findItem(items, "Description");
    return description ? description->value : QString();
}

int designAseismicLevel(const QList<CVKProjSettingItem>& items)
{
    const CVKProjSettingItem* level = findItem(items, "AseismicLevelDict");
    if (!level)
        return kNoAseismicLevel;
    const int value = level->value.toInt();
    // toInt() also gives 0 for an empty text, so "" and "0" both become 5, while "7" stays 7.
    return value == 0 ? kDefaultAseismicLevel : value;
}

bool exportDesignResultToNVA(IHXVService* service)
{
    const QList<CVKProjSettingItem> items =
        CVKProjectInfoDAO(service->model()->database(), HXVKSTWManager::getKSTW("SysInfo.ZVS"))
            .getProjSettingItems();

    const QString folder = QDir::tempPath() + "/Export/TDR/";
    const QString packetPath = folder + "SyncPacketInfoToNVA.json";
    const QString supportPath = folder + "SyncSupportInfoToNVA.json";
    QString error;
    if (!forceDirectories(folder))
        error = QStringLiteral("无法创建文件夹");
    else if (!TDRNVAExchangeDataExporter(service).exportExchangeDataToJsonFile(packetPath, error))
        error = error.isEmpty() ? QStringLiteral("无法写入 %1").arg(packetPath) : error;
    else if (!SupportInfoSyncUtil::outputSupportInfoToJsonFile(service, supportPath))
        error = QStringLiteral("无法写入 %1").arg(supportPath);
    else
        error.clear();
    // The text doubles as the success flag. The exporter may fail without giving a reason, so a
    // general one is put in for it, and the last branch clears whatever a successful exporter left
    // behind.
    if (!error.isEmpty()) {
        qWarning().noquote() << "The design result cannot be written into" << folder << '-'
                             << printable(error);
        return false;
    }

    setSystemOption("IsInTDRDesignEvn", false);
    setSystemOption("TdrWithNVAStyle", true);
    TDRNVAChatClient::GetInstance().sendMessageToNVA(
        std::make_shared<TDRToNVATDRDesignResultMessage>(designDescription(items), designAseismicLevel(items),
                                                         packetPath, supportPath),
        nullptr);
    setModelFloatWidgetsVisible(false);
    g_pMainWindow->hide();
    return true;
}
