/*
 * Fits the shared chain numbering to shear walls, with a window of fixed size, its own pick
 * commands and a bar comparison without a filter.
 */
#include "TDRWallNumberFrm.h"
#include "ui_TDRWallNumberFrm.h"

namespace {

constexpr QSize kWindowSize(310, 300);

} // namespace

TDRWallNumberFrm::TDRWallNumberFrm(IHXVService* service, IWNZUIService*, QWidget* parent)
    : TDRChainNumberFrmBase(service, parent, TElementType::ShearWall)
    , ui(std::make_unique<Ui::TDRWallNumberFrm>())
{
    setUp(*ui, kWindowSize);
}

TDRWallNumberFrm::~TDRWallNumberFrm()
{
    endOwnPick();
}

bool TDRWallNumberFrm::settingsDiffer() const
{
    // Sub-type information left in the setting counts as a difference, so the next save empties it
    // even if no field was changed.
    return TDRNumberFrmBase::settingsDiffer() || !setting()->getSubTypeCheckedInfo().isEmpty();
}

void TDRWallNumberFrm::storeSettings()
{
    TDRNumberFrmBase::storeSettings();
    setting()->setSubTypeCheckedInfo({});
}

QString TDRWallNumberFrm::pickCommandName() const
{
    return isClearing() ? "TDRCMD_EDIT_CLEARWALLNUMBER" : "TDRCMD_EDIT_MODIFYWALLNUM";
}

TDREdoMergeService TDRWallNumberFrm::createMergeService() const
{
    return {GetTDRProjectExtra(service()), nullptr};
}
