/*
 * Turns boxes into a sequence by cutting twice: order() cuts them into lines, cuts each line into
 * rows, and sorts each row by centre. Both cuts go through cutIntoBands(), which peels off one
 * band at a time around the outermost box left. depth() maps the four edges to one scale on which
 * smaller means nearer the starting edge, so the rest of the code needs no case for each edge.
 */
#include "BoxOrdering.h"

#include <algorithm>
#include <numeric>

namespace BoxOrdering {
namespace {

constexpr double kRowTolerance = 100;

/// How far in from the edge a point lies, from an origin that does not matter.
double depth(const vtx::CVector3d& point, Edge edge)
{
    const double coordinate = edge == Edge::Left || edge == Edge::Right ? point.x : point.y;
    return edge == Edge::Left || edge == Edge::Bottom ? coordinate : -coordinate;
}

double leadingEdge(const vtx::CBox3d& box, Edge edge)
{
    // depth() negates for Right and Top, so either corner can be the outer one: for Right, a box
    // from x = 100 to 500 gives -100 and -500, and its right side leads with -500.
    return std::min(depth(box.min, edge), depth(box.max, edge));
}

struct Member
{
    int index;
    double leadingEdge;
};

/// A later member takes over only when it is further out by more than the tolerance.
std::vector<Member>::iterator findPivot(std::vector<Member>& members)
{
    auto pivot = members.begin();
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (member->leadingEdge < pivot->leadingEdge - vtx::g_DistEpsilon)
            pivot = member;
    }
    return pivot;
}

} // namespace

std::vector<Indexes> cutIntoBands(const Boxes& boxes, const Indexes& members, Edge edge, double width)
{
    std::vector<Member> rest;
    for (const int index : members)
        rest.push_back({index, leadingEdge(boxes[index], edge)});

    std::vector<Indexes> bands;
    while (!rest.empty()) {
        const auto pivot = findPivot(rest);
        const double from = pivot->leadingEdge - vtx::g_DistEpsilon;
        // Both limits are taken before erase() invalidates the pivot. The width counts from the
        // pivot, not from neighbour to neighbour: with width 100, edges at 0, 80 and 150 give the
        // bands {0, 80} and {150}.
        const double to = pivot->leadingEdge + width + vtx::g_DistEpsilon;
        Indexes& band = bands.emplace_back(Indexes{pivot->index});
        rest.erase(pivot);

        auto kept = rest.begin();
        for (const Member& member : rest) {
            if (member.leadingEdge >= from && member.leadingEdge <= to)
                band.push_back(member.index);
            else
                *kept++ = member;
        }
        rest.erase(kept, rest.end());
    }
    return bands;
}

Indexes order(const Boxes& boxes, Edge lineEdge, Edge crossEdge, double lineWidth)
{
    Indexes all(boxes.size());
    std::iota(all.begin(), all.end(), 0);
    const auto byCenter = [&](int a, int b) {
        return depth(boxes[a].center(), lineEdge) < depth(boxes[b].center(), lineEdge);
    };

    Indexes ordered;
    for (const Indexes& line : cutIntoBands(boxes, all, lineEdge, lineWidth)) {
        for (Indexes& row : cutIntoBands(boxes, line, crossEdge, kRowTolerance)) {
            // Stable, so boxes with equal centres keep their order within the band.
            std::stable_sort(row.begin(), row.end(), byCenter);
            ordered.insert(ordered.end(), row.begin(), row.end());
        }
    }
    return ordered;
}

} // namespace BoxOrdering
