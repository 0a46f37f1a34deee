#include "host/HXVGeometry.h"

#include <QTransform>

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Clipper works on integers.
constexpr double kUnitsPerMillimetre = 1000;
constexpr double kLargestCoordinate = 1e12;

QPointF rotated(QPointF vector, double radians)
{
    return QTransform().rotateRadians(radians).map(vector);
}

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double distanceToSegment(QPointF point, QPointF a, QPointF b)
{
    const double squaredLength = QPointF::dotProduct(b - a, b - a);
    const double t =
        squaredLength > 0 ? std::clamp(QPointF::dotProduct(point - a, b - a) / squaredLength, 0.0, 1.0) : 0;
    return QLineF(point, a + (b - a) * t).length();
}

ClipperLib::cInt toUnits(double millimetres)
{
    return std::llround(std::clamp(millimetres, -kLargestCoordinate, kLargestCoordinate)
                        * kUnitsPerMillimetre);
}

} // namespace

namespace vtx {

std::optional<CCurve2d> CCurve2d::fromStream(const QByteArray& stream)
{
    std::vector<double> numbers = numbersFromStream(stream);
    if (numbers.size() < 4)
        return std::nullopt;
    numbers.resize(6);
    CCurve2d curve({numbers[0], numbers[1]}, {numbers[2], numbers[3]}, numbers[5]);
    curve.m_startT = numbers[4];
    return curve.m_chord.length() > 0 ? std::optional(curve) : std::nullopt;
}

QByteArray CCurve2d::toStream() const
{
    const bool isPlainLine = m_startT == 0 && Type() == Line;
    return vtx::toStream(m_chord)
           + (isPlainLine ? QByteArray() : vtx::toStream(std::vector{m_startT, m_sweep}));
}

QPointF CCurve2d::StartVt() const
{
    return rotated((EndPoint() - StartPoint()) / m_chord.length(), -m_sweep / 2);
}

double CCurve2d::Length() const
{
    return m_chord.length() * (Type() == Line ? 1 : m_sweep / 2 / std::sin(m_sweep / 2));
}

QPointF CCurve2d::GetPoint(double t) const
{
    const double distance = t - m_startT;
    const double halfTurn = m_sweep * distance / Length() / 2;
    const double chord = halfTurn == 0 ? distance : distance * std::sin(halfTurn) / halfTurn;
    return StartPoint() + rotated(StartVt(), halfTurn) * chord;
}

void CCurve2d::SetRange(double from, double to)
{
    *this = CCurve2d(GetPoint(from), GetPoint(to), m_sweep * (to - from) / Length());
    m_startT = from;
}

} // namespace vtx

namespace hxv {

PointPosition pointPolyPosition(QPointF point, const QPolygonF& polygon, double tolerance)
{
    for (int i = 0; i < polygon.size(); ++i) {
        if (distanceToSegment(point, polygon[i], polygon[(i + 1) % polygon.size()]) <= tolerance)
            return OnEdge;
    }
    return polygon.containsPoint(point, Qt::OddEvenFill) ? Inside : Outside;
}

QPolygonF intersect(QPointF through, QPointF direction, const QVector<QPolygonF>& polygons, double tolerance)
{
    const QPointF unit = direction / QLineF({}, direction).length();
    std::vector<double> distances;
    for (const QPolygonF& polygon : polygons) {
        for (int i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i] - through;
            const QPointF b = polygon[(i + 1) % polygon.size()] - through;
            const double sideA = cross(unit, a);
            const double sideB = cross(unit, b);
            if (std::abs(sideA) <= tolerance)
                distances.push_back(QPointF::dotProduct(a, unit));
            else if (std::abs(sideB) > tolerance && sideA * sideB < 0)
                distances.push_back(QPointF::dotProduct(a + (b - a) * (sideA / (sideA - sideB)), unit));
        }
    }
    distances.erase(
        std::remove_if(distances.begin(), distances.end(), [](double d) { return !std::isfinite(d); }),
        distances.end());
    std::sort(distances.begin(), distances.end());
    distances.erase(std::unique(distances.begin(), distances.end(),
                                [=](double a, double b) { return b - a <= tolerance; }),
                    distances.end());

    QPolygonF points;
    for (const double distance : distances)
        points << through + unit * distance;
    return points;
}

} // namespace hxv

QVector<QPolygonF> TDRPolygonAlgorithm::UnitePolygons(const QVector<QPolygonF>& polygons)
{
    ClipperLib::Clipper clipper;
    for (const QPolygonF& polygon : polygons) {
        ClipperLib::Path path;
        for (const QPointF& point : polygon)
            path.emplace_back(toUnits(point.x()), toUnits(point.y()));
        if (!ClipperLib::Orientation(path)) // or overlapping outlines would cancel out
            ClipperLib::ReversePath(path);
        clipper.AddPath(path, ClipperLib::ptSubject, true);
    }
    ClipperLib::Paths paths;
    clipper.Execute(ClipperLib::ctUnion, paths, ClipperLib::pftNonZero);

    QVector<QPolygonF> united;
    for (const ClipperLib::Path& path : paths) {
        QPolygonF outline;
        for (const ClipperLib::IntPoint& point : path)
            outline << QPointF(double(point.X), double(point.Y)) / kUnitsPerMillimetre;
        united << outline;
    }
    return united;
}
