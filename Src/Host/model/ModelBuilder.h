#pragma once

#include "Host/store/Records.h"
#include "host/ZNModel.h"

namespace host {

class Model;

/// Adds floors, elements and drawn objects, each with the records that belong to it. One edit lasts as long
/// as the builder.
class ModelBuilder
{
public:
    explicit ModelBuilder(IHXVModel* model);

    IHXVFloor* addFloor(const QString& name, double bottomElevation, double height);
    /// The type must be one that has tables; see ElementKind.
    IHXVElement* addElement(const IHXVFloor* floor, int elementType, const QString& name,
                            FieldValues values = {});

    /// A column as high as its floor, with its element's section.
    IHXVElementDrawObj* addColumn(const IHXVElement* element, QPointF center, FieldValues values = {});
    /// A wall as high as its floor, or a beam that hangs from the top of it.
    IHXVElementDrawObj* addLinear(const IHXVElement* element, const QLineF& axis, FieldValues values = {});
    /// A slab at the top of its floor, or a raft at the bottom.
    IHXVElementDrawObj* addSlab(const IHXVElement* element, const QPolygonF& outline,
                                FieldValues values = {});
    /// Bars like `bar` all over a slab.
    IHXVElementDrawObj* addSlabBars(const IHXVElement* element, IHXVElementDrawObj* slab, const QLineF& bar,
                                    FieldValues values = {});
    /// Bars across a support, reaching out by the element's label lengths on either side.
    IHXVElementDrawObj* addSupportBars(const IHXVElement* element, const QLineF& support,
                                       FieldValues values = {});

    /// Joins the objects into one beam or wall, in this order.
    static void chain(const QList<IHXVElementDrawObj*>& objects);

    /// Give an object that was added as a column, a linear object or a slab a new place, in the size that its
    /// element has now, on the floor that it is on now.
    void moveColumn(IHXVElementDrawObj* object, QPointF center) const;
    void moveLinear(IHXVElementDrawObj* object, const QLineF& axis) const;
    void moveSlab(IHXVElementDrawObj* object, const QPolygonF& outline) const;

private:
    void placeColumn(HXVDBRecord shape, const IHXVElement* element, QPointF center) const;
    void placeLinear(HXVDBRecord shape, const IHXVElement* element, const QLineF& axis) const;
    void placeSlab(HXVDBRecord shape, const IHXVElement* element, const QPolygonF& outline) const;
    HXVDBRecord shapeOf(const IHXVElementDrawObj* object) const;

    IHXVElementDrawObj* addDrawObj(const IHXVElement* element, FieldValues values, QStringView shapeTable,
                                   FieldValues shape);
    /// The shape must have its values, but not be in its table yet.
    IHXVElementDrawObj* addDrawObj(const IHXVElement* element, FieldValues values, HXVDBRecord shape);
    double storeyHeight(const IHXVElement* element) const;

    Model& m_model;
    ScopedEdit m_edit;
};

} // namespace host
