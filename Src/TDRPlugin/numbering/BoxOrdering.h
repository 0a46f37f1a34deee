#pragma once

#include "host/Geometry.h"

/// Puts things in order by where their boxes lie in the plan. Things are named by their index in the boxes.
namespace BoxOrdering {

/// The side of the plan that an order starts from.
enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

using Boxes = std::vector<vtx::CBox3d>;
using Indexes = std::vector<int>;

/// Cuts the members into bands, starting from the edge. Each band begins with its pivot, the outermost member
/// left, and takes in order all those whose leading edges lie within `width` of the pivot's.
std::vector<Indexes> cutIntoBands(const Boxes& boxes, const Indexes& members, Edge edge, double width);

/// Cuts all boxes into lines `lineWidth` wide that follow each other from `lineEdge`, and each line into rows
/// that follow each other from `crossEdge`. A row is ordered by its centres, from `lineEdge`.
Indexes order(const Boxes& boxes, Edge lineEdge, Edge crossEdge, double lineWidth);

} // namespace BoxOrdering
