#pragma once

#include "RecordObject.h"

namespace host {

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
