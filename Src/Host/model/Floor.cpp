/*
 * Reads and writes a floor's editable values as one set.
 */
#include "Floor.h"

#include "Host/store/Records.h"

namespace host {

HXVFloorValues Floor::values() const
{
    return {height(), m_record.getDouble(u"SlabThickness"), m_record.getDouble(u"BuildingArea"),
            m_record.getString(u"Remark")};
}

void Floor::setValues(const HXVFloorValues& values)
{
    // The qualifier is needed: inside this method, the plain name would find the member and hide
    // the free function.
    host::setValues(m_record, {{u"Height", values.height},
                               {u"SlabThickness", values.slabThickness},
                               {u"BuildingArea", values.buildingArea},
                               {u"Remark", values.remark}});
}

} // namespace host
