/*
 * Takes a civil project through checking, conversion and writing, either from a file dialog or for
 * a caller that names both paths. Both ways create an Import and call its run(), which extracts
 * the source into a package, asks the user what has to be asked, closes the open projects,
 * converts the package and only then writes the target. Whatever fails before that last step
 * leaves the target untouched. In silent mode questions count as answered with yes.
 */
#include "CivilImport.h"

#include "ProjectRules.h"
#include "TDROpenCVKUpgrade.h"
#include "common/Guards.h"
#include "common/HostUtils.h"
#include "host/CVKImport.h"
#include "host/HXVBroadcast.h"
#include "host/HXVCore.h"
#include "host/TDRCore.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

namespace CivilImport {
namespace {

using Code = EnNVAMsgErrorCode;

// The longest length still accepted: 258 passes and 259 is refused. QString counts UTF-16 units,
// so a character outside the basic plane counts as two.
constexpr int kLongestPath = 258;

constexpr const char* kInvalidFiles[] = {
    "subsidiary\\CVKCloudQuotaProjectInfo.json",
    "subsidiary\\CVKCloudQuotaProjectQuotaInfo.json",
    "subsidiary\\Project_Mid_Quota.ZVS.kstwlog",
    "subsidiary\\Project_Mid_Quota.ZVS.kstwlog.dat",
    "subsidiary\\Project_Quota.ZVS",
    "subsidiary\\Project_Quota.ZVS.kstwlog",
    "subsidiary\\Project_Quota.ZVS.kstwlog.dat",
    "PLXIntf.WVK",
    "DWQWorkData.ZVS",
    "DWQWorkData.ZVS.log",
    "CVKIconVersion.ini",
    "ManualBarInfoData.ZVS",
    "ManualBarInfoData.ZVS.log",
    "Quantity.ZVS",
    "RegionRule_Calc.WVK",
    "RegionRule_Model.ZVS",
    "BarInfoData.ZVS",
    "BarInfoData.ZVS.log",
};

QString dialogText(const char* source)
{
    // The context is part of the key under which a translation is found. These texts belong to
    // another context than those of Import, so exchanging this for its tr() would lose their
    // translations.
    return QCoreApplication::translate("DWQUIPluginFacade", source);
}

// Without a main form or service manager nothing can be open, which counts as success.
bool closeOpenProjects()
{
    HXVServiceMgr* manager = g_pHXVMainForm ? g_pHXVMainForm->serviceManager() : nullptr;
    return !manager || makeRoomForProject(manager);
}

void readAutoTestSwitch()
{
    // Without the file the switch keeps its present value. With the file but without the key it is
    // turned off, since an invalid QVariant converts to false.
    const QString path = QCoreApplication::applicationDirPath() + "/AutoTest.ini";
    if (fileExists(path))
        CVKAutoTestUtil::m_bIsEnable =
            QSettings(path, QSettings::IniFormat).value("/AutoTest/IsEnable").toBool();
}

/// Where the new project goes: to a path that the caller gave, where a link names the file, or to the name
/// beside the civil project that the import chose, where a link can only have been planted.
enum class Target { Given, Chosen };

// Carries one import from start to end. It keeps a reference to the caller's message, so it must
// not outlive that string, and holds the package that extract() fills and the later stages use.
class Import
{
    Q_DECLARE_TR_FUNCTIONS(TDRPluginUtils)

public:
    Import(bool silent, QString& errorMessage, Target target)
        : m_silent(silent)
        , m_errorMessage(errorMessage)
        , m_target(target)
    {
    }

    // The order matters: the checks that need only the path come first, then those that need the
    // extracted package, then the questions, and last the steps with an effect outside the
    // package.
    Code run(const QString& source, const QString& target)
    {
        if (!fileExists(source))
            return refuse(Code::FileNotFound, g_pMainWindow, tr("提示"), tr("文件不存在，请检查"));
        if (fileIsOpened(source))
            return refuse(Code::FileInUse, g_pMainWindow, tr("提示"),
                          tr("该文件正在使用，请先在CVK中保存并关闭工程！"));
        if (const Code code = extract(source); code != Code::Success)
            return code;
        // Canonical paths see through links and "..", so a different spelling of the source is
        // still recognised. For a target that does not exist yet the result is empty, which cannot
        // equal that of the existing source.
        if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
            return failToWrite(tr("不能覆盖CVK工程本身"));

        if (!ProjectRules::is16GProject(m_package->projectDatabase())
            && !confirm(tr("您打开的CVK工程不是16G工程，打开后会转换为16G工程，是否进行转换？")))
            return Code::Declined;
        if (fileExists(target) && !confirm(tr("文件已存在，是否覆盖？")))
            return Code::Declined;
        // Comes after both questions, so that a user who declines keeps the projects that are
        // open.
        if (!closeOpenProjects())
            return Code::Failed;

        readAutoTestSwitch();
        if (!convert())
            return Code::Failed;
        // The first write to the target. The two calls differ because a link at a path the caller
        // gave is followed on purpose, while one at the chosen name is not to be trusted.
        const HXVResult written =
            m_target == Target::Chosen ? m_package->repackAtChosenName(target) : m_package->repack(target);
        return written ? Code::Success : failToWrite(written.reason());
    }

private:
    Code extract(const QString& source)
    {
        // Lives until the function returns, on the refusing paths too.
        const HostProgress progress(100, tr("正在检查CVK工程版本 ..."), !m_silent);
        QString reason;
        m_package = HXVProjectFileUtils::extractProjectFile(source, &reason);
        if (m_package)
            progress.update(45);
        // The package test must come first, since extraction can give null. The user sees a
        // general text for either failure, and the particular reason goes to the log.
        if (!m_package || !ProjectRules::isProjectValid(m_package->projectDatabase())) {
            // A database that cannot be read has been logged as such.
            if (m_package && m_package->projectDatabase())
                reason = QStringLiteral("%1: 没有 RBQProjSetting 表").arg(source);
            if (!reason.isEmpty())
                qWarning().noquote() << printable(reason);
            return refuse(Code::InvalidFile, QApplication::activeWindow(), tr("打开失败"),
                          tr("请打开合法的CVK工程"));
        }
        progress.update(85);

        // Both ends of the range belong to it. The version is the one last recorded in the
        // project's database.
        if (!isCanOpenRBQ({{"CVK 1.0.1.1252", "CVK 1.0.1.5058"}},
                          TDROpenCVKUpgrade::lastProjectFileVersion(m_package->projectDatabase()))) {
            // clang-format off
            const QString text = tr("暂不支持该版本工程，现支持打开1.0.24.1~1.0.29.6之间的CVK版本，您可以通过导入NRQ功能导入该版本工程模型");
            // clang-format on
            return refuse(Code::UnsupportedVersion, QApplication::activeWindow(), tr("打开失败"), text);
        }
        progress.update(100);
        return Code::Success;
    }

    bool convert() const
    {
        const HostProgress progress(100, tr("正在升级工程数据 ..."), !m_silent);
        // Done before the upgrade, so that the dropped files are gone from the package by the time
        // its steps run.
        removeInvalidFiles(m_package.get());
        progress.update(15);
        if (!TDROpenCVKUpgrade(m_package.get(), m_silent).execute())
            return false;
        progress.update(100);
        return true;
    }

    bool confirm(const QString& question) const
    {
        // Silent mode short-circuits to yes, which includes overwriting an existing target.
        return m_silent
               || HXVMessageBox::question(g_pMainWindow, tr("提示"), question,
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
                      == QMessageBox::Yes;
    }

    Code refuse(Code code, QWidget* parent, const QString& title, const QString& text) const
    {
        // Set in every mode, as a silent caller has no other way to learn the text. The box
        // appears only if refusedInSilentMode() has not taken the case and the import is not
        // silent.
        m_errorMessage = text;
        if (!refusedInSilentMode(text) && !m_silent)
            HXVMessageBox::information(parent, title, text);
        return code;
    }

    // Leaves the caller's message alone, which is reserved for a refused source. The reason goes
    // to the log in silent mode and to a box otherwise.
    Code failToWrite(const QString& reason) const
    {
        if (m_silent)
            qWarning().noquote() << printable(reason);
        else
            HXVMessageBox::information(g_pMainWindow, tr("打开失败"), reason);
        return Code::Failed;
    }

    bool m_silent;
    QString& m_errorMessage;
    Target m_target;
    std::unique_ptr<IHXVProjectFile> m_package;
};

} // namespace

// An empty result covers a cancelled dialog, a path that is too long, and every outcome of the
// import other than success.
QString importFromDialog()
{
    TDRDataController::instance()->collectUserData("TDR_EditOpenCVKProjectAc", {});

    const HXVAppInfo* app = HXVAppInfo::gAppInfo();
    // Product code and version are part of the key, so each version remembers its own folder.
    HXVSettings settings(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Merrowick\\%1\\%2\\ProjectPath")
                             .arg(app->productCode(), app->productVersion()));
    const QString source = HXVFileDialog::getOpenFileName(
        QApplication::activeWindow(), dialogText("打开CVK工程"), settings.value("OpenCVKPath").toString(),
        dialogText("CVK工程文件(*.CVK)"));
    if (source.isEmpty())
        return {};
    // Checked before the folder is stored, so a refused path does not change where the next dialog
    // opens.
    if (isFileNameLenExceedMaxPath(source)) {
        HXVMessageBox::information(g_pMainWindow, dialogText("提示"),
                                   dialogText("工程文件路径名称超出最大文件合法长度，请重新确认"));
        return {};
    }
    // Keeps the slash: "D:/jobs/a.CVK" is stored as "D:/jobs/".
    settings.setValue("OpenCVKPath", source.left(source.lastIndexOf('/') + 1));

    const QString target = changeFileExt(source, "TDR4");
    QString message;
    // The message is not passed on, because this entry point answers with a path alone.
    return Import(isSilentForAll(), message, Target::Chosen).run(source, target) == Code::Success ? target
                                                                                                  : QString();
}

EnNVAMsgErrorCode openCVKProjectFile(const QString& source, const QString& target, bool silent,
                                     QString& errorMessage)
{
    return Import(silent || isSilentForAll(), errorMessage, Target::Given).run(source, target);
}

bool isCanOpenRBQ(const VersionGate& gate, const QString& version)
{
    // It is enough to lie within one of the ranges, ends included. With the range from 1252 to
    // 5058 used above, "CVK 1.0.1.3000" is accepted and "CVK 1.0.1.5059" is not. An empty gate
    // accepts nothing, and neither does a version without the "CVK " prefix.
    return version.startsWith("CVK ") && std::any_of(gate.begin(), gate.end(), [&](const auto& range) {
               const auto toLowest = TDROpenCVKUpgrade::compareCVKVersion(version, range.first);
               return (toLowest == TDROpenCVKUpgrade::Equal || toLowest == TDROpenCVKUpgrade::Greater)
                      && TDROpenCVKUpgrade::isAtMost(version, range.second);
           });
}

bool isFileNameLenExceedMaxPath(const QString& path)
{
    return path.size() > kLongestPath;
}

void removeInvalidFiles(IHXVProjectFile* file)
{
    for (const char* name : kInvalidFiles)
        file->removeFile(name);
}

} // namespace CivilImport
