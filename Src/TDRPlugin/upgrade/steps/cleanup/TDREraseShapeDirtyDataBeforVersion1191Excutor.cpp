/*
 * Erases the target's shapes for which the lookup through "EdoId" finds no drawn object.
 */
#include "TDREraseShapeDirtyDataBeforVersion1191Excutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDREraseShapeDirtyDataBeforVersion1191Excutor::execUpgrade()
{
    eraseWhere(m_pTargetDB, u"Shape", [](HXVDBRecord shape) { return !shape.masterRecord(u"EdoId"); });
    return true;
}
