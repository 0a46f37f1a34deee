/*
 * Keeps a project's bar settings and bar data in two side databases and hands out the containers
 * that work on them. Constructing the project opens both databases, applies their schemas and
 * builds the containers on their tables. After that the project answers notifications, removing
 * what is stored for an object about to be deleted.
 */
#include "BarStore.h"
#include "GatherCalculation.h"
#include "Host/store/Records.h"
#include "Host/store/Schema.h"
#include "Host/store/Versions.h"
#include "host/CVKModelDAO.h"
#include "host/TDRBars.h"
#include "host/TDRHoopBarCounts.h"

namespace {

vtx::CDatabase& openSideDatabase(IHXVProjectFile& file, const QString& name)
{
    vtx::CDatabase& database = *file.sideDatabase(name);
    file.addFile(name);
    // Must come before the containers are built, as they look up their tables by name and
    // dereference the result.
    host::applySchema(database, host::schemaOf(name));
    // A version that is already stored is left alone; only a database without one is stamped.
    if (host::storedVersion(database).isEmpty())
        host::stampVersion(database);
    return database;
}

} // namespace

struct TDRProject::Private
{
    explicit Private(IHXVService* service)
        : service(service)
        , settings(openSideDatabase(*service->project()->projectFile(), "TDRProjectData.ZVS"))
        , barInfo(openSideDatabase(*service->project()->projectFile(), "TDRBarInfoData.ZVS"))
    {
    }

    IHXVService* service;
    // Members are initialised in the order of declaration. Both databases must stay above the
    // containers, whose initialisers use them.
    vtx::CDatabase& settings;
    vtx::CDatabase& barInfo;
    TDRSetLocationHoopBarCountContainer locationHoops{*settings.GetTable(u"LocationHoopBarCount")};
    TDRSetNodeHoopBarCountContainer nodeHoops{*settings.GetTable(u"NodeHoopBarCount")};
    TDRGeneralCalcSettingManager generalCalcSettings{*settings.GetTable(u"GeneralCalcSetting")};
    TDRElementNumberSettings numberSettings{*settings.GetTable(u"ElementNumberSetting")};
    host::BarStore bars{barInfo};
    ITDRBarStore recalculation;
};

TDRProject::TDRProject(IHXVService* service)
{
    // Making empty side databases is nothing that the user need be asked to save.
    const bool wasModified = service->project()->isModified();
    d = std::make_unique<Private>(service);
    // The earlier state is put back, not simply false, so a project with unsaved changes still
    // counts as modified.
    service->project()->setModified(wasModified);
}

TDRProject::~TDRProject() = default;

IHXVService* TDRProject::service() const
{
    return d->service;
}

vtx::CDatabase* TDRProject::settingsDatabase() const
{
    return &d->settings;
}

vtx::CDatabase* TDRProject::barDatabase() const
{
    return &d->barInfo;
}

TDRSetLocationHoopBarCountContainer* TDRProject::getTDRSetLocationHoopBarCountContainer()
{
    return &d->locationHoops;
}

TDRSetNodeHoopBarCountContainer* TDRProject::getTDRSetNodeHoopBarCountContainer()
{
    return &d->nodeHoops;
}

TDRGeneralCalcSettingManager* TDRProject::getGeneralCalcSettingManager()
{
    return &d->generalCalcSettings;
}

TDRElementNumberSettings* TDRProject::getTDRElementNumberSettings()
{
    return &d->numberSettings;
}

ITDRBarCommandModel* TDRProject::barCommandModel()
{
    return &d->bars;
}

std::unique_ptr<ITDRBars> TDRProject::GetModelBars(IHXVElementDrawObj* object)
{
    // A type of element without a calculator gives null, which callers have to expect.
    if (!host::GatherCalculation::calculatorOf(object->elementType()))
        return nullptr;
    // The set is given references to this project and its store, so it should not outlive the
    // project.
    return std::make_unique<ITDRBars>(*this, d->recalculation, object);
}

void TDRProject::onBeforeSave()
{
    std::ignore = d->settings.Flush(); // the save flushes again, and reports a failure
}

void TDRProject::onNotify(int event, IHXVElementDrawObj* object, void* payload, bool replaying)
{
    // The rows are found by the object's id, so they are removed while the object still exists. A
    // replayed deletion does not remove them again.
    if (isBeforeEdoDelete(event, payload) && !replaying) {
        d->bars.removeBars(object->id());
        d->locationHoops.deleteAll(object->id());
        d->nodeHoops.deleteAll(object->id());
    }
}

TDRProject* GetTDRProjectExtra(const IHXVService* service)
{
    // The cast goes through ITDRProject, so the pointer must have been stored as that type. A null
    // service gives null.
    return service ? static_cast<TDRProject*>(static_cast<ITDRProject*>(service->getExtraData("TDRProject")))
                   : nullptr;
}
