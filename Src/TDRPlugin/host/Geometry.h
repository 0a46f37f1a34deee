#pragma once

// Geometry in millimetres, with Y pointing up the plan and Z up the building.

#include <QByteArray>
#include <QLineF>
#include <QPolygonF>

#include <vector>

namespace vtx {

/// Distances up to this count as none.
constexpr double g_DistEpsilon = 1e-5;

struct CVector3d
{
    double x = 0;
    double y = 0;
    double z = 0;
};

struct CBox3d
{
    CVector3d min;
    CVector3d max;

    CVector3d center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2}; }
};

/// A placement: where a local coordinate system lies in the world.
struct CCoordinates3d
{
    CVector3d origin;
    CVector3d x{1, 0, 0};
    CVector3d y{0, 1, 0};
    CVector3d z{0, 0, 1};
};

// A geometry field is a stream of little-endian doubles. One that holds anything but finite numbers reads
// as empty.
QByteArray toStream(const std::vector<double>& numbers);
QByteArray toStream(const QPolygonF& points);
QByteArray toStream(const QLineF& line);
std::vector<double> numbersFromStream(const QByteArray& stream);
QPolygonF pointsFromStream(const QByteArray& stream);
/// The line between the stream's first two points; a null line when it has fewer.
QLineF lineFromStream(const QByteArray& stream);

} // namespace vtx
