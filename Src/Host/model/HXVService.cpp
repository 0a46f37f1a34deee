#include "host/HXVService.h"

#include "CommandLog.h"
#include "CommandManager.h"
#include "EditState.h"
#include "Project.h"

struct HXVService::Private
{
    explicit Private(std::unique_ptr<IHXVProject> opened)
        : project(static_cast<host::Project*>(opened.release()))
        , state(*project)
        , commandManager(project->observers())
        , commandLog(host::Model::of(project->model()), project->observers())
    {
        project->beginEditing();
    }

    std::unique_ptr<host::Project> project;
    host::EditState state;
    host::CommandManager commandManager;
    host::CommandLog commandLog;
    HXVDisplayManager displayManager;
    HXVKeyPointManager keyPointManager;
    QHash<QString, void*> extraData;
};

HXVService::HXVService(std::unique_ptr<IHXVProject> project)
    : d(std::make_unique<Private>(std::move(project)))
{
}

HXVService::~HXVService() = default;

IHXVProject* HXVService::project() const
{
    return d->project.get();
}

IHXVModel* HXVService::model() const
{
    return d->project->model();
}

IHXVEditState* HXVService::state() const
{
    return &d->state;
}

IHXVCommandManager* HXVService::commandManager() const
{
    return &d->commandManager;
}

IHXVCommandLog* HXVService::commandLog() const
{
    return &d->commandLog;
}

HXVDisplayManager* HXVService::displayManager() const
{
    return &d->displayManager;
}

HXVKeyPointManager* HXVService::keyPointManager() const
{
    return &d->keyPointManager;
}

void HXVService::registerExtraData(const QString& key, void* data)
{
    d->extraData.insert(key, data);
}

void HXVService::unregisterExtraData(const QString& key)
{
    d->extraData.remove(key);
}

void* HXVService::getExtraData(const QString& key) const
{
    return d->extraData.value(key);
}
