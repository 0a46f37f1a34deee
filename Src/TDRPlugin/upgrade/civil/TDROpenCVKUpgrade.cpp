/*
 * Builds the new model database beside the civil one and swaps it in only at the end. The template
 * is copied to a work file, filled with the civil records, repaired, and passed through the
 * executors due for the project's version and then the transfer steps. The report is saved next,
 * and last the work file takes the place of the civil database. The target is owned here; source,
 * system and model databases are plain pointers to databases held elsewhere. A failure at any
 * stage that reports one makes execute return false.
 */
#include "TDROpenCVKUpgrade.h"

#include "CivilExecutors.h"
#include "RecordCopy.h"
#include "Repairs.h"
#include "TransferSteps.h"
#include "common/Guards.h"
#include "common/HostUtils.h"
#include "host/CVKImport.h"
#include "host/CVKModelExtension.h"
#include "host/HXVCore.h"
#include "upgrade/Tables.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>

using namespace Tables;

namespace {

constexpr char kProjectDatabase[] = "ProjectData.ZVS";
constexpr char kWorkDatabase[] = "ProjectData1.ZVS";

} // namespace

TDROpenCVKUpgrade::TDROpenCVKUpgrade(IHXVProjectFile* package, bool silent)
    : m_package(package)
    , m_silent(silent || isSilentForAll())
    , m_executors(makeCivilExecutors())
{
}

bool TDROpenCVKUpgrade::execute()
{
    if (dealProjectData())
        return true;
    // Releases the work database before the message box can hold things up.
    m_target.reset();
    if (!m_silent) {
        HXVMessageBox::information(QApplication::activeWindow(),
                                   QCoreApplication::translate("DWQUIPluginFacade", "打开失败"),
                                   QCoreApplication::translate("DWQUIPluginFacade", "工程库升级失败"));
    }
    return false;
}

bool TDROpenCVKUpgrade::dealProjectData()
{
    if (!prepareDB())
        return false;
    const bool converted = doProjectDbTrans();
    // Saved even after a failed conversion, because this also frees the collector, whose entries
    // would otherwise carry over into the next import.
    const bool reported = saveReport();
    if (!converted || !reported || !replaceProjectDatabase())
        return false;
    progress(95);
    return true;
}

bool TDROpenCVKUpgrade::prepareDB()
{
    // First, since asking for these installs the template too.
    m_modelInfo = HXVKSTWManager::getKSTW("ModelInfo.ZVS");
    m_sysInfo = HXVKSTWManager::getKSTW("SysInfo.ZVS");

    // The work file needs a name of its own, as the civil database in the same folder is still to
    // be read.
    const QString path = m_package->workFolder() + kWorkDatabase;
    if (copyFile(HXVAppInfo::gAppInfo()->appDataPath() + kProjectDatabase, path, true))
        m_target = m_package->openDatabase(path);
    if (m_target)
        HXVDBOperator::convertModelData(m_target.get(), m_modelInfo, m_sysInfo);
    return bool(m_target);
}

// The edit ends when this returns, on every path, and so before replaceProjectDatabase flushes and
// closes the target.
bool TDROpenCVKUpgrade::doProjectDbTrans()
{
    progress(25);
    // One edit for everything, so that each row is written once.
    const DatabaseEdit edit(m_target.get());
    m_source = m_package->projectDatabase();
    if (!m_source || !upgradeProjectDB())
        return false;
    progress(55);
    if (!doExecutor(m_package->fileNames()))
        return false;
    progress(75);
    transTDRData();
    progress(85);
    return true;
}

bool TDROpenCVKUpgrade::upgradeProjectDB()
{
    const bool copied =
        copyCivilRecords(*m_source, *m_target, CVKDealRepeatMethod(), CVKReplaceScriptMethod());
    // Repairs and version stamp follow even if a script could not be copied; only the shape
    // scripts are skipped, and the upgrade then fails as a whole.
    specialProcessForUpgradeDB(m_source, m_target.get());
    if (copied)
        fillShapeScript();
    updateVersion();
    return copied;
}

void TDROpenCVKUpgrade::fillShapeScript()
{
    // The databases are passed as arguments because setAllDB is not called on the executors until
    // doExecutor.
    for (HXVUpgradeExecutor* executor : dueExecutors())
        executor->beforeFillShapeScript(m_target.get(), m_source);
    writeShapeStrategies(m_target.get());
    for (HXVUpgradeExecutor* executor : dueExecutors())
        executor->afterFillShapeScript(m_target.get(), m_source);
}

void TDROpenCVKUpgrade::updateVersion()
{
    if (!inBoth(m_sysInfo, m_target.get(), u"VersionInfo"))
        return;
    // Adds a record instead of changing one: lastProjectFileVersion reads the last, which is then
    // this product's.
    const HXVDBRecord stamp = m_target->GetTable(u"VersionInfo")->NewRecord();
    copyTexts(m_sysInfo->GetTable(u"VersionInfo")->GetPropRecord(), stamp,
              {u"ProductVersion", u"ProjectDataVersion"});
    stamp.setString(u"DateTime", QDateTime::currentDateTime().toString(Qt::ISODate));
    stamp.add();
}

bool TDROpenCVKUpgrade::doExecutor(const QStringList& files)
{
    for (HXVUpgradeExecutor* executor : dueExecutors()) {
        // Files and databases have to be set before execUpgrade runs. The first executor to fail
        // ends the upgrade.
        executor->setFileList(files);
        executor->setAllDB(m_source, m_target.get(), m_sysInfo, m_modelInfo);
        if (!executor->execUpgrade())
            return false;
    }
    return true;
}

void TDROpenCVKUpgrade::transTDRData()
{
    // A static flag that outlives this object, so it has to be lowered again after the steps.
    TDROpenCVKErrorCollector::m_bIsOpeningCVKFile = true;
    for (const auto& step : makeTransferSteps()) {
        step->setAllDB(m_source, m_target.get(), m_sysInfo, m_modelInfo);
        step->execute();
    }
    TDROpenCVKErrorCollector::m_bIsOpeningCVKFile = false;
}

bool TDROpenCVKUpgrade::saveReport()
{
    const TDROpenCVKProcessInfos& infos = TDROpenCVKErrorCollector::getInstance()->getProcessInfoVec();
    // An empty report counts as saved. The infos are a reference into the collector, which may be
    // freed only afterwards.
    const bool saved = infos.empty() || TDRInterFaceDataXml::saveData("打开CVK报告", infos, m_package);
    TDROpenCVKErrorCollector::freeInstance();
    return saved;
}

bool TDROpenCVKUpgrade::replaceProjectDatabase()
{
    if (!m_target->Flush())
        return false;
    // The name must be taken before the reset, which closes the database so that its file can be
    // renamed.
    const QString workPath = m_target->FileName();
    m_target.reset();
    m_source = nullptr;

    const QString path = m_package->workFolder() + kProjectDatabase;
    // Has to precede the rename, since QFile::rename does not overwrite an existing file.
    m_package->removeFile(kProjectDatabase);
    if (!QFile::rename(workPath, path))
        return false;
    m_package->addFile(path);
    return true;
}

std::vector<HXVUpgradeExecutor*> TDROpenCVKUpgrade::dueExecutors() const
{
    // Read from the source, so the stamp that updateVersion puts into the target does not change
    // which executors are due. The pointers stay owned by m_executors.
    const QString stored = lastProjectFileVersion(m_source);
    std::vector<HXVUpgradeExecutor*> due;
    for (const auto& executor : m_executors) {
        if (isAtMost(stored, executor->version()))
            due.push_back(executor.get());
    }
    return due;
}

void TDROpenCVKUpgrade::progress(int percent) const
{
    if (!m_silent)
        UpdateProgress(percent);
}

TDROpenCVKUpgrade::EnVersionCompareResult TDROpenCVKUpgrade::compareCVKVersion(const QString& a,
                                                                               const QString& b)
{
    constexpr int kProductCodeLength = 3;
    const QStringList left = a.mid(kProductCodeLength).split('.');
    const QStringList right = b.mid(kProductCodeLength).split('.');
    // Keeps right[i] in range below. After the three-character code, "ABC1.2" against "ABC1.2.5"
    // is Equal, as only the parts of the first count, but the other way round it is Invalid.
    if (left.size() > right.size())
        return Invalid;
    for (int i = 0; i < left.size(); ++i) {
        bool leftIsNumber = false;
        bool rightIsNumber = false;
        const int leftNumber = left[i].toInt(&leftIsNumber);
        const int rightNumber = right[i].toInt(&rightIsNumber);
        // Matters only if no earlier part has decided: "ABC2.x" against "ABC3.1" is already Less.
        // Parts compare as numbers, so 10 is above 9. An empty version ends here as Invalid, which
        // leaves no executor due.
        if (!leftIsNumber || !rightIsNumber)
            return Invalid;
        if (leftNumber != rightNumber)
            return leftNumber < rightNumber ? Less : Greater;
    }
    return Equal;
}

bool TDROpenCVKUpgrade::isAtMost(const QString& version, const QString& other)
{
    const EnVersionCompareResult result = compareCVKVersion(version, other);
    return result == Less || result == Equal;
}

QString TDROpenCVKUpgrade::lastProjectFileVersion(vtx::CDatabase* database)
{
    const HXVDBRecords versions = recordsOf(database, u"VersionInfo");
    return versions.empty() ? QString() : versions.back().getString(u"ProductVersion");
}
