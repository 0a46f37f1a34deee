/*
 * Presents a record as an element, reading type and name from it on each call.
 */
#pragma once

#include "RecordObject.h"

namespace host {

class Element final : public RecordObject<IHXVElement>
{
public:
    using RecordObject::RecordObject;

    ObjectType objectType() const override { return ElementObject; }
    // A record without a type reports kAnyElementType.
    int elementType() const override { return m_record.getInt(u"ElementTypeID", kAnyElementType); }
    QString name() const override { return m_record.getString(u"Description"); }
    QList<IHXVElementDrawObj*> drawObjs() const override;
};

} // namespace host
