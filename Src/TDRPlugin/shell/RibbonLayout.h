#pragma once

#include "host/WNZCommon.h"

#include <vector>

/// What stands where on the ribbon. Names are the sources of translated texts.
namespace RibbonLayout {

struct Item
{
    enum Kind { Button, Separator, Reports, ConnectRange, CurrentFloorBeams, CurrentFloorFoundationBeams };

    Kind kind;
    const char* actionId = "";
    IWNZRibbonBuilder::ButtonStyle style = IWNZRibbonBuilder::Small;
    bool textOnly = false;
};
using Items = std::vector<Item>;

struct Group
{
    const char* name;
    const char* reference; ///< the group that it follows
    Items items;
};

struct GroupsOfType
{
    int elementType;
    std::vector<const char*> names;
};

extern const std::vector<const char*> kModellingPages;
/// On every modelling page.
extern const Group kSelectGroup;
extern const Group kCopyGroup;

extern const std::vector<Group> kExportGroups;
extern const Group kFloorGroup;
extern const Group kSettingsGroup;

// The calculation page.
extern const Items kBimHostItems;
extern const Group kGeneralGroup;
extern const std::vector<Group> kCalculateGroups;
/// A group that is not named here shows for every element type.
extern const std::vector<GroupsOfType> kGroupsByElementType;

} // namespace RibbonLayout
