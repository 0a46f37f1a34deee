/*
 * Answers the host's broadcasts with defaults that let the flow go on. receive() finds the event's
 * type by trying casts in turn and writes the answer into the event itself, where the sender can
 * read it. Opening or creating a project also clears upgrade data, and a finished opening rebuilds
 * the straight bars.
 */
#include "DefaultReceiver.h"

#include "Host/rebar/UpgradeData.h"
#include "Host/store/Schema.h"
#include "Host/store/SystemDatabases.h"
#include "host/HXVService.h"

#include <QFileInfo>

namespace host {
namespace {

void provideTemplate(HXVBroadcastEventRequireTempDB& request)
{
    // Keeps only the last part of the path, so the copy lands directly in the work folder.
    const QString name = QFileInfo(request.addinInfo.value("ProjectDataName", kProjectDatabase)).fileName();
    // The flag is set only when the template was really copied.
    if (copyProjectTemplate(request.file->workFolder() + name))
        request.addinInfo.insert("NeedConvert", "1");
}

} // namespace

void DefaultReceiver::receive(HXVBroadcastEvent* event)
{
    // Before a project is opened or made, whatever became of the last attempt.
    if (event->as<HXVBroadcastEventCheckFile>() || event->as<HXVBroadcastEventNewProjectWizzard>())
        clearUpgradeData();

    if (auto* wizard = event->as<HXVBroadcastEventNewProjectWizzard>())
        wizard->accepted = true;
    else if (auto* password = event->as<HXVBroadcastEventCheckPassword>())
        password->accepted = true;
    else if (auto* close = event->as<HXVBroadcastEventConfirmClose>())
        close->confirmed = true;
    else if (auto* saveAs = event->as<HXVBroadcastEventBeforeSaveAs>())
        saveAs->goAhead = true;
    else if (auto* save = event->as<HXVBroadcastEventNeedSave>())
        save->needSave = save->service->project()->isModified() || !save->path.isEmpty();
    else if (auto* request = event->as<HXVBroadcastEventRequireTempDB>())
        provideTemplate(*request);

    else if (auto* opened = event->as<HXVBroadcastEventAfterOpen>())
        rebuildStraightBars(opened->service->model());
}

} // namespace host
