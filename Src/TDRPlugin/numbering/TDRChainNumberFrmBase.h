#pragma once

#include "TDRNumberFrmBase.h"

/// What the windows for beams and walls share: the order by direction, and numbers that run along a chain.
class TDRChainNumberFrmBase : public TDRNumberFrmBase
{
    Q_OBJECT

protected:
    using TDRNumberFrmBase::TDRNumberFrmBase;

    int pickMode() const override { return 1; }
    void narrowPick(HXVPickCallbacks& callbacks) const override;
    void numberPicked(Edos picked) override;
    Edos carriersOf(IHXVElementDrawObj* edo) const override;
};
