#include "TDREraseShapeDirtyDataExcutor.h"

#include "host/ZNModel.h"
#include "upgrade/Tables.h"

using namespace Tables;

namespace {

bool isStray(HXVDBRecord shape)
{
    const HXVDBRecord edo = shape.masterRecord(u"EdoId");
    const HXVDBRecord element = edo.masterRecord(u"ElementID");
    // A drawn object that has lost its element reads the type -1, like a missing field.
    return !edo || element.getInt(u"ElementTypeID", -1) != shape.getInt(u"ElementTypeID", -1);
}

} // namespace

bool TDREraseShapeDirtyDataExcutor::execUpgrade()
{
    eraseWhere(m_pTargetDB, u"Shape", isStray);
    eraseWhere(m_pTargetDB, u"TextShape2D", [](HXVDBRecord text) {
        return text.getInt(u"ElementTypeID", -1) == TElementType::Column && !text.isDataNull(u"PID");
    });
    return true;
}
