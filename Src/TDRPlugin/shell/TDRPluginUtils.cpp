/*
 * Answers project checks and import requests by passing them on to ProjectRules and CivilImport,
 * rebuilds the spans of beams, and gathers what goes into an export. Both export lists start from
 * exportedElements, so an element whose type is excluded or whose layer is hidden is missing from
 * the ids and from the draw objects alike. The class keeps no state: what it works on comes in
 * with the service, the database or the beams.
 */
#include "TDRPluginUtils.h"

#include "TDRUIPluginFacadeRegister.h"
#include "common/HostUtils.h"
#include "host/CVKDerivedData.h"
#include "host/HXVControls.h"
#include "upgrade/Tables.h"
#include "upgrade/civil/ProjectRules.h"

namespace {

constexpr int kPrecastBeam = 135;
constexpr int kCompositeBeam = 136;

QList<IHXVElement*> exportedElements(IHXVService* service)
{
    // These types stay out even when their layer is visible.
    const QList<int> neverExported{74, 75, 99};
    QList<IHXVElement*> elements;
    for (IHXVElement* element : service->model()->elementManager()->query(kAnyFloor, kAnyElementType)) {
        // Validity is tested first because the other two tests read the element's type. The layer
        // look-up comes last, since it searches a table for each element that gets that far.
        if (isValidElement(element) && !neverExported.contains(element->elementType())
            && TDRPluginUtils::getElementTypeStatue(service, element->elementType()))
            elements << element;
    }
    return elements;
}

} // namespace

bool TDRPluginUtils::isProjectValid(vtx::CDatabase* database)
{
    return ProjectRules::isProjectValid(database);
}

bool TDRPluginUtils::is16GProject(vtx::CDatabase* database)
{
    return ProjectRules::is16GProject(database);
}

EnNVAMsgErrorCode TDRPluginUtils::openCVKProjectFile(const QString& source, const QString& target,
                                                     bool silent, QString& errorMessage)
{
    return CivilImport::openCVKProjectFile(source, target, silent, errorMessage);
}

bool TDRPluginUtils::isCanOpenRBQ(CivilImport::VersionGate gate, const QString& version)
{
    return CivilImport::isCanOpenRBQ(gate, version);
}

bool TDRPluginUtils::isFileNameLenExceedMaxPath(const QString& path)
{
    return CivilImport::isFileNameLenExceedMaxPath(path);
}

void TDRPluginUtils::removeInvalidFiles(IHXVProjectFile* file)
{
    CivilImport::removeInvalidFiles(file);
}

void TDRPluginUtils::onAfterOpenCVKFile(IHXVService* service, bool silent)
{
    // Either flag is enough to silence the work. The argument true asks for the building that
    // follows an import, which ends with a save of the project.
    TDRUIPluginFacadeRegister(service, silent || isSilentForAll()).upgraderExtraData(true);
}

void TDRPluginUtils::SetModelFloatWidgetVisible(bool visible)
{
    setModelFloatWidgetsVisible(visible);
}

void TDRPluginUtils::buildBeamSpans(IHXVService* service, bool silent)
{
    const QList<IHXVElementDrawObj*> beams = service->model()->drawObjManager()->query(
        kAnyFloor, {TElementType::Beam, TElementType::FoundationBeam});
    if (beams.isEmpty())
        return;
    if (!silent)
        ShowProgress(beams.size(), QCoreApplication::translate("TDRPluginUtils", "正在重提梁跨 ..."));
    buildBeamSpans(beams, silent);
}

void TDRPluginUtils::buildBeamSpans(const QList<IHXVElementDrawObj*>& beams, bool silent)
{
    for (int i = 0; i < beams.size(); ++i) {
        // Old hang positions are reset before the spans are built from the same object.
        clearEdoHang(beams[i]);
        // A beam that yields no poly beam is skipped together with its progress step. If the
        // second of three does so, the progress goes from 1 straight to 3. A caller that is not
        // silent must have shown the progress already.
        if (const std::shared_ptr<TPolyBeamEDO> beam = TPolyBeamEDO::createPolyBeamPtr(beams[i])) {
            BuildBeamSpans(beam.get());
            if (!silent)
                UpdateProgress(i + 1);
        }
    }
}

void TDRPluginUtils::clearEdoHang(IHXVElementDrawObj* edo)
{
    // Foundation beams are not in this list, so they pass through buildBeamSpans with their hang
    // positions untouched.
    if (!edo || !QList<int>{TElementType::Beam, kPrecastBeam, kCompositeBeam}.contains(edo->elementType()))
        return;
    IHXVElementDrawObj* first = edo->firstOwner();
    // Only the first owner is asked whether it is identified; its answer decides for the whole
    // chain of owners below.
    if (!first || !first->properties()->boolValue(u"Identified"))
        return;
    for (IHXVElementDrawObj* owner = first; owner; owner = owner->nextOwner())
        owner->properties()->reset(u"HangPosition");
}

bool TDRPluginUtils::getElementTypeStatue(IHXVService* service, qint64 elementType)
{
    // Without a database the answer is false, which leaves both export lists empty.
    return service->project()->database()
           && Tables::findRecord(HXVKSTWManager::getKSTW("SysInfo.ZVS"), u"LayerDict", u"ElementTypeID",
                                 elementType)
                  .getBool(u"Visible");
}

std::vector<qint64> TDRPluginUtils::getAllElementIdOfExportNRQ(IHXVService* service)
{
    std::vector<qint64> ids;
    for (const IHXVElement* element : exportedElements(service))
        ids.push_back(element->id());
    return ids;
}

std::vector<IHXVElementDrawObj*> TDRPluginUtils::getAllEdoOfExportNRQ(IHXVService* service)
{
    std::vector<IHXVElementDrawObj*> objects;
    for (const IHXVElement* element : exportedElements(service)) {
        const QList<IHXVElementDrawObj*> drawn = element->drawObjs();
        // Child objects are left out. An element can add several objects or none, so this list
        // does not run parallel to the list of ids.
        std::remove_copy_if(drawn.begin(), drawn.end(), std::back_inserter(objects), isChildDrawObj);
    }
    return objects;
}
