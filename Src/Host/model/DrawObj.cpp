/*
 * Answers questions about a draw object from its records: its element, floor, shape and place in a
 * chain of owners. Geometry is decoded from the shape record on each call, through small view
 * objects that hold no data of their own, so edits to the record show at once. The element is the
 * exception: its pointer is kept, and findElement must have succeeded before the element type is
 * asked for.
 */
#include "DrawObj.h"

#include "Model.h"

namespace host {
namespace {

// Refers back to the draw object, so it must not outlive it; DrawObj owns its views for that
// reason.
template <class Interface>
class ShapeView : public Interface
{
public:
    explicit ShapeView(const DrawObj& object)
        : m_object(object)
    {
    }

    QPolygonF outline() const override { return m_object.outline(); }
    QLineF line() const override { return vtx::lineFromStream(stream(u"Line")); }

    vtx::CBox3d box() const override
    {
        // A shape without an outline gets its plan extent from its line. Heights are the floor's
        // foot plus an offset: with the foot at 3 and offsets 0 and 2.5, the box spans 3 to 5.5.
        QPolygonF points = outline();
        if (points.isEmpty())
            points = vtx::pointsFromStream(stream(u"Line"));
        const QRectF plan = points.boundingRect();
        const HXVDBRecord record = m_object.shapeRecord();
        const FloorLevels levels(m_object.floor());
        return {{plan.left(), plan.top(), levels.elevation(record, u"BottomOffset")},
                {plan.right(), plan.bottom(), levels.elevation(record, u"TopOffset")}};
    }

protected:
    QByteArray stream(QStringView field) const { return m_object.shapeRecord().getStream(field); }

private:
    const DrawObj& m_object;
};

class PointSolidView final : public ShapeView<IHXVPointSolidShape>
{
public:
    using ShapeView::ShapeView;

    vtx::CCoordinates3d placement() const override
    {
        // An empty stream gives the point (0, 0). The height comes from the bottom of the box.
        const QPointF point = vtx::pointsFromStream(stream(u"InsertPt")).value(0);
        return {{point.x(), point.y(), box().min.z}};
    }

    vtx::CVector3d direction() const override
    {
        const std::vector<double> d = vtx::numbersFromStream(stream(u"Direction"));
        // Anything but exactly three numbers counts as no direction and yields straight up.
        return d.size() == 3 ? vtx::CVector3d{d[0], d[1], d[2]} : vtx::CVector3d{0, 0, 1};
    }
};

} // namespace

struct DrawObj::Shapes
{
    explicit Shapes(const DrawObj& object)
        : plain(object)
        , pointSolid(object)
    {
    }

    ShapeView<IHXVShape> plain;
    PointSolidView pointSolid;
};

DrawObj::DrawObj(Model& model, HXVDBRecord record)
    : RecordObject(model, record)
{
}

// Defined here because the header only declares Shapes, and unique_ptr needs the full type to
// delete it.
DrawObj::~DrawObj() = default;

bool DrawObj::findElement()
{
    const qint64 elementId = m_record.getInt64(u"ElementID", -1);
    // The kept pointer serves only while its element exists and the record still names the same
    // one.
    if (m_element && !m_element->isDeleted() && m_element->id() == elementId)
        return true;
    IHXVElement* element = m_model.elementManager()->findById(elementId);
    if (element)
        m_element = element;
    return element;
}

IHXVFloor* DrawObj::floor() const
{
    return m_model.findFloor(floorId());
}

HXVDBRecord DrawObj::shapeRecord() const
{
    return m_model.table(u"Shape").FindByID(m_record.getInt64(u"ShapeID", -1));
}

QPolygonF DrawObj::outline() const
{
    return vtx::pointsFromStream(shapeRecord().getStream(u"WorldPoly"));
}

// Without a floor, both levels are 0 and offsets are taken as elevations.
FloorLevels::FloorLevels(const IHXVFloor* floor)
    : base(floor ? floor->bottomElevation() : 0)
    , height(floor ? floor->height() : 0)
{
}

const IHXVShape* DrawObj::shape() const
{
    if (!m_shapes)
        m_shapes = std::make_unique<Shapes>(*this);
    // Chosen anew on each call, since the record may have come to name another shape.
    if (shapeRecord().hasField(u"InsertPt"))
        return &m_shapes->pointSolid;
    return &m_shapes->plain;
}

IHXVElementDrawObj* DrawObj::nextOwner()
{
    const QList<IHXVElementDrawObj*> owners = chain();
    // Past the end, value() yields null, so the last owner has no next one.
    return owners.value(owners.indexOf(this) + 1);
}

QList<IHXVElementDrawObj*> DrawObj::chain()
{
    const DrawObjManager& objects = m_model.drawObjs();
    const auto previousOf = [&](const IHXVElementDrawObj* object) {
        return objects.search(u"NextOwnerID", object->id()).value(0);
    };
    const auto nextOf = [&](const IHXVElementDrawObj* object) {
        IHXVElementDrawObj* next = objects.findById(object->record().getInt64(u"NextOwnerID", -1));
        // A link counts only if both ends agree. If objects 5 and 8 both name 9 and 5 comes first
        // in id order, 9 follows 5, and 8 has no next owner.
        return next && previousOf(next) == object ? next : nullptr;
    };

    QList<IHXVElementDrawObj*> owners{this};
    for (IHXVElementDrawObj* next = nextOf(this); next; next = nextOf(next)) {
        if (owners.contains(next))
            return {this}; // in a ring, each object stands alone
        owners.append(next);
    }
    // Walks back from this object, putting each find in front, so that the list runs from first
    // owner to last. The contains check keeps the walk finite.
    for (IHXVElementDrawObj* previous = previousOf(this); previous && !owners.contains(previous);
         previous = previousOf(previous))
        owners.prepend(previous);
    return owners;
}

} // namespace host

bool isColumnElementType(const IHXVEObject* object)
{
    return object
           && (object->elementType() == TElementType::Column
               || object->elementType() == TElementType::OtherColumn);
}

bool isBeamElementType(const IHXVEObject* object)
{
    return object
           && (object->elementType() == TElementType::Beam
               || object->elementType() == TElementType::FoundationBeam);
}

bool isChildDrawObj(const IHXVElementDrawObj* object)
{
    // Needs an object, whereas the two checks above accept null.
    return bool(object->record().masterRecord(u"PID"));
}
