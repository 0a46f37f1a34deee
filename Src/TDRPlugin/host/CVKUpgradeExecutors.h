/*
 * Gives a whole family of upgrade steps one shared answer: a fixed version text and an immediate
 * true, with no project data read or written. A single base holds both overrides, and the steps
 * derive from it with empty bodies, so they differ from one another by type alone. They hold no
 * state of their own, and running one leaves nothing behind for the next to depend on. A step that
 * needs real work overrides execUpgrade() in its own body, since a change to the base reaches all
 * of them.
 */
#pragma once

// The steps by which the civil product brings its own older projects up to date. The workbench knows only one
// layout of a civil project, so none of them has work to do here.

#include "host/HXVProject.h"

struct CVKUpgradeExecutor : HXVUpgradeExecutor
{
    // The steps below inherit this same text, so it cannot tell one from another or put them in
    // order. It is not a bare dotted number: "CVK " comes before the four parts.
    QString version() const override { return "CVK 1.0.1.5058"; }
    // Running a step again gives the same result, as nothing is changed.
    bool execUpgrade() override { return true; }
};

// clang-format off
struct CVKHorzLineAndVertLinePropUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKColumnBaseInsertUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKWindowInDormerUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKProjectInfoUpgradeExecutor : CVKUpgradeExecutor {};
// Some names end in "Excutor" and others in "Executor". The spelling is part of the type's name,
// so code that uses a step must match it.
struct CVKElementTableUpgradeExcutor : CVKUpgradeExecutor {};
struct CVKPileCapSlopTypePropUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKAxisGridElementUpgradeExcutor : CVKUpgradeExecutor {};
struct CVKFrozenEarthWetEarthTypeUpgradeExcutor : CVKUpgradeExecutor {};
struct CVKBeamAndRingBeamUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKWindowUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKExtraBarUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKAirDefenseWallMaterialUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKAirDefenseWallCalcRuleUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKAirDefenseWallOpeningHeightUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKAirDefenseWallAliginUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKCopingUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKEaveUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKParapetUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKSBEUpgradeExcutor : CVKUpgradeExecutor {};
struct CVKProjStateUpgradeExcutor : CVKUpgradeExecutor {};
struct CVKAssistAxisDataUpgradeExcutor : CVKUpgradeExecutor {};
struct CVKWallPropUpgradeExcutor : CVKUpgradeExecutor {};
struct CVKDadoInOutUpgradeExcutor : CVKUpgradeExecutor {};
struct CVKBeamUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKProjectGUIDUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKShortArmShearUpgradeExecutor : CVKUpgradeExecutor {};
// Recomputes no formula. The section records in "SBEBarModel" are the concern of
// CVKSBEBarModelAdaptorDAO.
struct CVKSBEFormulaUpgradeExcutor : CVKUpgradeExecutor {};
struct CVKMasonyColumnUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKBendSettingUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKHookSettingUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKUpdateCustomPropertyExcutor : CVKUpgradeExecutor {};
struct CVKUpdateCustomPropertyDefaultValueExcutor : CVKUpgradeExecutor {};
struct CVKRegionPropSetNullExcutor : CVKUpgradeExecutor {};
struct CVKSteelElementUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKHFDisplayUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKConstructDisplayStyleUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKPCWallPropUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKPCBeamLineUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKDisplayStyleUpgradeExecutor : CVKUpgradeExecutor {};
// Leaves the table "RBQConcGradeSetting" as it finds it.
struct RBQConcGradeSettingUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKPCColumnDisplayColorUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKPCWallStrategiesUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKPCWallUnitStrategiesUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKEdoWorkUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKConstructSettingUpgradeExecutorEx : CVKUpgradeExecutor {};
struct CVKFloorAreaUpgradeExecutor : CVKUpgradeExecutor {};
struct CVKPCPrecastStrBarExcutor : CVKUpgradeExecutor {};
struct CVKPCAbnormityPCSlabExcutor : CVKUpgradeExecutor {};
// Removes nothing, despite its name.
struct CVKOldRampRemoveExcutor : CVKUpgradeExecutor {};
struct CVKRampConstructSettingUpgradeExecutorEx : CVKUpgradeExecutor {};
// clang-format on
