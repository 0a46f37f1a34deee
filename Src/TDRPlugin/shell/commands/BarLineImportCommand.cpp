#include "TDRCommands.h"
#include "host/CVKCalcDomainModel.h"
#include "host/HXVControls.h"
#include "host/HXVCore.h"
#include "host/HXVProject.h"
#include "host/HXVService.h"
#include "host/WNZCommon.h"
#include "host/ZNCommon.h"

#include <QApplication>
#include <QFileInfo>

namespace {

const QString kTitle = "提示";

/// Where the folder of the last archive is kept for the next import.
HXVSettings projectPathSettings()
{
    const HXVAppInfo* app = HXVAppInfo::gAppInfo();
    return HXVSettings(R"(HKEY_CURRENT_USER\SOFTWARE\Merrowick\)" + app->productCode() + '\\'
                       + app->productVersion() + R"(\ProjectPath)");
}

/// Up to and including the last separator; empty when there is none.
QString folderOf(const QString& path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

bool refuse(const QString& text)
{
    HXVMessageBox::information(nullptr, kTitle, text);
    return false;
}

} // namespace

bool TDRCMD_EDIT_IMPORTBARLINE3D(IWNZUIService*, IHXVService* service, WNZAction*)
{
    QString startFolder = projectPathSettings().value("Import3DPath").toString();
    if (startFolder.isEmpty())
        startFolder = folderOf(service->project()->filePath());
    const QString archive = HXVFileDialog::getOpenFileName(
        QApplication::activeWindow(), QCoreApplication::translate("TDRImport", "导入钢筋三维文件"),
        startFolder, QCoreApplication::translate("TDRImport", "钢筋三维数据交换文件(*.vq3d)"));
    if (archive.isEmpty())
        return true;
    projectPathSettings().setValue("Import3DPath", folderOf(archive));

    const QString folder = exePath() + "/kwrt";
    if (directoryExists(folder))
        deleteTree(folder);
    createDir(folder);
    QStringList files;
    if (!ZWKZipFile::extractFiles(archive, folder, &files))
        return refuse("导入失败,文件格式非法");

    // The model-exchange file is named after the project that the archive was made for. A project's name
    // may itself hold dots, so only the last one starts the suffix.
    const QString project = service->project()->name();
    for (const QString& file : std::as_const(files)) {
        const QFileInfo info(file);
        if (info.suffix() == "nrq2" && info.completeBaseName() != project)
            return refuse("非本工程导出的文件无法导入");
    }

    // Bar lines are what the archive is for: one without them, or with lines that cannot be read, is no
    // archive of this kind. All are checked before the first is taken, so that a refusal changes nothing.
    QStringList barLines;
    for (const QString& file : std::as_const(files)) {
        if (QFileInfo(file).fileName() == "bar3d.json")
            barLines << file;
    }
    const auto isReadable = [service](const QString& file) {
        return TDRBarLine3Reader(service, file).isReadable();
    };
    if (barLines.isEmpty() || !std::all_of(barLines.begin(), barLines.end(), isReadable))
        return refuse("导入失败,文件格式非法");
    for (const QString& file : std::as_const(barLines))
        TDRBarLine3Reader(service, file).read();

    HXVMessageBox::confirmations(nullptr, QCoreApplication::translate("TDRImport", "提示"),
                                 QCoreApplication::translate("TDRImport", "导入成功"));
    return true;
}
