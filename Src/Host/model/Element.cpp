/*
 * Finds an element's draw objects through their ElementID and checks an element's link to its
 * floor.
 */
#include "Element.h"

#include "Model.h"

namespace host {

QList<IHXVElementDrawObj*> Element::drawObjs() const
{
    return m_model.drawObjs().search(u"ElementID", id());
}

} // namespace host

bool isValidElement(const IHXVElement* element)
{
    return bool(element->record().masterRecord(u"FloorID"));
}
