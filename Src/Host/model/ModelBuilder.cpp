#include "ModelBuilder.h"

#include "ElementKinds.h"
#include "Model.h"

namespace host {
namespace {

/// The vector of that length to the left of the line.
QPointF sideways(const QLineF& line, double length)
{
    return line.isNull() ? QPointF() : QPointF(-line.dy(), line.dx()) * (length / line.length());
}

QString reinforcementItem(const IHXVEObject* object)
{
    return QStringLiteral("%1,0;").arg(object->id());
}

} // namespace

ModelBuilder::ModelBuilder(IHXVModel* model)
    : m_model(Model::of(model))
    , m_edit(*model->database())
{
}

IHXVFloor* ModelBuilder::addFloor(const QString& name, double bottomElevation, double height)
{
    const qint64 region = m_model.table(u"Region").GetPropRecord().id();
    return m_model.floorOf(addRecord(m_model.table(u"Floor"), {{u"Description", name},
                                                               {u"RegionID", region},
                                                               {u"BottomElev", bottomElevation},
                                                               {u"Height", height}}));
}

IHXVElement* ModelBuilder::addElement(const IHXVFloor* floor, int elementType, const QString& name,
                                      FieldValues values)
{
    const HXVDBRecord record = m_model.table(elementKind(elementType).tableStem + "Element").NewRecord();
    setValues(record, {{u"Description", name},
                       {u"ElementTypeID", elementType},
                       {u"FloorID", floor->id()},
                       {u"RecNo", record.id()}});
    setValues(record, values);
    record.add();
    return m_model.elements().objectOf(record);
}

IHXVElementDrawObj* ModelBuilder::addColumn(const IHXVElement* element, QPointF center, FieldValues values)
{
    const HXVDBRecord shape = m_model.table(u"PointSolidShape").NewRecord();
    placeColumn(shape, element, center);
    return addDrawObj(element, values, shape);
}

IHXVElementDrawObj* ModelBuilder::addLinear(const IHXVElement* element, const QLineF& axis,
                                            FieldValues values)
{
    const HXVDBRecord shape = m_model.table(u"LineSolidShape").NewRecord();
    placeLinear(shape, element, axis);
    return addDrawObj(element, values, shape);
}

IHXVElementDrawObj* ModelBuilder::addSlab(const IHXVElement* element, const QPolygonF& outline,
                                          FieldValues values)
{
    const HXVDBRecord shape = m_model.table(u"FaceSolidShape").NewRecord();
    placeSlab(shape, element, outline);
    return addDrawObj(element, values, shape);
}

void ModelBuilder::moveColumn(IHXVElementDrawObj* object, QPointF center) const
{
    placeColumn(shapeOf(object), object->element(), center);
}

void ModelBuilder::moveLinear(IHXVElementDrawObj* object, const QLineF& axis) const
{
    placeLinear(shapeOf(object), object->element(), axis);
}

void ModelBuilder::moveSlab(IHXVElementDrawObj* object, const QPolygonF& outline) const
{
    placeSlab(shapeOf(object), object->element(), outline);
}

void ModelBuilder::placeColumn(HXVDBRecord shape, const IHXVElement* element, QPointF center) const
{
    QRectF section(0, 0, element->record().getDouble(u"SectionWidth"),
                   element->record().getDouble(u"SectionHeight"));
    section.moveCenter(center);
    const QPolygonF outline(
        {section.topLeft(), section.topRight(), section.bottomRight(), section.bottomLeft()});
    setValues(shape, {{u"WorldPoly", vtx::toStream(outline)},
                      {u"InsertPt", vtx::toStream(std::vector{center.x(), center.y()})},
                      {u"BottomOffset", 0},
                      {u"TopOffset", storeyHeight(element)}});
}

void ModelBuilder::placeLinear(HXVDBRecord shape, const IHXVElement* element, const QLineF& axis) const
{
    const HXVDBRecord section = element->record();
    const double top = storeyHeight(element);
    const QPointF side =
        sideways(axis, section.getDouble(u"SectionWidth", section.getDouble(u"Thickness")) / 2);
    const QPolygonF outline({axis.p1() - side, axis.p2() - side, axis.p2() + side, axis.p1() + side});
    setValues(shape, {{u"WorldPoly", vtx::toStream(outline)},
                      {u"Line", vtx::toStream(axis)},
                      {u"BottomOffset", top - section.getDouble(u"SectionHeight", top)},
                      {u"TopOffset", top}});
}

void ModelBuilder::placeSlab(HXVDBRecord shape, const IHXVElement* element, const QPolygonF& outline) const
{
    const double thickness = element->record().getDouble(u"Thickness");
    const double top =
        element->elementType() == TElementType::RaftFoundation ? thickness : storeyHeight(element);
    setValues(
        shape,
        {{u"WorldPoly", vtx::toStream(outline)}, {u"BottomOffset", top - thickness}, {u"TopOffset", top}});
}

HXVDBRecord ModelBuilder::shapeOf(const IHXVElementDrawObj* object) const
{
    return m_model.table(u"Shape").FindByID(object->record().getInt64(u"ShapeID", -1));
}

IHXVElementDrawObj* ModelBuilder::addSlabBars(const IHXVElement* element, IHXVElementDrawObj* slab,
                                              const QLineF& bar, FieldValues values)
{
    IHXVElementDrawObj* bars = addDrawObj(element, values, u"FaceShape2D",
                                          {{u"WorldPoly", vtx::toStream(slab->shape()->outline())}});
    setValues(bars->record(),
              {{u"CurveData", vtx::toStream(bar)}, {u"ReinforcementInfo", reinforcementItem(slab)}});
    slab->record().setString(u"ReinforcementInfo",
                             slab->record().getString(u"ReinforcementInfo") + reinforcementItem(bars));
    return bars;
}

IHXVElementDrawObj* ModelBuilder::addSupportBars(const IHXVElement* element, const QLineF& support,
                                                 FieldValues values)
{
    IHXVElementDrawObj* bars =
        addDrawObj(element, values, u"LineShape2D", {{u"Line", vtx::toStream(support)}});
    const QPointF left = sideways(support, bars->properties()->doubleValue(u"LeftLabel"));
    const QPointF right = sideways(support, -bars->properties()->doubleValue(u"RightLabel"));
    bars->record().setStream(u"CurveData",
                             vtx::toStream(QLineF(support.center() + left, support.center() + right)));
    return bars;
}

void ModelBuilder::chain(const QList<IHXVElementDrawObj*>& objects)
{
    for (int i = 0; i < objects.size(); ++i)
        objects[i]->record().setValue(u"NextOwnerID",
                                      i + 1 < objects.size() ? objects[i + 1]->id() : QVariant());
}

IHXVElementDrawObj* ModelBuilder::addDrawObj(const IHXVElement* element, FieldValues values,
                                             QStringView shapeTable, FieldValues shapeValues)
{
    const HXVDBRecord shape = m_model.table(shapeTable).NewRecord();
    setValues(shape, shapeValues);
    return addDrawObj(element, values, shape);
}

IHXVElementDrawObj* ModelBuilder::addDrawObj(const IHXVElement* element, FieldValues values,
                                             HXVDBRecord shape)
{
    const QString tableStem = element->record().table()->Name().chopped(int(qstrlen("Element")));
    const HXVDBRecord object = m_model.table(tableStem + "Edo").NewRecord();
    setValues(object, {{u"ElementID", element->id()},
                       {u"FloorID", element->floorId()},
                       {u"ShapeID", shape.id()},
                       {u"Storey", 1}});
    setValues(object, values);
    setValues(shape, {{u"EDOID", object.id()}, {u"ElementTypeID", element->elementType()}});

    // The shape goes first, so that listeners find it.
    shape.add();
    object.add();
    return m_model.drawObjs().objectOf(object);
}

double ModelBuilder::storeyHeight(const IHXVElement* element) const
{
    const IHXVFloor* floor = m_model.findFloor(element->floorId());
    return floor ? floor->height() : 0;
}

} // namespace host
