/*
 * Supplies the upgrade steps for a civil project as one ordered list. The host's steps come first
 * and this product's own step last. That step does its work in a hook that receives both
 * databases, because the cross-slab bars it converts must be read from the source.
 */
#include "CivilExecutors.h"

#include "host/CVKUpgradeExecutors.h"
#include "upgrade/steps/slab/CrossSlabBars.h"

// Does the whole work of this step, since its execUpgrade only returns true. DiscardRules keeps
// the cross-slab bars out of the copy, so the source is the one place where they can still be
// found.
void TDRTransCVKKBSLJToTDRFJExecutor::beforeFillShapeScript(vtx::CDatabase* target, vtx::CDatabase* source)
{
    // The target comes before the source here, as in the hook's own parameters. Both have the same
    // type, so the compiler would not notice a swap.
    transCrossSlabBarsToNegReinforcement(target, source, CrossSlabBarIds::Keep);
}

// Creates the steps without running any of them. The caller owns the list, and with it every step.
std::vector<std::unique_ptr<HXVUpgradeExecutor>> makeCivilExecutors()
{
    // Filled by push_back because unique_ptr cannot be copied, which rules out a braced
    // initializer list.
    std::vector<std::unique_ptr<HXVUpgradeExecutor>> steps;
    // The position in the list is the order of execution, so a step that relies on the result of
    // another must stand below it. The constructors take no arguments: what a step works on
    // reaches it later.
    steps.push_back(std::make_unique<CVKHorzLineAndVertLinePropUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKColumnBaseInsertUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKWindowInDormerUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKProjectInfoUpgradeExecutor>());
    // Some class names end in "Excutor" and others in "Executor". Both spellings are the declared
    // ones and have to be repeated exactly.
    steps.push_back(std::make_unique<CVKElementTableUpgradeExcutor>());
    steps.push_back(std::make_unique<CVKPileCapSlopTypePropUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKAxisGridElementUpgradeExcutor>());
    steps.push_back(std::make_unique<CVKFrozenEarthWetEarthTypeUpgradeExcutor>());
    steps.push_back(std::make_unique<CVKBeamAndRingBeamUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKWindowUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKExtraBarUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKAirDefenseWallMaterialUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKAirDefenseWallCalcRuleUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKAirDefenseWallOpeningHeightUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKAirDefenseWallAliginUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKCopingUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKEaveUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKParapetUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKSBEUpgradeExcutor>());
    steps.push_back(std::make_unique<CVKProjStateUpgradeExcutor>());
    steps.push_back(std::make_unique<CVKAssistAxisDataUpgradeExcutor>());
    steps.push_back(std::make_unique<CVKWallPropUpgradeExcutor>());
    steps.push_back(std::make_unique<CVKDadoInOutUpgradeExcutor>());
    steps.push_back(std::make_unique<CVKBeamUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKProjectGUIDUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKShortArmShearUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKSBEFormulaUpgradeExcutor>());
    steps.push_back(std::make_unique<CVKMasonyColumnUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKBendSettingUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKHookSettingUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKUpdateCustomPropertyExcutor>());
    steps.push_back(std::make_unique<CVKUpdateCustomPropertyDefaultValueExcutor>());
    steps.push_back(std::make_unique<CVKRegionPropSetNullExcutor>());
    steps.push_back(std::make_unique<CVKSteelElementUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKHFDisplayUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKConstructDisplayStyleUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKPCWallPropUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKPCBeamLineUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKDisplayStyleUpgradeExecutor>());
    steps.push_back(std::make_unique<RBQConcGradeSettingUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKPCColumnDisplayColorUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKPCWallStrategiesUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKPCWallUnitStrategiesUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKEdoWorkUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKConstructSettingUpgradeExecutorEx>());
    steps.push_back(std::make_unique<CVKFloorAreaUpgradeExecutor>());
    steps.push_back(std::make_unique<CVKPCPrecastStrBarExcutor>());
    steps.push_back(std::make_unique<CVKPCAbnormityPCSlabExcutor>());
    steps.push_back(std::make_unique<CVKOldRampRemoveExcutor>());
    steps.push_back(std::make_unique<CVKRampConstructSettingUpgradeExecutorEx>());
    // Stays at the end, so that the product's own conversion follows all steps of the host.
    steps.push_back(std::make_unique<TDRTransCVKKBSLJToTDRFJExecutor>());
    return steps;
}
