#pragma once

class IHXVElementDrawObj;

struct TDRBeamDirectionOperation
{
    /// Makes the beam's end its start, inside the caller's undo entry; "BeamDirection" is the caller's to
    /// set. The number and the check marks move to the object that is then the first of the chain. False, and
    /// nothing has changed, when the spans are unreadable or refuse.
    bool reverseBeam(IHXVElementDrawObj* beam) const;
};
