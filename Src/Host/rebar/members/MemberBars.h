#pragma once

// The bars of beams, walls and slabs; see Docs/member-rules.md. Each function stores those of one object.
// The bars of a chain belong to its first object.

#include "host/BeamSpans.h"
#include "host/TDRModel.h"

#include <optional>

namespace host {

HXVResult calculateBeam(ITDRProject& project, IHXVElementDrawObj* beam);
HXVResult calculateWall(ITDRProject& project, IHXVElementDrawObj* wall);
HXVResult calculateSlabBars(ITDRProject& project, IHXVElementDrawObj* bars);
HXVResult calculateSupportBars(ITDRProject& project, IHXVElementDrawObj* bars);

/// The stored spans of the beam's chain while they add up to its length. Otherwise one span to each object,
/// with the stored annotations in their order. Nothing when the stored spans are damaged.
std::optional<TRBQBeamSpans> spansOf(IHXVElementDrawObj* beam);

} // namespace host
