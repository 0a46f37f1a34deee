#include "TDRAssistAxisDataUpgradeExcutor.h"

#include "common/Guards.h"
#include "upgrade/Tables.h"

#include <QtEndian>

using namespace Tables;

namespace {

constexpr int kDataSize = 24;

/// Before: grid id (8 bytes), a byte, padding (3), two integers (4 each), padding.
/// After: grid id, the two integers, the byte, the flag, padding.
QByteArray rearranged(const QByteArray& old, const vtx::CDatabase* target)
{
    const qint64 gridId = qFromLittleEndian<qint64>(old.constData());
    const bool onArcGrid = qFromLittleEndian<qint32>(old.constData() + 12) == 0
                           && findRecord(target, u"ArcAxisGridEdo", u"ID", gridId);
    const QByteArray data = old.left(8) + old.mid(12, 8) + old.at(8) + char(onArcGrid);
    return data.leftJustified(kDataSize, '\0');
}

} // namespace

bool TDRAssistAxisDataUpgradeExcutor::execUpgrade()
{
    if (!hasDatabases())
        return true;
    const DatabaseEdit edit(m_pTargetDB);
    for (const auto& [stored, upgraded] : twinsOf(m_pSourceDB, m_pTargetDB, u"AssistAxisEDO")) {
        if (const QByteArray data = stored.getStream(u"Data"); data.size() == kDataSize)
            upgraded.setStream(u"Data", rearranged(data, m_pTargetDB));
    }
    return true;
}
