/*
 * Adds "BeamDirection" to the two beam tables and fills it in every record of the target.
 */
#include "TDRBeamPropertyBeamDirectionUpdateExecutor.h"

#include "upgrade/Tables.h"

using namespace Tables;

bool TDRBeamPropertyBeamDirectionUpdateExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    for (const QStringView table : TableNames{u"BeamElement", u"BeamEdo"}) {
        if (!inBoth(m_pSourceDB, m_pTargetDB, table))
            continue;
        m_pTargetDB->GetTable(table)->AddField("BeamDirection", vtx::FieldType::Int);
        // Only an empty "SpanCount" gives -1; a stored "0" is not empty and gives 0.
        for (const HXVDBRecord beam : recordsOf(m_pTargetDB, table))
            beam.setInt(u"BeamDirection", beam.getString(u"SpanCount").isEmpty() ? -1 : 0);
    }
    return true;
}
