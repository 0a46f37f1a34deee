#pragma once

#include "RecordObject.h"

namespace host {

/// Where the shapes of a floor stand: their offsets go up from its foot, and a flat shape, such as that of a
/// slab's bars, lies at its top.
struct FloorLevels
{
    explicit FloorLevels(const IHXVFloor* floor);

    double elevation(const HXVDBRecord& shape, QStringView offsetField) const
    {
        return base + shape.getDouble(offsetField, height);
    }

    double base = 0;
    double height = 0;
};

class DrawObj final : public RecordObject<IHXVElementDrawObj>
{
public:
    DrawObj(Model& model, HXVDBRecord record);
    ~DrawObj() override;

    /// Looks the element up anew. False when it is missing, which keeps the object out of the model.
    bool findElement();

    Model& model() const { return m_model; }
    ObjectType objectType() const override { return DrawObject; }
    int elementType() const override { return m_element->elementType(); }
    IHXVElement* element() const override { return m_element; }
    IHXVFloor* floor() const override;
    const IHXVShape* shape() const override;
    HXVDBRecord shapeRecord() const;
    /// What the shape's box holds, each read alone: the outline decodes no heights, the heights no outline.
    QPolygonF outline() const;
    double bottomElevation() const { return bottomElevation(FloorLevels(floor())); }
    double topElevation() const { return FloorLevels(floor()).elevation(shapeRecord(), u"TopOffset"); }
    /// For a caller that has the levels of the object's floor already.
    double bottomElevation(const FloorLevels& levels) const
    {
        return levels.elevation(shapeRecord(), u"BottomOffset");
    }

    static const DrawObj& of(const IHXVElementDrawObj* object)
    {
        return static_cast<const DrawObj&>(*object);
    }

    IHXVElementDrawObj* firstOwner() override { return chain().first(); }
    IHXVElementDrawObj* nextOwner() override;
    IHXVElementDrawObj* lastOwner() override { return chain().last(); }

private:
    struct Shapes;

    /// The whole chain. Links from a damaged file can fork or form a ring; the chain still has two ends.
    QList<IHXVElementDrawObj*> chain();

    IHXVElement* m_element = nullptr;
    mutable std::unique_ptr<Shapes> m_shapes;
};

} // namespace host
