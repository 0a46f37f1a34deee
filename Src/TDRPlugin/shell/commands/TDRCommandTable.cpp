/*
 * Registers the command functions with the host by name when the library is loaded, and removes
 * them when it is unloaded. One static object does both: its constructor walks the table forwards
 * and its destructor walks it backwards. The table is constexpr, so it is filled before that
 * constructor runs. A new command needs an entry here besides its declaration in TDRCommands.h.
 */
#include "TDRCommands.h"
#include "host/HXVCore.h"

namespace {

// TDRCommand is a function type, so the entry holds a pointer to it, and a function with another
// signature does not compile here.
struct Entry
{
    // Names sort by byte, capitals before small letters: BENDADJUST precedes BeamNumber because N
    // is 78 and e is 101.
    const char* name;
    TDRCommand* function;
};

// In the order of the names' bytes.
constexpr Entry kCommands[] = {
    {"TDR4SRV_EXPORTTOHALVARC", TDR4SRV_EXPORTTOHALVARC},
    {"TDRCMD_EDIT_BARSFRAME", TDRCMD_EDIT_BARSFRAME},
    {"TDRCMD_EDIT_BENDADJUST", TDRCMD_EDIT_BENDADJUST},
    {"TDRCMD_EDIT_BeamNumber", TDRCMD_EDIT_BeamNumber},
    {"TDRCMD_EDIT_COLUMNCALCHOOPBARCOUNT", TDRCMD_EDIT_COLUMNCALCHOOPBARCOUNT},
    {"TDRCMD_EDIT_COLUMNCALCSELECTEDHOOPBARCOUNT", TDRCMD_EDIT_COLUMNCALCSELECTEDHOOPBARCOUNT},
    {"TDRCMD_EDIT_COLUMNCHECKCURFLOOR", TDRCMD_EDIT_COLUMNCHECKCURFLOOR},
    {"TDRCMD_EDIT_COLUMNCLASSIFYCALCULATE", TDRCMD_EDIT_COLUMNCLASSIFYCALCULATE},
    {"TDRCMD_EDIT_COLUMNSETHOOPBARCOUNT", TDRCMD_EDIT_COLUMNSETHOOPBARCOUNT},
    {"TDRCMD_EDIT_COLUMN_AUTOMARK", TDRCMD_EDIT_COLUMN_AUTOMARK},
    {"TDRCMD_EDIT_COLUMN_CANCELMARK", TDRCMD_EDIT_COLUMN_CANCELMARK},
    {"TDRCMD_EDIT_COLUMN_RESETMARK", TDRCMD_EDIT_COLUMN_RESETMARK},
    {"TDRCMD_EDIT_CONNECTEDTYPEQUERY", TDRCMD_EDIT_CONNECTEDTYPEQUERY},
    {"TDRCMD_EDIT_ColumnNumber", TDRCMD_EDIT_ColumnNumber},
    {"TDRCMD_EDIT_DIAMCHANGETYPEQUERY", TDRCMD_EDIT_DIAMCHANGETYPEQUERY},
    {"TDRCMD_EDIT_IMPORTBARLINE3D", TDRCMD_EDIT_IMPORTBARLINE3D},
    {"TDRCMD_EDIT_JOINTSETTING", TDRCMD_EDIT_JOINTSETTING},
    {"TDRCMD_EDIT_MODULUSSETTING", TDRCMD_EDIT_MODULUSSETTING},
    {"TDRCMD_EDIT_NegReinforcementNumber", TDRCMD_EDIT_NegReinforcementNumber},
    {"TDRCMD_EDIT_PBTVIEW", TDRCMD_EDIT_PBTVIEW},
    {"TDRCMD_EDIT_PILECLASSIFYQUERY", TDRCMD_EDIT_PILECLASSIFYQUERY},
    {"TDRCMD_EDIT_RECALCBARS", TDRCMD_EDIT_RECALCBARS},
    {"TDRCMD_EDIT_SAMENAMEBEAMCALCRESULTCHECK", TDRCMD_EDIT_SAMENAMEBEAMCALCRESULTCHECK},
    {"TDRCMD_EDIT_SAMENAMEBEAMYWBZCHECK", TDRCMD_EDIT_SAMENAMEBEAMYWBZCHECK},
    {"TDRCMD_EDIT_SlabNumber", TDRCMD_EDIT_SlabNumber},
    {"TDRCMD_EDIT_WallNumber", TDRCMD_EDIT_WallNumber},
    {"tdrAboutQt", tdrAboutQt},
    {"tdrColumnDetailCheckButtonEnable", tdrColumnDetailCheckButtonEnable},
};

/// Keeps the commands in the host's registry for as long as the library is loaded.
class TDRCommandTable
{
public:
    // Runs during static initialisation, so it must not rely on static objects of other source
    // files, whose order is not fixed.
    TDRCommandTable()
    {
        for (const Entry& command : kCommands)
            HXVCustomFunctionImp::getInstance()->addCustomFunction(command.name, command.function);
    }

    ~TDRCommandTable()
    {
        // Removal goes by name, last added first. Without it the registry would keep entries for
        // functions of an unloaded library.
        for (auto command = std::rbegin(kCommands); command != std::rend(kCommands); ++command)
            HXVCustomFunctionImp::getInstance()->delCustomFunction(command->name);
    }
};

const TDRCommandTable s_commandTable;

} // namespace
