/*
 * Turns numbers, polygons and lines into byte arrays of little-endian doubles and back. The
 * overloads for points and lines build on those for plain numbers, so that they share one layout,
 * x before y.
 */
#include "host/Geometry.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace vtx {

QByteArray toStream(const std::vector<double>& numbers)
{
    QByteArray stream(int(numbers.size() * sizeof(double)), Qt::Uninitialized);
    for (size_t i = 0; i < numbers.size(); ++i)
        qToLittleEndian(numbers[i], stream.data() + i * sizeof(double));
    return stream;
}

QByteArray toStream(const QPolygonF& points)
{
    std::vector<double> numbers;
    for (const QPointF& point : points)
        numbers.insert(numbers.end(), {point.x(), point.y()});
    return toStream(numbers);
}

QByteArray toStream(const QLineF& line)
{
    return toStream(std::vector{line.x1(), line.y1(), line.x2(), line.y2()});
}

std::vector<double> numbersFromStream(const QByteArray& stream)
{
    // Bytes that make no whole number at the end are dropped: 20 bytes give two numbers.
    std::vector<double> numbers(stream.size() / sizeof(double));
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = qFromLittleEndian<double>(stream.constData() + i * sizeof(double));
    // One infinite or NaN number empties the whole result, so that no caller gets a shape with a
    // part missing.
    if (!std::all_of(numbers.begin(), numbers.end(), [](double number) { return std::isfinite(number); }))
        numbers.clear();
    return numbers;
}

QPolygonF pointsFromStream(const QByteArray& stream)
{
    const std::vector<double> numbers = numbersFromStream(stream);
    // An odd number at the end is left out: five numbers make two points.
    QPolygonF points(int(numbers.size() / 2));
    for (int i = 0; i < points.size(); ++i)
        points[i] = {numbers[2 * i], numbers[2 * i + 1]};
    return points;
}

QLineF lineFromStream(const QByteArray& stream)
{
    const QPolygonF points = pointsFromStream(stream);
    return points.size() < 2 ? QLineF() : QLineF(points[0], points[1]);
}

} // namespace vtx
