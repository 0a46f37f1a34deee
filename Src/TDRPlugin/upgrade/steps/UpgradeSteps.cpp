/*
 * Creates the upgrade steps and hands them to HXVProjectUpgrader, together with the comparator and
 * the two methods it works with. No project is changed here: a step does its work in execUpgrade
 * and names its build in version. The place of a step in the list decides when it runs. A new step
 * therefore belongs after the steps whose results it reads and before those that read its own,
 * whatever its build number is.
 */
#include "UpgradeSteps.h"

#include "beam/TDRBeamCalcParamSettingStaggerTypeUpdateExecutor.h"
#include "beam/TDRBeamPropertyBeamDirectionUpdateExecutor.h"
#include "beam/TDRBeamPropertyNumberUpdateExecutor.h"
#include "beam/TDRBeamSettingUpdateExecutor.h"
#include "beam/TDRBeamUpgradeExecutor.h"
#include "beam/TDRClearOtherHoopBarExecutor.h"
#include "cad/TDRCADIdentifyColumnOptionUpgradeExecutor.h"
#include "cleanup/TDRAirDefenseColumCapRemoveExcutor.h"
#include "cleanup/TDREraseShapeDirtyDataBeforVersion1191Excutor.h"
#include "cleanup/TDREraseShapeDirtyDataExcutor.h"
#include "cleanup/TDRParentEdoNotExistUpdateExecutor.h"
#include "column/TDRColumnHXV5CalcParamSettingExecutor.h"
#include "column/TDRColumnHXV5JointSettingExecutor.h"
#include "column/TDRColumnJointAdjustLengthUpdateExecutor.h"
#include "column/TDRColumnNonCornerDowelBarBendLengthProjectSettingUpgradeExecutor.h"
#include "column/TDRColumnNonCornerDowelBarBendLengthUpgradeExecutor.h"
#include "column/TDRColumnPropertyBeamHeightUpdateExecutor.h"
#include "column/TDRColumnPropertyFoundationThicknessUpdateExecutor.h"
#include "column/TDRColumnPropertyHoopBarClassifyUpdateExecutor.h"
#include "column/TDRColumnPropertyNumberUpdateExecutor.h"
#include "column/TDRColumnPropertyStraightBarNoUpdateExecutor.h"
#include "column/TDRProjFileVersionUpdateColumHoopBarExecutor.h"
#include "column/TDRSBEFormulaUpgradeExcutor.h"
#include "column/TDRSBEUpgradeExcutor.h"
#include "host/CVKModelExtension.h"
#include "project/TDRProjStateCurLayerGroupUpgradeExecutor.h"
#include "project/TDRProjStateUpgradeExcutor.h"
#include "project/TDRProjectGUIDUpgradeExecutor.h"
#include "project/TDRReportMarkUpdateExecutor.h"
#include "properties/TDREdoWorkUpgradeExecutor.h"
#include "properties/TDRFloorAreaUpgradeExecutor.h"
#include "properties/TDRPCPrecastStrBarExcutor.h"
#include "properties/TDRRegionPropSetNullExcutor.h"
#include "properties/TDRUpdateCustomPropertyDefaultValueExcutor.h"
#include "properties/TDRUpdateCustomPropertyExcutor.h"
#include "settings/TDRAssistAxisDataUpgradeExcutor.h"
#include "settings/TDRBendSettingUpgradeExecutor.h"
#include "settings/TDRConcGradeSettingUpgradeExecutor.h"
#include "settings/TDRConstructSettingUpgradeExecutorEx.h"
#include "settings/TDRHFDisplayUpgradeExecutor.h"
#include "slab/TDRNegReinforcementEdoDeleteUpdateExecutor.h"
#include "slab/TDRNegReinforcementPropertyNumberUpdateExecutor.h"
#include "slab/TDRProjFixedDependSlabIDUpgradeExecutor.h"
#include "slab/TDRProjModifyDependSlabIDToStringUpgradeExecutor.h"
#include "slab/TDRReinforcementSlabOwnerUpdateExecutor.h"
#include "slab/TDRSlabHaunchBarUpgreadeExecutor.h"
#include "slab/TDRSlabNumberUpdateExecutor.h"
#include "slab/TDRSlabTensBarHoleBendCalcParamSettingUpgradeExecutor.h"
#include "slab/TDRTransKBSLJToFJExecutor.h"
#include "stair/TDROldRampRemoveExcutor.h"
#include "stair/TDRParamStairExcutor.h"
#include "stair/TDRRampConstructSettingUpgradeExecutorEx.h"
#include "stair/TDRStripAndStairRemoveExcutor.h"
#include "wall/TDRAirDefenseWallAliginUpgradeExecutor.h"
#include "wall/TDRDadoInOutUpgradeExcutor.h"
#include "wall/TDRPCWallStrategiesUpgradeExecutor.h"
#include "wall/TDRPCWallUnitStrategiesUpgradeExecutor.h"
#include "wall/TDRWallPropUpgradeExcutor.h"

namespace {

// Step must have a default constructor. It gets no database here, so a step can reach the project
// only later, in execUpgrade. Ownership goes to the upgrader with the pointer.
template <class Step>
void add()
{
    HXVProjectUpgrader::registerExecutor(std::make_unique<Step>());
}

} // namespace

// Each call creates a full new set of objects and registers it, with no check for an earlier
// registration.
void registerUpgradeSteps()
{
    HXVProjectUpgrader::registerComparator(std::make_unique<CVKVersionComparator>());
    // Registered ahead of the other executors, so it holds the first place in the order.
    add<CVKVersionSwitchExecutor>();
    HXVProjectUpgrader::registerDealRepeatMethod(std::make_unique<CVKDealRepeatMethod>());
    HXVProjectUpgrader::registerReplaceScriptMethod(std::make_unique<CVKReplaceScriptMethod>());

    // Steps run in this order, which is not that of their builds: some read what others have written.
    add<TDRCADIdentifyColumnOptionUpgradeExecutor>();
    add<TDRProjFileVersionUpdateColumHoopBarExecutor>();
    add<TDRColumnHXV5JointSettingExecutor>();
    add<TDRColumnHXV5CalcParamSettingExecutor>();
    add<TDRColumnJointAdjustLengthUpdateExecutor>();
    add<TDRAirDefenseWallAliginUpgradeExecutor>();
    add<TDRSBEUpgradeExcutor>();
    add<TDRProjStateUpgradeExcutor>();
    add<TDRAssistAxisDataUpgradeExcutor>();
    // Depends on more than the project: it reads codes from "MPU.ini" in the program's directory
    // and returns false, with no element changed, when that file yields none.
    add<TDRBeamUpgradeExecutor>();
    add<TDRProjectGUIDUpgradeExecutor>();
    add<TDRSBEFormulaUpgradeExcutor>();
    add<TDRBendSettingUpgradeExecutor>();
    add<TDRUpdateCustomPropertyExcutor>();
    add<TDRUpdateCustomPropertyDefaultValueExcutor>();
    add<TDRRegionPropSetNullExcutor>();
    // Rewrites the calculation parameters 40, 60 and 823 to 826. The stagger step after it reads
    // 20099 and 20110 and writes 54 and 74, so neither of the two depends on the other.
    add<TDRBeamSettingUpdateExecutor>();
    add<TDRBeamCalcParamSettingStaggerTypeUpdateExecutor>();
    add<TDRColumnPropertyBeamHeightUpdateExecutor>();
    add<TDRReportMarkUpdateExecutor>();
    add<TDRWallPropUpgradeExcutor>();
    add<TDRHFDisplayUpgradeExecutor>();
    add<TDRColumnPropertyHoopBarClassifyUpdateExecutor>();
    // Fills "BeamDirection" from "SpanCount". The beam number step further down works on the same
    // tables but on other fields, so these two can be moved independently of each other.
    add<TDRBeamPropertyBeamDirectionUpdateExecutor>();
    add<TDRColumnPropertyStraightBarNoUpdateExecutor>();
    add<TDRColumnPropertyFoundationThicknessUpdateExecutor>();
    // Takes the old numbers from the source database, not from what earlier steps left in the
    // target. A step that filled the old number fields in the target before this one would stop
    // the move for those records.
    add<TDRBeamPropertyNumberUpdateExecutor>();
    add<TDRColumnPropertyNumberUpdateExecutor>();
    add<TDRNegReinforcementPropertyNumberUpdateExecutor>();
    add<TDRSlabNumberUpdateExecutor>();
    add<TDRReinforcementSlabOwnerUpdateExecutor>();
    add<TDRConcGradeSettingUpgradeExecutor>();
    add<TDREdoWorkUpgradeExecutor>();
    add<TDRPCWallStrategiesUpgradeExecutor>();
    add<TDRPCWallUnitStrategiesUpgradeExecutor>();
    add<TDRDadoInOutUpgradeExcutor>();
    add<TDRSlabHaunchBarUpgreadeExecutor>();
    add<TDRConstructSettingUpgradeExecutorEx>();
    add<TDRFloorAreaUpgradeExecutor>();
    add<TDRPCPrecastStrBarExcutor>();
    add<TDRParamStairExcutor>();
    add<TDROldRampRemoveExcutor>();
    add<TDRRampConstructSettingUpgradeExecutorEx>();
    // An example of the order not following the builds: this step belongs to build 1191, yet it
    // runs after the beam number step of build 1211.
    add<TDREraseShapeDirtyDataBeforVersion1191Excutor>();
    // Tests again for a missing drawn object and also compares element types, so it finds stray
    // shapes that the step before it leaves in place.
    add<TDREraseShapeDirtyDataExcutor>();
    add<TDRClearOtherHoopBarExecutor>();
    add<TDRSlabTensBarHoleBendCalcParamSettingUpgradeExecutor>();
    add<TDRProjStateCurLayerGroupUpgradeExecutor>();
    add<TDRTransKBSLJToFJExecutor>();
    add<TDRProjFixedDependSlabIDUpgradeExecutor>();
    add<TDRProjModifyDependSlabIDToStringUpgradeExecutor>();
    add<TDRNegReinforcementEdoDeleteUpdateExecutor>();
    add<TDRColumnNonCornerDowelBarBendLengthUpgradeExecutor>();
    add<TDRColumnNonCornerDowelBarBendLengthProjectSettingUpgradeExecutor>();
    add<TDRStripAndStairRemoveExcutor>();
    // Empties more than its name tells: eleven element tables, among them those of spiral slabs,
    // sumps and irregular foundation beams. A step that needs their records must stand above it.
    add<TDRAirDefenseColumCapRemoveExcutor>();
    // Looks up parents in the target as the steps above have left it. Placed earlier, it would
    // miss drawn objects whose parents are removed after it has run.
    add<TDRParentEdoNotExistUpdateExecutor>();
}
