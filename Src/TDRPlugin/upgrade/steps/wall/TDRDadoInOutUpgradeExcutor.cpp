/*
 * Copies InnerOuterFlag from each wall finish and dado element to the edos that name it in
 * ElementID, working in the target only.
 */
#include "TDRDadoInOutUpgradeExcutor.h"

#include "common/Guards.h"
#include "upgrade/Tables.h"

using namespace Tables;

namespace {

constexpr KindTables kFinishes[] = {{u"WallFaceFinishElement", u"WallFaceFinishEdo"},
                                    {u"DadoElement", u"DadoEdo"}};
constexpr QStringView kFlag = u"InnerOuterFlag";

} // namespace

bool TDRDadoInOutUpgradeExcutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    const DatabaseEdit edit(m_pTargetDB);
    for (const KindTables& finish : kFinishes) {
        // An element table without the flag skips only its own pair.
        if (!findField(m_pTargetDB, finish.elements, kFlag))
            continue;
        for (const HXVDBRecord edo : recordsOf(m_pTargetDB, finish.drawObjs)) {
            // An edo whose element is not found keeps the flag it has.
            if (const HXVDBRecord element =
                    findRecord(m_pTargetDB, finish.elements, u"ID", edo.value(u"ElementID")))
                edo.setValue(kFlag, element.value(kFlag));
        }
    }
    return true;
}
