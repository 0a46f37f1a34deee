#pragma once

// The command functions that the host runs for ribbon actions. Each answers false when it refuses, and true
// when it ran or had nothing to do. None reads its action.

#include <QtGlobal>

class IHXVService;
class IWNZUIService;
class WNZAction;

using TDRCommand = bool(IWNZUIService* uiService, IHXVService* service, WNZAction* action);

extern "C" {

// ColumnCommands.cpp
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_COLUMNCHECKCURFLOOR;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_COLUMNCLASSIFYCALCULATE;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_COLUMN_AUTOMARK;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_COLUMN_CANCELMARK;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_COLUMN_RESETMARK;

// HoopCommands.cpp
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_COLUMNCALCHOOPBARCOUNT;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_COLUMNCALCSELECTEDHOOPBARCOUNT;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_COLUMNSETHOOPBARCOUNT;

// RecalculateCommand.cpp
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_RECALCBARS;

// NumberingCommands.cpp
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_BeamNumber;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_ColumnNumber;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_NegReinforcementNumber;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_SlabNumber;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_WallNumber;

// ColumnQueryCommands.cpp
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_CONNECTEDTYPEQUERY;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_DIAMCHANGETYPEQUERY;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_PILECLASSIFYQUERY;

// BeamCheckCommands.cpp
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_SAMENAMEBEAMCALCRESULTCHECK;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_SAMENAMEBEAMYWBZCHECK;

// BimHostCommands.cpp
Q_DECL_EXPORT TDRCommand TDR4SRV_EXPORTTOHALVARC;

// BarLineImportCommand.cpp
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_IMPORTBARLINE3D;

// DiagramCommands.cpp
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_PBTVIEW;

// SettingsCommands.cpp
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_BENDADJUST;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_JOINTSETTING;
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_MODULUSSETTING;

// GeneralCommands.cpp
Q_DECL_EXPORT TDRCommand TDRCMD_EDIT_BARSFRAME;
Q_DECL_EXPORT TDRCommand tdrAboutQt;
/// True unless one of the column windows is shown. Reached through the registry only.
Q_DECL_HIDDEN TDRCommand tdrColumnDetailCheckButtonEnable;
}
