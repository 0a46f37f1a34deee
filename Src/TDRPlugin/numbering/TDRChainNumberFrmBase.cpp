/*
 * Sorts the picked objects with a comparison chosen from their directions and passes them on to
 * numberInOrder(); carriersOf() collects the objects along a chain.
 */
#include "TDRChainNumberFrmBase.h"

#include "host/PositionOrderings.h"

namespace {

/// The order that suits the directions among the objects.
auto pickedDirectionClass(const QList<IHXVElementDrawObj*>& edos)
{
    if (std::all_of(edos.begin(), edos.end(), TDRBeamDataSort::isXDir))
        return TDRBeamDataSort::compareEdoByPostionX;
    // An empty list has already passed all_of() and got the X order. A mix of X and other
    // directions falls through to the last order.
    if (std::none_of(edos.begin(), edos.end(), TDRBeamDataSort::isXDir))
        return TDRBeamDataSort::compareEdoByPostionY;
    return TDRBeamDataSort::compareEdoByPostionOther;
}

} // namespace

void TDRChainNumberFrmBase::narrowPick(HXVPickCallbacks& callbacks) const
{
    if (!isClearing())
        callbacks.elementType = elementTypeCallback();
}

void TDRChainNumberFrmBase::numberPicked(Edos picked)
{
    const auto comesBefore = pickedDirectionClass(picked);
    std::stable_sort(picked.begin(), picked.end(), comesBefore);
    numberInOrder(picked);
}

TDRNumberFrmBase::Edos TDRChainNumberFrmBase::carriersOf(IHXVElementDrawObj* edo) const
{
    Edos chain;
    // Starts at the given object, not at its firstOwner(), so earlier parts of the chain are left
    // out.
    for (; edo; edo = edo->nextOwner())
        chain << edo;
    return chain;
}
