/*
 * Builds the table of ribbon actions in one return statement, a row for each action with its id,
 * text, icon name and command. It keeps no state, so each call makes a new table. The rows are
 * grouped by the host's own actions, export and settings, then by kind of element. Where a row has
 * no command of its own, a shared constant takes that place, so the action still has its text and
 * icon.
 */
#include "Actions.h"

// The id is what tells rows apart, as texts and commands repeat. TDR_EditCADTransAc and
// TDR_EditBeamCADTransAc both read 导出料单 and both run TDRCMD_EDIT_EXPORTTOTDR3, while beams and
// foundation beams share TDRCMD_EDIT_BeamNumber, and the two negative bar numberings share
// another. A change to such a command therefore reaches more than one action. Ids, icons and
// commands are plain strings, so the compiler catches no misspelling. Keep uneven spellings such
// as TDR_EditStraightBarConnectRemovetAc, and ids without the Ac ending, exactly as they are
// unless their users change too. Columns go by position, and id, text and icon are the same sort
// of literal, so swapped ones may go unnoticed.
host::ActionTable workbenchActions()
{
    // Stands in the command column for actions that have no command of their own here, and makes
    // them easy to find by one name. Closely related actions can differ:
    // TDR_EditImportBarLine3dFromKWRTAc has a command while its export counterpart uses this
    // constant, and TDR_EditColumnAutoMarkAc has one while TDR_EditColumnAutoMarkSelectedAc does
    // not. To give one action a command, replace the constant in its row, since changing the value
    // here would alter each row that uses it. It is a const char* because the commands beside it
    // are narrow literals, unlike the other three columns.
    constexpr const char* kNeedsFullHost = "";

    // clang-format off
    return {
        // id, text, icon, command

        // The host's own.
        {u"CVK_SelAc", u"选择", u"cursor", "ZNCMD_SELECT"},
        {u"CVK_DeleteAc", u"删除", u"trash", "ZNCMD_DELETE"},
        {u"CVK_ZoomAllAc", u"显示全图", u"fullscreen", "ZNCMD_ZOOMALL"},
        {u"CVK_AboutQtAc", u"关于 Qt", u"info-circle", "tdrAboutQt"},
        {u"CVK_CopyEdoToOtherFloorAc", u"复制到其他层", u"layer-forward", kNeedsFullHost},
        {u"CVK_CopyEdoFromOtherFloorAc", u"从其他层复制", u"layer-backward", kNeedsFullHost},
        {u"CVK_FloorSettingAc", u"楼层设置", u"building-gear", "ZNCMD_FLOORSETTING"},

        // Export and settings.
        {u"TDR_ExportToHalvarcAc", u"导出模型", u"box-arrow-up-right", kNeedsFullHost},
        {u"TDR4NVA_CVKCAD_CheckEdo", u"校核图元", u"clipboard-check", kNeedsFullHost},
        {u"TDR_BendAdjustAc", u"弯曲调整", u"bezier2", "TDRCMD_EDIT_BENDADJUST"},
        {u"TDR_ModulusSettingAc", u"模数设置", u"rulers", "TDRCMD_EDIT_MODULUSSETTING"},
        {u"TDR_JointSettingAc", u"接头设置", u"link", "TDRCMD_EDIT_JOINTSETTING"},

        // For every kind of element.
        {u"TDR_EditCADTransAc", u"导出料单", u"table", "TDRCMD_EDIT_EXPORTTOTDR3"},
        {u"TDR_EditExportCuttingTableAc", u"导下料表", u"scissors", "TDRCMD_EDIT_EXPORTCUTTINGTABLETOCAD"},
        {u"TDR_EditExportArrangeDiagramAc", u"导排布图", u"file-earmark-image", "TDRCMD_EDIT_EXPORTARRANGEDIAGRAM"},
        {u"TDR_ViewRePortAc", u"查看报表", u"file-earmark-spreadsheet", kNeedsFullHost},
        {u"TDR_ViewRePortWithEdoAc", u"按图元查看报表", u"file-earmark-ruled", kNeedsFullHost},
        {u"TDR_BarsFrameAc", u"钢筋明细", u"list-columns-reverse", "TDRCMD_EDIT_BARSFRAME"},
        {u"TDR_EditRecalcBarAc", u"重算钢筋", u"arrow-repeat", "TDRCMD_EDIT_RECALCBARS"},
        {u"CVK_GatherCalcAc", u"汇总计算", u"calculator", "ZNCMD_GATHERCALC"},
        {u"RBQ_Bar3DAc", u"钢筋三维", u"box", kNeedsFullHost},
        {u"TDR_PBTViewAc", u"排布图", u"bar-chart-steps", "TDRCMD_EDIT_PBTVIEW"},
        {u"TDR_EditExportBarLine3DToKWRTAc", u"导出三维", u"box-arrow-up", kNeedsFullHost},
        {u"TDR_EditImportBarLine3dFromKWRTAc", u"导入三维", u"box-arrow-in-down", "TDRCMD_EDIT_IMPORTBARLINE3D"},
        {u"TDR_EditExportDataAc", u"导出数据", u"database-up", "TDRCMD_EDIT_DATAEXPORTTOTDR3"},

        // Columns.
        {u"TDR_EditColumnAutoMarkAc", u"自动标记", u"magic", "TDRCMD_EDIT_COLUMN_AUTOMARK"},
        {u"TDR_EditColumnCancelMarkAc", u"取消标记", u"eraser", "TDRCMD_EDIT_COLUMN_CANCELMARK"},
        {u"TDR_EditColumnResetMarkAc", u"重置标记", u"arrow-counterclockwise", "TDRCMD_EDIT_COLUMN_RESETMARK"},
        {u"TDR_EditAutoConnectAc", u"自动连通", u"bezier", kNeedsFullHost},
        {u"TDR_ColumnConnectedTypeQueryAc", u"连通查询", u"diagram-3", "TDRCMD_EDIT_CONNECTEDTYPEQUERY"},
        {u"TDR_EditManualConnectAc", u"手动连通", u"link-45deg", kNeedsFullHost},
        {u"TDR_EditForceConnectAc", u"强制连通", u"link", kNeedsFullHost},
        {u"TDR_EditStraightBarConnectRemovetAc", u"取消连通", u"x-circle", kNeedsFullHost},
        {u"TDR_EditCurFloorTopbarBend", u"本层封顶", u"arrow-90deg-right", kNeedsFullHost},
        {u"TDR_EditCurFloorForceTopbarBend", u"强制封顶", u"arrow-90deg-right", kNeedsFullHost},
        {u"TDR_EditCancelCurFloorTopbarBend", u"取消封顶", u"x-circle", kNeedsFullHost},
        {u"TDR_EditCurFloorDowelBar", u"本层插筋", u"arrow-bar-down", kNeedsFullHost},
        {u"TDR_EditCurFloorForceDowelBar", u"强制插筋", u"arrow-bar-down", kNeedsFullHost},
        {u"TDR_EditCancelCurFloorDowelBar", u"取消插筋", u"x-circle", kNeedsFullHost},
        {u"TDR_EditDowelBarAnchorAc", u"插筋锚固", u"pin", kNeedsFullHost},
        {u"TDR_EditCancelDowelBarAnchorAc", u"取消锚固", u"x-circle", kNeedsFullHost},
        {u"TDR_EditCurFloorStraightBarPileChangeAc", u"本层互换", u"arrow-down-up", kNeedsFullHost},
        {u"TDR_EditUpFloorStraightBarPileChangeAc", u"上层互换", u"arrow-down-up", kNeedsFullHost},
        {u"TDR_EditPileClassifyQuery", u"高低桩", u"bar-chart", "TDRCMD_EDIT_PILECLASSIFYQUERY"},
        {u"TDR_DiamChangeTypeQueryAc", u"变径查询", u"record-circle", "TDRCMD_EDIT_DIAMCHANGETYPEQUERY"},
        {u"TDR_ColumnClassifyCalculateAc", u"纵筋计算", u"columns-gap", "TDRCMD_EDIT_COLUMNCLASSIFYCALCULATE"},
        {u"TDR_ColumnSetHoopBarCountAc", u"箍筋设置", u"sliders", "TDRCMD_EDIT_COLUMNSETHOOPBARCOUNT"},
        {u"TDR_ColumnCalcHoopBarCountAc", u"箍筋计算", u"calculator", "TDRCMD_EDIT_COLUMNCALCHOOPBARCOUNT"},
        {u"TDR_EditCancelPileStateCopyMarkAc", u"取消复制", u"x-circle", kNeedsFullHost},
        {u"TDR_EditColumnNumberAc", u"柱编号", u"sort-numeric-down", "TDRCMD_EDIT_ColumnNumber"},
        {u"TDR_EditColumnNumberCopyAc", u"复制编号", u"files", kNeedsFullHost},
        {u"TDR_EditColumnCurFloorVisibleAc", u"仅看本层", u"square", "ZNCMD_SHOWCURFLOOR"},
        {u"TDR_EditColumnCurAndDownFloorVisibleAc", u"叠看下层", u"layer-backward", "ZNCMD_SHOWDOWNFLOOR"},
        {u"TDR_EditColumnCurAndUpFloorVisibleAc", u"叠看上层", u"layer-forward", "ZNCMD_SHOWUPFLOOR"},
        {u"TDR_ColumnCalcSelectedHoopBarAc", u"算选中箍筋", u"calculator", "TDRCMD_EDIT_COLUMNCALCSELECTEDHOOPBARCOUNT"},
        {u"TDR_EditColumnCheckCurFloor", u"本层检查", u"check2-square", "TDRCMD_EDIT_COLUMNCHECKCURFLOOR"},
        {u"TDR_EditColumnAutoMarkSelectedAc", u"标记选中柱", u"magic", kNeedsFullHost},
        {u"TDR_EditColumnCancelMarkSelectedAc", u"取消选中柱标记", u"eraser", kNeedsFullHost},
        {u"TDR_EditColumnResetMarkSelectedAc", u"重置选中柱标记", u"arrow-counterclockwise", kNeedsFullHost},
        {u"TDR_EditColumnCalculateSelectedStraightBarsAc", u"计算选中柱纵筋", u"calculator", kNeedsFullHost},
        {u"TDR4SRV_ExportToHalvarcAc", u"返回BIM", u"box-arrow-left", "TDR4SRV_EXPORTTOHALVARC"},

        // Beams.
        {u"TDR_BeamSameNameYWBZCheckAc", u"原位标注校核", u"card-checklist", "TDRCMD_EDIT_SAMENAMEBEAMYWBZCHECK"},
        {u"TDR_BeamSameNameCalcResultCheckAc", u"计算结果校核", u"clipboard-data", "TDRCMD_EDIT_SAMENAMEBEAMCALCRESULTCHECK"},
        {u"CVK_DisplayDirAc", u"显示方向", u"arrow-right", kNeedsFullHost},
        {u"TDR_EditBeamNumberAc", u"梁编号", u"sort-numeric-down", "TDRCMD_EDIT_BeamNumber"},
        {u"TDR_EditBeamCADTransAc", u"导出料单", u"table", "TDRCMD_EDIT_EXPORTTOTDR3"},

        // The other kinds.
        {u"TDR_EditFDBeamNumberAc", u"基础梁编号", u"sort-numeric-down", "TDRCMD_EDIT_BeamNumber"},
        {u"TDR_EDITNegReinforcementNumberAc", u"负筋编号", u"sort-numeric-down", "TDRCMD_EDIT_NegReinforcementNumber"},
        {u"TDR_EditRaftFDNegReinfNumberAc", u"筏板负筋编号", u"sort-numeric-down", "TDRCMD_EDIT_NegReinforcementNumber"},
        {u"TDR_EditSlabNumberAc", u"板编号", u"sort-numeric-down", "TDRCMD_EDIT_SlabNumber"},
        {u"TDR_EditWallNumberAc", u"墙编号", u"sort-numeric-down", "TDRCMD_EDIT_WallNumber"},
    };
    // clang-format on
}
