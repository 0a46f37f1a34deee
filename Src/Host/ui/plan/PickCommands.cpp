#include "PickCommands.h"

namespace host {
namespace {

constexpr PickCommand kPickCommands[] = {
    {u"TDRCMD_EDIT_COLUMNSELECT", TElementType::Column},
    {u"TDRCMD_EDIT_COLUMNNUMBEREDIT", TElementType::Column, u"柱编号"},
};

} // namespace

const PickCommand* findPickCommand(QStringView name)
{
    const auto found = std::find_if(std::begin(kPickCommands), std::end(kPickCommands),
                                    [name](const PickCommand& pick) { return pick.name == name; });
    return found == std::end(kPickCommands) ? nullptr : found;
}

} // namespace host
