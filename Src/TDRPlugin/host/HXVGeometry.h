#pragma once

// Curves and polygons in the plan.

#include "host/Geometry.h"

#include <optional>

namespace vtx {

/// A line or a circular arc, with its length as its parameter.
class CCurve2d
{
public:
    enum CurveType { Line = 1, Arc = 2 };

    /// An arc turns through `sweep` radians, anticlockwise.
    CCurve2d(QPointF start, QPointF end, double sweep = 0)
        : m_chord(start, end)
        , m_sweep(sweep)
    {
    }

    /// The stream is that of the line between the ends, followed by the start parameter and the sweep.
    static std::optional<CCurve2d> fromStream(const QByteArray& stream);
    QByteArray toStream() const;

    CurveType Type() const { return m_sweep == 0 ? Line : Arc; }
    QPointF StartPoint() const { return m_chord.p1(); }
    QPointF EndPoint() const { return m_chord.p2(); }
    /// The unit tangent at the start.
    QPointF StartVt() const;
    double StartT() const { return m_startT; }
    double Length() const;
    QPointF GetPoint(double t) const;

    /// Moves the ends along the curve.
    void SetRange(double from, double to);
    void Translate(QPointF offset) { m_chord.translate(offset); }

private:
    QLineF m_chord;
    double m_sweep;
    double m_startT = 0;
};

} // namespace vtx

namespace hxv {

enum PointPosition { Outside = -1, OnEdge = 0, Inside = 1 };

PointPosition pointPolyPosition(QPointF point, const QPolygonF& polygon, double tolerance);

/// Where the endless line meets the edges of the polygons, in the order of its direction.
QPolygonF intersect(QPointF through, QPointF direction, const QVector<QPolygonF>& polygons, double tolerance);

} // namespace hxv

struct TDRPolygonAlgorithm
{
    /// The outlines, and holes, of the union.
    static QVector<QPolygonF> UnitePolygons(const QVector<QPolygonF>& polygons);
};
