#pragma once

// The codes by which a window tells a numbering pick what may be picked.

namespace PickDirection {
enum : int { X = 0, Y = 1, Any = 4 };
}

// The code for each set of sub-types. Bit n of the index stands for the sub-type whose "Type1" is n.
constexpr int kBeamSubTypeCodes[] = {3, 0, 1, 2};
constexpr int kFoundationBeamSubTypeCodes[] = {3, 4, 5, 7, 6, 8, 9, 10};
