/*
 * Decides whether a beam or a set of bars suits the direction and sub-types wanted by the running
 * numbering pick.
 */
#include "PickFilters.h"

#include "host/PickCodes.h"
#include "host/PositionOrderings.h"

namespace host {
namespace {

// A direction other than Any, X or Y refuses the object.
bool runsIn(IHXVElementDrawObj* object, int direction)
{
    return direction == PickDirection::Any
           || (direction == PickDirection::X && TDRBeamDataSort::isXDir(object))
           || (direction == PickDirection::Y && TDRBeamDataSort::isYDir(object));
}

// The position of a code in its table is a bit set of sub-types. Position 2 (binary 10) holds
// sub-type 1 alone, position 3 (binary 11) holds 0 and 1. An unlisted code gives Count and holds
// nothing, so the order of the tables matters.
template <size_t Count>
bool codeHolds(const int (&codes)[Count], int code, int subType)
{
    const size_t subTypes = std::find(codes, codes + Count, code) - codes;
    return subTypes < Count && (subTypes >> subType & 1);
}

/// A beam of any kind that has no box of its own counts as a secondary beam.
bool isOfSubType(IHXVElementDrawObj* beam, int code)
{
    constexpr int kMain = 0;
    constexpr int kSecondary = 1;
    constexpr int kCap = 2;
    const int type = beam->properties()->intValue(u"Type1");
    const int subType = type == kMain ? kMain : kSecondary;
    if (beam->elementType() == TElementType::FoundationBeam)
        return codeHolds(kFoundationBeamSubTypeCodes, code, type == kCap ? kCap : subType);
    return codeHolds(kBeamSubTypeCodes, code, subType);
}

} // namespace

// A callback that is not set narrows nothing.
bool isWantedBeam(IHXVElementDrawObj* beam, const PickCommand::Running& running)
{
    const HXVPickCallbacks& wanted = running.callbacks;
    IHXVElementDrawObj* first = beam->firstOwner();
    return (!wanted.direction || runsIn(first, wanted.direction()))
           && (!wanted.subTypeMask || isOfSubType(first, wanted.subTypeMask()));
}

// The callback's direction wins; the command's mode counts only without one.
bool isWantedBar(IHXVElementDrawObj* bars, const PickCommand::Running& running)
{
    return runsIn(bars, running.callbacks.direction ? running.callbacks.direction() : running.mode);
}

} // namespace host
