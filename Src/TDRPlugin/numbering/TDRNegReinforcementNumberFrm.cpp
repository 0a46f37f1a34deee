/*
 * Narrows the host's pick by element type and direction, drops bars without calculated results,
 * sorts the rest and numbers them through the shared base. The element type is settled once, from
 * the host context at construction, and the settings, the proposed start and the pick all follow
 * from it. Clearing skips the filter and the sort and wipes the picked objects directly.
 */
#include "TDRNegReinforcementNumberFrm.h"
#include "ui_TDRNegReinforcementNumberFrm.h"

#include "host/PickCodes.h"
#include "host/PositionOrderings.h"

namespace {

constexpr QSize kWindowSize(310, 370);
// Index of the first entry of mergeRules(), the one that asks for equal spacing, so the two must
// be kept in step.
constexpr int kRuleWithSpacing = 0;

int elementTypeInContext(const IHXVService* service)
{
    return service->state()->contextCode() == HostContext::Raft ? TElementType::RaftNegReinforcement
                                                                : TElementType::NegReinforcement;
}

} // namespace

TDRNegReinforcementNumberFrm::TDRNegReinforcementNumberFrm(IHXVService* service, IWNZUIService*,
                                                           QWidget* parent)
    : TDRNumberFrmBase(service, parent, elementTypeInContext(service))
    , ui(std::make_unique<Ui::TDRNegReinforcementNumberFrm>())
{
    setUp(*ui, kWindowSize);
    // The box exists only once setUp() has built the form. The entries must keep the order of the
    // codes in directionCode().
    setUpDirectionBox(ui->comboBox_Dir, {"任意方向", "X向", "Y向"});
}

TDRNegReinforcementNumberFrm::~TDRNegReinforcementNumberFrm()
{
    // Has to happen in this destructor: it calls the virtual pickCommandName(), which no longer
    // reaches this class once the base is being destroyed.
    endOwnPick();
}

QStringList TDRNegReinforcementNumberFrm::mergeRules() const
{
    return {"纵筋长度相同,间距相同,可合并", "纵筋长度相同,间距不同,可合并"};
}

QString TDRNegReinforcementNumberFrm::pickCommandName() const
{
    return isClearing() ? "TDRCMD_EDIT_CLEARNEGREINFORCEMENTNUMBER" : "TDRCMD_EDIT_MODIFYNEGREINFORCEMENTNUM";
}

int TDRNegReinforcementNumberFrm::pickMode() const
{
    return isClearing() ? PickDirection::Any : directionCode();
}

void TDRNegReinforcementNumberFrm::narrowPick(HXVPickCallbacks& callbacks) const
{
    callbacks.elementType = elementTypeCallback();
    callbacks.direction = directionCallback();
}

void TDRNegReinforcementNumberFrm::numberPicked(Edos picked)
{
    // isNumbered() accepts everything here, so this is the step that keeps uncalculated bars from
    // using up numbers.
    removeUncalculatedEdos(picked);
    TDRNegReinforcementDataSort::sortEdoByDefaultRule(picked, GetTDRProjectExtra(service()));
    numberInOrder(picked, MergeWith::AnyEarlier);
}

void TDRNegReinforcementNumberFrm::removeUncalculatedEdos(Edos& edos) const
{
    const auto isUncalculated = [this](const IHXVElementDrawObj* edo) { return !isCalculated(edo); };
    edos.erase(std::remove_if(edos.begin(), edos.end(), isUncalculated), edos.end());
}

void TDRNegReinforcementNumberFrm::clearPickedNumbers(const Edos& picked)
{
    for (IHXVElementDrawObj* edo : picked)
        SplitNumber::clear(edo);
}

TDREdoMergeService TDRNegReinforcementNumberFrm::createMergeService() const
{
    TDREdoMergeService merger(GetTDRProjectExtra(service()), nullptr);
    merger.initCompareData(ui->comboBox_Meger->currentIndex() == kRuleWithSpacing, false, false, false);
    return merger;
}
