#include "TDRProjectUtils.h"

#include "common/Guards.h"
#include "common/HostUtils.h"
#include "host/HXVBroadcast.h"
#include "host/HXVCore.h"
#include "host/HXVWidgets.h"

#include <QCoreApplication>

namespace {

QString fileText(const char* source)
{
    return QCoreApplication::translate("LMVProjectFile", source);
}

/// Shows progress of its own unless the writing is asynchronous or the bar is in use.
bool writeWithProgress(const QString& text, bool async,
                       const std::function<HXVResult(const HXVProgressFunction&)>& write)
{
    HXVResult result;
    {
        const HostProgress progress(100, text, !async && !progressIsVisible());
        result = write(progress.isShown() ? HXVProgressFunction(UpdateProgress) : nullptr);
    }
    if (!result)
        TDRProjectUtils::reportWriteFailure(result);
    return bool(result);
}

} // namespace

bool TDRProjectUtils::save(IHXVProject* project)
{
    return saveTo(project, project->filePath(), systemOption("AsyncSave").toBool(), {});
}

bool TDRProjectUtils::saveTo(IHXVProject* project, const QString& path, bool async,
                             const std::function<void()>& done)
{
    return writeWithProgress(fileText("正在保存工程..."), async, [&](const HXVProgressFunction& progress) {
        return project->save(path, async, done, progress);
    });
}

bool TDRProjectUtils::exportTo(IHXVProject* project, const QString& path, bool async)
{
    return writeWithProgress(fileText("正在导出工程..."), async, [&](const HXVProgressFunction& progress) {
        return project->exportTo(path, async, progress);
    });
}

void TDRProjectUtils::reportWriteFailure(const HXVResult& failure)
{
    HXVMessageBox::warning(g_pMainWindow, fileText("提示"),
                           fileText("保存工程失败：%1").arg(failure.reason()));
}

SaveOutcome saveProjectAs(const QString& path)
{
    IHXVService* service = g_pHXVMainForm ? g_pHXVMainForm->currentService() : nullptr;
    if (!service)
        return SaveOutcome::NotSaved;
    // The system would cut the name at a NUL; and a file of another kind is not ours to replace.
    if (path.contains(QChar(0))) {
        TDRProjectUtils::reportWriteFailure(
            HXVResult::failure(fileText("%1 含有空字符").arg(printable(path))));
        return SaveOutcome::Failed;
    }
    if (QFileInfo::exists(path) && !HXVProjectFileUtils::isProjectPackage(path)) {
        TDRProjectUtils::reportWriteFailure(HXVResult::failure(fileText("%1 不是工程文件").arg(path)));
        return SaveOutcome::Failed;
    }
    const BusyPhase busy(g_pHXVMainForm);
    if (!HXVBroadcastService::send<HXVBroadcastEventBeforeSaveAs>(service, path).goAhead
        || !HXVBroadcastService::send<HXVBroadcastEventNeedSave>(service, path).needSave)
        return SaveOutcome::NotSaved;

    service->commandManager()->endRunningCommand();
    g_pHXVMainForm->beforeSave(service);
    IHXVProject* project = service->project();
    project->update();
    HXVBroadcastService::send<HXVBroadcastEventBeforeSave>(path, project);
    const auto done = [project, path] {
        HXVBroadcastService::send<HXVBroadcastEventAfterSave>(path, project);
        if (project->isQuietSave()) {
            project->afterSave();
        } else if (!project->isCloudProject() && !path.endsWith(".tmp")) {
            g_pHXVMainForm->refresh();
            HXVSystemOptionsMgr::setCurProjectPath(QFileInfo(path).absolutePath());
        }
    };
    if (const HXVResult saved = project->save(path, systemOption("AsyncSave").toBool(), done, {}); !saved) {
        TDRProjectUtils::reportWriteFailure(saved);
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}
