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
    QRectF section(0, 0, element->record().getDouble(u"SectionWidth"),
                   element->record().getDouble(u"SectionHeight"));
    section.moveCenter(center);
    const QPolygonF outline(
        {section.topLeft(), section.topRight(), section.bottomRight(), section.bottomLeft()});
    return addDrawObj(element, values, u"PointSolidShape",
                      {{u"WorldPoly", vtx::toStream(outline)},
                       {u"InsertPt", vtx::toStream(std::vector{center.x(), center.y()})},
                       {u"BottomOffset", 0},
                       {u"TopOffset", storeyHeight(element)}});
}

IHXVElementDrawObj* ModelBuilder::addLinear(const IHXVElement* element, const QLineF& axis,
                                            FieldValues values)
{
    const HXVDBRecord section = element->record();
    const double top = storeyHeight(element);
    const QPointF side =
        sideways(axis, section.getDouble(u"SectionWidth", section.getDouble(u"Thickness")) / 2);
    const QPolygonF outline({axis.p1() - side, axis.p2() - side, axis.p2() + side, axis.p1() + side});
    return addDrawObj(element, values, u"LineSolidShape",
                      {{u"WorldPoly", vtx::toStream(outline)},
                       {u"Line", vtx::toStream(axis)},
                       {u"BottomOffset", top - section.getDouble(u"SectionHeight", top)},
                       {u"TopOffset", top}});
}

IHXVElementDrawObj* ModelBuilder::addSlab(const IHXVElement* element, const QPolygonF& outline,
                                          FieldValues values)
{
    const double thickness = element->record().getDouble(u"Thickness");
    const double top =
        element->elementType() == TElementType::RaftFoundation ? thickness : storeyHeight(element);
    return addDrawObj(
        element, values, u"FaceSolidShape",
        {{u"WorldPoly", vtx::toStream(outline)}, {u"BottomOffset", top - thickness}, {u"TopOffset", top}});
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
    const QString tableStem = element->record().table()->Name().chopped(int(qstrlen("Element")));
    const HXVDBRecord object = m_model.table(tableStem + "Edo").NewRecord();
    const HXVDBRecord shape = m_model.table(shapeTable).NewRecord();
    setValues(object, {{u"ElementID", element->id()},
                       {u"FloorID", element->floorId()},
                       {u"ShapeID", shape.id()},
                       {u"Storey", 1}});
    setValues(object, values);
    setValues(shape, {{u"EDOID", object.id()}, {u"ElementTypeID", element->elementType()}});
    setValues(shape, shapeValues);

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
