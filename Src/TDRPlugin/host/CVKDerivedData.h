#pragma once

// Data that this product derives from a model, and that a civil project comes without.

#include "host/ZNModel.h"

/// A beam as a whole: the chain of objects that it is drawn as.
class TPolyBeamEDO
{
public:
    /// Null unless the object is the first of a beam's chain.
    static std::shared_ptr<TPolyBeamEDO> createPolyBeamPtr(IHXVElementDrawObj* object);

    IHXVElementDrawObj* firstObject() const { return m_first; }

private:
    IHXVElementDrawObj* m_first = nullptr;
};

/// Stores the beam's spans, keeping their annotations. False, and nothing changes, when the stored ones are
/// damaged.
bool BuildBeamSpans(TPolyBeamEDO* beam);

struct TDRBoardLadenBarInfo
{
    /// Has a straight negative bar measured from its support, which lies the left label's length in.
    static void recalcNegReinfCurveOffset(IHXVModel* model, IHXVElementDrawObj* bars);
};
