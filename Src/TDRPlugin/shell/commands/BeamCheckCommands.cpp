#include "TDRCommands.h"
#include "ToolWindowLaunch.h"
#include "common/HostUtils.h"
#include "query/beams/TDRBeamCheckCalcResultFrm.h"
#include "query/beams/TDRBeamCheckQueryFrm.h"

namespace {

/// `accepts` gets the beams with all their namesakes, and tells the user what it finds.
template <class Window, class Accepts>
void openBeamCheck(TDRBeams& beams, IHXVService* service, Accepts accepts)
{
    // A pick that is interrupted by the window which it has just opened calls back once more, with nothing.
    const QString shown = HXVModellessMgr::getInstance()->getCurShowWidgetClassName();
    if (beams.empty()
        && (shown == Window::staticMetaObject.className() || shown == "CVKValidityCheckTableWidget"))
        return;

    expandSameNameEdos(beams, service);
    if (!accepts(beams))
        return;
    showToolWindow(new Window(service, g_pMainWindow))->loadEdos(beams);
    setHostEditPanelsEnabled(service, false);
}

void openBeamCheckCalcResultFrm(TDRBeams& beams, IHXVService* service)
{
    openBeamCheck<TDRBeamCheckCalcResultFrm>(beams, service, [service](const TDRBeams& namesakes) {
        return TDRBeamModelCommon::beamCheckEmptyCalcResult(namesakes, GetTDRProjectExtra(service));
    });
}

void openBeamCheckQueryFrm(TDRBeams& beams, IHXVService* service)
{
    openBeamCheck<TDRBeamCheckQueryFrm>(beams, service, TDRBeamModelCommon::beamCheckEmptySpan);
}

/// Opens the check on all beams of the current floor or on a pick, as the settings say.
bool startBeamCheck(IHXVService* service, void (*open)(TDRBeams&, IHXVService*))
{
    makeWayForToolWindow(service);
    ITDRProject* project = GetTDRProjectExtra(service);
    if (!project)
        return false;

    const int elementType = beamTypeInContext(service);
    if (project->getGeneralCalcSettingManager()->getIsSelectAllCurrentLayerBeams(
            elementType == TElementType::FoundationBeam)) {
        const IHXVFloor* floor = service->state()->currentFloor();
        TDRBeams beams = floor ? firstOwnersOf(floor->drawObjs({elementType})) : TDRBeams();
        open(beams, service);
    } else {
        service->commandManager()->runCommand(TDRBeamCheckFrmBase::kPickCommand,
                                              {[=](TDRBeams& beams) { open(beams, service); }},
                                              TDRBeamCheckFrmBase::kPickMode);
    }
    return true;
}

} // namespace

bool TDRCMD_EDIT_SAMENAMEBEAMCALCRESULTCHECK(IWNZUIService*, IHXVService* service, WNZAction*)
{
    return startBeamCheck(service, openBeamCheckCalcResultFrm);
}

bool TDRCMD_EDIT_SAMENAMEBEAMYWBZCHECK(IWNZUIService*, IHXVService* service, WNZAction*)
{
    return startBeamCheck(service, openBeamCheckQueryFrm);
}
