#include "NrqFile.h"

#include "ExchangeFiles.h"
#include "host/ZNModel.h"

#include <QSet>

#include <climits>
#include <cmath>

namespace host {
namespace {

constexpr NrqKind::Size kWidth{"width", u"SectionWidth"};
constexpr NrqKind::Size kHeight{"height", u"SectionHeight"};
constexpr NrqKind::Size kThickness{"thickness", u"Thickness"};
constexpr NrqKind::Size kNone{nullptr, {}};

constexpr NrqKind kKinds[] = {
    {TElementType::Column, NrqGeometry::Center, {kWidth, kHeight}},
    {TElementType::OtherColumn, NrqGeometry::Center, {kWidth, kHeight}},
    {TElementType::Beam, NrqGeometry::Axis, {kWidth, kHeight}},
    {TElementType::FoundationBeam, NrqGeometry::Axis, {kWidth, kHeight}},
    {TElementType::ShearWall, NrqGeometry::Axis, {kThickness, kNone}},
    {TElementType::Slab, NrqGeometry::Outline, {kThickness, kNone}},
    {TElementType::RaftFoundation, NrqGeometry::Outline, {kThickness, kNone}},
};

constexpr const char* kGeometryKeys[] = {"center", "axis", "outline"};

std::optional<double> numberOf(const QJsonValue& value)
{
    return value.isDouble() && std::isfinite(value.toDouble()) ? std::optional(value.toDouble())
                                                               : std::nullopt;
}

std::optional<QPointF> pointOf(const QJsonValue& value)
{
    const QJsonArray xy = value.toArray();
    const std::optional<double> x = numberOf(xy.at(0));
    const std::optional<double> y = numberOf(xy.at(1));
    return value.isArray() && xy.size() == 2 && x && y ? std::optional(QPointF(*x, *y)) : std::nullopt;
}

double areaOf(const QPolygonF& outline)
{
    double twice = 0;
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i];
        const QPointF b = outline[(i + 1) % outline.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

/// Reads the entries of one list, and keeps the first fault.
class Reader
{
public:
    Reader(QString& error)
        : m_error(error)
    {
    }

    bool ok() const { return m_ok; }

    void fail(const QString& what)
    {
        if (std::exchange(m_ok, false))
            m_error = QString("%1 %2: %3").arg(m_list, QString::number(m_index), what);
    }

    void enter(const char* list, int index)
    {
        m_list = list;
        m_index = index;
    }

    /// The entry's id, which must be new to its list.
    qint64 id(const QJsonObject& entry, QSet<qint64>& seen)
    {
        const std::optional<qint64> id = idOf(entry.value("id"));
        if (!id || *id < 0)
            fail("it has no id");
        else if (seen.contains(*id))
            fail(QString("the id %1 is there twice").arg(*id));
        else
            seen << *id;
        return id.value_or(-1);
    }

    qint64 link(const QJsonObject& entry, const char* key)
    {
        const std::optional<qint64> id = idOf(entry.value(key));
        if (!id || *id < 0)
            fail(QString("\"%1\" is no id").arg(key));
        return id.value_or(-1);
    }

    /// A length in millimetres: one beyond a thousand kilometres would swallow the others when added up.
    double number(const QJsonObject& entry, const char* key, bool positive)
    {
        constexpr double kFarthest = 1e9;
        const std::optional<double> number = numberOf(entry.value(key));
        if (!number || (positive && *number <= 0))
            fail(QString("\"%1\" is no%2 number").arg(key, positive ? " positive" : ""));
        else if (std::abs(*number) > kFarthest)
            fail(QString("\"%1\" lies beyond a thousand kilometres").arg(key));
        return number.value_or(0);
    }

    QString text(const QJsonObject& entry, const char* key)
    {
        if (!entry.value(key).isString())
            fail(QString("\"%1\" is no text").arg(key));
        return entry.value(key).toString();
    }

    QPolygonF points(const QJsonObject& entry, NrqGeometry geometry)
    {
        const char* key = kGeometryKeys[int(geometry)];
        if (geometry == NrqGeometry::Center) {
            const std::optional<QPointF> center = pointOf(entry.value(key));
            if (!center)
                fail("\"center\" is no point");
            return QPolygonF({center.value_or(QPointF())});
        }
        QPolygonF points;
        for (const QJsonValue& value : entry.value(key).toArray()) {
            const std::optional<QPointF> point = pointOf(value);
            if (!point) {
                fail(QString("\"%1\" holds something that is no point").arg(key));
                return {};
            }
            points << *point;
        }
        if (geometry == NrqGeometry::Axis && (points.size() != 2 || points[0] == points[1]))
            fail("\"axis\" is no two different points");
        if (geometry == NrqGeometry::Outline && (points.size() < 3 || areaOf(points) <= 0))
            fail("\"outline\" encloses no area");
        return points;
    }

private:
    QString& m_error;
    bool m_ok = true;
    QString m_list;
    int m_index = 0;
};

} // namespace

const NrqKind* nrqKindOf(int elementType)
{
    for (const NrqKind& kind : kKinds) {
        if (kind.elementType == elementType)
            return &kind;
    }
    return nullptr;
}

std::optional<NrqModel> readNrqFile(const QString& path, const std::function<bool(qint64)>& isKnownFloor,
                                    QString& error)
{
    const std::optional<QJsonObject> file = readJsonObject(path, error);
    if (!file)
        return std::nullopt;
    std::optional<QJsonArray> floors, elements, objects;
    if (!(floors = arrayOf(*file, "floors", error)) || !(elements = arrayOf(*file, "elements", error))
        || !(objects = arrayOf(*file, "objects", error)))
        return std::nullopt;

    NrqModel model;
    Reader read(error);
    QSet<qint64> floorIds, elementIds, objectIds;
    for (int i = 0; i < floors->size() && read.ok(); ++i) {
        read.enter("floor", i);
        const QJsonObject floor = floors->at(i).toObject();
        model.floors.push_back({read.id(floor, floorIds), read.text(floor, "name"),
                                read.number(floor, "bottomElevation", false),
                                read.number(floor, "height", true)});
    }

    QHash<qint64, const NrqKind*> kindOfElement;
    for (int i = 0; i < elements->size() && read.ok(); ++i) {
        read.enter("element", i);
        const QJsonObject entry = elements->at(i).toObject();
        NrqElement element{
            read.id(entry, elementIds), read.link(entry, "floor"), nullptr, read.text(entry, "name"), {}};
        const std::optional<qint64> type = idOf(entry.value("type"));
        element.kind = type && *type >= 0 && *type <= INT_MAX ? nrqKindOf(int(*type)) : nullptr;
        if (!element.kind)
            read.fail(
                QString("the element type %1 is unknown").arg(entry.value("type").toVariant().toString()));
        else if (read.ok() && !floorIds.contains(element.floorId) && !isKnownFloor(element.floorId))
            read.fail(QString("the floor %1 is unknown").arg(element.floorId));
        if (element.kind) {
            for (const NrqKind::Size& size : element.kind->sizes) {
                if (size.key)
                    element.sizes.push_back(read.number(entry, size.key, true));
            }
        }
        kindOfElement.insert(element.id, element.kind);
        model.elements.push_back(std::move(element));
    }

    for (int i = 0; i < objects->size() && read.ok(); ++i) {
        read.enter("object", i);
        const QJsonObject entry = objects->at(i).toObject();
        NrqObject object{read.id(entry, objectIds), read.link(entry, "element"), {}};
        if (read.ok() && !kindOfElement.contains(object.elementId))
            read.fail(QString("the element %1 is unknown").arg(object.elementId));
        else if (read.ok())
            object.points = read.points(entry, kindOfElement.value(object.elementId)->geometry);
        model.objects.push_back(std::move(object));
    }
    return read.ok() ? std::optional(std::move(model)) : std::nullopt;
}

} // namespace host
