#pragma once

// The services that keep a beam's spans in step with its chain of drawn objects. This host has no haunches or
// sloping beams, and derives span numbers and labels as it draws, so it needs no services for those.

#include "host/BeamSpans.h"
#include "host/ZNModel.h"

/// The axis of a whole chain.
class CVKBeamPolyLineEntity
{
public:
    void buildPolyLine(IHXVElementDrawObj* beam);
    double Perimeter() const;

private:
    QVector<QLineF> m_edges;
};

/// A beam's spans while they are being worked on.
class RBQBeamSpans
{
public:
    RBQBeamSpans(TRBQBeamSpans spans, bool isFixed)
        : m_spans(std::move(spans))
        , m_isFixed(isFixed)
    {
    }

    /// Counts the spans from the other end. False for a beam that is locked or has not been identified.
    bool changeFirstSpan();
    const TRBQBeamSpans& spans() const { return m_spans; }

private:
    TRBQBeamSpans m_spans;
    bool m_isFixed;
};

struct CVKBeamPlanService
{
    /// Null when the stored spans cannot be read.
    std::unique_ptr<RBQBeamSpans> getBeamSpans(IHXVElementDrawObj* beam) const;
    /// With the first object of the chain, and no other.
    void saveBeamSpans(IHXVElementDrawObj* beam, const RBQBeamSpans* spans) const;
};

struct RBQEdoReverseRule
{
    /// Turns the chain round, and the line of each of its objects.
    void reverseEdo(IHXVElementDrawObj* beam) const;
};

namespace hanging {
/// Keeps a pure cantilever of that length hanging at the same place once its ends have changed names.
void modifySwapSpan(double length, IHXVElementDrawObj* beam);
} // namespace hanging
