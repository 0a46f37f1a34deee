/*
 * Lists the ids of the actions to be created, with the class of object each one needs.
 * TDRBusinessFrameExtension::createActions walks the table once and makes one action per entry.
 * The ribbon tables then refer to actions by the same strings, with no check at compile time that
 * an id exists.
 */
#pragma once

/// The actions that the plug-in creates. The host's configuration refers to them by these exact spellings.
namespace TDRActionIds {

// Decides the class that createActions builds: HXVAction for Host, TDRAction for Product.
enum Owner { Product, Host };

struct Action
{
    const char* id;
    // The default lets an entry consist of the id alone. The prefix of an id does not settle the
    // owner: CVK_GatherCalcAc is marked Host, but CVK_DisplayDirAc is Product.
    Owner owner = Product;
};

// Keep odd spellings such as RePort and Removet, since the ribbon tables and the code look actions
// up by the exact string. Not every entry has a ribbon button: CVK_DisplayDirAc is run by
// onShowLineEdoDir. Nor is every ribbon id listed here, as CVK_SelAc shows.
constexpr Action kActions[] = {
    // Export and settings.
    {"TDR_ExportToHalvarcAc"},
    {"TDR4NVA_CVKCAD_CheckEdo"},
    {"TDR_BendAdjustAc"},
    {"TDR_ModulusSettingAc"},
    {"TDR_JointSettingAc"},

    // For every kind of element.
    {"TDR_EditCADTransAc"},
    {"TDR_EditExportCuttingTableAc"},
    {"TDR_EditExportArrangeDiagramAc"},
    {"TDR_ViewRePortAc"},
    {"TDR_ViewRePortWithEdoAc"},
    {"TDR_BarsFrameAc"},
    {"TDR_EditRecalcBarAc"},
    {"CVK_GatherCalcAc", Host},
    {"RBQ_Bar3DAc", Host},
    {"TDR_PBTViewAc"},
    {"TDR_EditExportBarLine3DToKWRTAc"},
    {"TDR_EditImportBarLine3dFromKWRTAc"},
    {"TDR_EditExportDataAc"},

    // Columns.
    {"TDR_EditColumnAutoMarkAc"},
    {"TDR_EditColumnCancelMarkAc"},
    {"TDR_EditColumnResetMarkAc"},
    {"TDR_EditAutoConnectAc"},
    {"TDR_ColumnConnectedTypeQueryAc"},
    {"TDR_EditManualConnectAc"},
    {"TDR_EditForceConnectAc"},
    {"TDR_EditStraightBarConnectRemovetAc"},
    {"TDR_EditCurFloorTopbarBend"},
    {"TDR_EditCurFloorForceTopbarBend"},
    {"TDR_EditCancelCurFloorTopbarBend"},
    {"TDR_EditCurFloorDowelBar"},
    {"TDR_EditCurFloorForceDowelBar"},
    {"TDR_EditCancelCurFloorDowelBar"},
    {"TDR_EditDowelBarAnchorAc"},
    {"TDR_EditCancelDowelBarAnchorAc"},
    {"TDR_EditCurFloorStraightBarPileChangeAc"},
    {"TDR_EditUpFloorStraightBarPileChangeAc"},
    {"TDR_EditPileClassifyQuery"},
    {"TDR_DiamChangeTypeQueryAc"},
    {"TDR_ColumnClassifyCalculateAc"},
    {"TDR_ColumnSetHoopBarCountAc"},
    {"TDR_ColumnCalcHoopBarCountAc"},
    {"TDR_EditCancelPileStateCopyMarkAc"},
    {"TDR_EditColumnNumberAc"},
    {"TDR_EditColumnNumberCopyAc"},
    {"TDR_EditColumnCurFloorVisibleAc"},
    {"TDR_EditColumnCurAndDownFloorVisibleAc"},
    {"TDR_EditColumnCurAndUpFloorVisibleAc"},
    {"TDR_ColumnCalcSelectedHoopBarAc"},
    {"TDR_EditColumnCheckCurFloor"},
    {"TDR_EditColumnAutoMarkSelectedAc"},
    {"TDR_EditColumnCancelMarkSelectedAc"},
    {"TDR_EditColumnResetMarkSelectedAc"},
    {"TDR_EditColumnCalculateSelectedStraightBarsAc"},
    {"TDR4SRV_ExportToHalvarcAc"},

    // Beams.
    {"TDR_BeamSameNameYWBZCheckAc"},
    {"TDR_BeamSameNameCalcResultCheckAc"},
    {"CVK_DisplayDirAc"},
    {"TDR_EditBeamNumberAc"},
    {"TDR_EditBeamCADTransAc"},

    // The other kinds.
    {"TDR_EditFDBeamNumberAc"},
    {"TDR_EDITNegReinforcementNumberAc"},
    {"TDR_EditRaftFDNegReinfNumberAc"},
    {"TDR_EditSlabNumberAc"},
    {"TDR_EditWallNumberAc"},
};

} // namespace TDRActionIds
