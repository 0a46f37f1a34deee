/*
 * Turns the bar texts of precast walls, columns, beams and slabs into binary streams. The text is
 * parsed from the source record and the stream goes into its twin in the target.
 */
#include "TDRPCPrecastStrBarExcutor.h"

#include "common/Guards.h"
#include "host/CVKBarInfoModel.h"
#include "upgrade/Tables.h"

#include <QDataStream>

using namespace Tables;

bool TDRPCPrecastStrBarExcutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    const DatabaseEdit edit(m_pTargetDB);
    for (const QStringView table :
         TableNames{u"PCWallElement", u"PCColumnElement", u"PCBeamElement", u"PCSlabElement"})
        convertPrecastStrBars(table);
    return true;
}

bool TDRPCPrecastStrBarExcutor::convertPrecastStrBars(QStringView table)
{
    // Records are handled in pairs, so tables of different length are not converted. The caller
    // then goes on with the next table.
    if (!sameRecordCount(m_pSourceDB, m_pTargetDB, table))
        return false;
    for (const auto& [stored, upgraded] : twinsOf(m_pSourceDB, m_pTargetDB, table)) {
        TRBQPrecastStrBarContainer bars;
        bars.setAsString(stored.getString(u"PrecastReinforce"));
        if (bars.getCount() == 0)
            continue;

        QByteArray bytes;
        QDataStream archive(&bytes, QIODevice::WriteOnly);
        // The count comes first, so that a reader knows how many bars follow.
        CVKStreamOp::writeInt2Stream(archive, bars.getCount());
        for (int i = 0; i < bars.getCount(); ++i)
            PrecastStreamBar::writeStrBarToStream(archive, bars.getBarItem(i));
        upgraded.setStream(u"PrecastReinforce", bytes);
    }
    return true;
}
