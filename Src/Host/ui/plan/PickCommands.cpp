/*
 * Turns the name of the running command into the description of its pick, which Picker looks up
 * afresh each time it asks what the user is doing.
 */
#include "PickCommands.h"

#include "PickFilters.h"

namespace host {
namespace {

// Entries are positional, so `{}` and `nullptr` stand in for an absent undo name and filter where
// a target follows. Without an undo name, the first delivery ends the command.
constexpr PickCommand kPickCommands[] = {
    {u"TDRCMD_EDIT_BEAMSELECT", TElementType::Beam},
    {u"TDRCMD_EDIT_COLUMNSELECT", TElementType::Column},
    {u"TDRCMD_EDIT_DIAMCHANGSELECT", TElementType::Column, {}, nullptr, PickCommand::StraightBars},
    {u"TDRCMD_EDIT_MODIFYPILECLASSIFYQUERY",
     TElementType::Column,
     {},
     nullptr,
     PickCommand::ObjectsOfUpperFloor},
    {u"TDRCMD_EDIT_COLUMNNUMBEREDIT", TElementType::Column, u"柱编号"},
    {u"TDRCMD_EDIT_MODIFYBEAMNUM", TElementType::Beam, u"梁编号", isWantedBeam},
    {u"TDRCMD_EDIT_CLEARBEAMNUMBER", TElementType::Beam, u"清除梁编号", nullptr,
     PickCommand::BeamsOfBothKinds},
    {u"TDRCMD_EDIT_MODIFYWALLNUM", TElementType::ShearWall, u"墙编号"},
    {u"TDRCMD_EDIT_CLEARWALLNUMBER", TElementType::ShearWall, u"清除墙编号"},
    {u"TDRCMD_EDIT_MODIFYNEGREINFORCEMENTNUM", TElementType::NegReinforcement, u"负筋编号", isWantedBar},
    {u"TDRCMD_EDIT_CLEARNEGREINFORCEMENTNUMBER", TElementType::NegReinforcement, u"清除负筋编号"},
    {u"TDRCMD_EDIT_SLABNUMBEREDIT", TElementType::Slab, u"板编号"},
    {u"TDRCMD_CLEAR_SLABNUMBEREDIT", TElementType::Slab, u"清除板编号"},
};

} // namespace

const PickCommand* findPickCommand(QStringView name)
{
    // The match is exact. The result points into a table that lives as long as the program, so
    // Picker::deliver() can go on using it after the command has ended.
    const auto found = std::find_if(std::begin(kPickCommands), std::end(kPickCommands),
                                    [name](const PickCommand& pick) { return pick.name == name; });
    return found == std::end(kPickCommands) ? nullptr : found;
}

} // namespace host
