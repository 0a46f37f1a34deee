/*
 * Converts old parametric stairs by reading the value list of each from the source database and
 * writing the new form to the target. The list is parsed into named parameters, these are applied
 * to a model that starts from the kind's default sizes, and the model is stored as JSON. The
 * source is only read.
 */
#include "TDRParamStairExcutor.h"

#include "OldStairs.h"
#include "common/Guards.h"
#include "common/HostUtils.h"
#include "host/CVKStairModel.h"
#include "upgrade/Tables.h"

using namespace Tables;

namespace {

constexpr QStringView kStairs = u"ParamStairElement";
// Higher ids are those of the new kinds.
constexpr int kLastOldKind = 500;

} // namespace

bool TDRParamStairExcutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    const DatabaseEdit edit(m_pTargetDB);
    return upgradeParamStairs(m_pSourceDB, m_pTargetDB);
}

bool TDRParamStairExcutor::upgradeParamStairs(const vtx::CDatabase* source, const vtx::CDatabase* target)
{
    using namespace OldStairs;
    if (!inBoth(source, target, kStairs))
        return false;
    // Both steps come before the count check, so they have taken effect even when that check makes
    // the upgrade fail.
    setSystemOption("hadUpgraded", true);
    CVKUpgradeParamStairElementBuild::getInstance()->clear();
    // The loop pairs records by index, so upgraded[i] exists for each stored[i] only if the counts
    // agree.
    if (!sameRecordCount(source, target, kStairs))
        return false;

    const HXVDBRecords stored = recordsOf(source, kStairs);
    const HXVDBRecords upgraded = recordsOf(target, kStairs);
    for (size_t i = 0; i < stored.size(); ++i) {
        const int kind = stored[i].getInt(u"PolyID", -1);
        const QString values = stored[i].getString(u"PolyValue").trimmed();
        // Kind 500 is still converted and 501 is skipped. A skipped stair gets no new id and is
        // not added to the upgraded ones.
        if (kind == -1 || kind > kLastOldKind || values.isEmpty())
            continue;

        const Params params = parsePolyValue(values, kind);
        cvkStair::CVKParamStairModel model = createStairModel(kind);
        // QMap iterates in key order, so parameters are applied by name and not in the order of
        // the list.
        for (auto param = params.begin(); param != params.end(); ++param)
            applyStairParam(kind, param.key(), param.value(), model, params);

        upgraded[i].setInt64(u"PolyID", newPolyId(kind));
        upgraded[i].setString(u"HandrailConf", handrailConf(params, kind));
        upgraded[i].setString(u"SubPolyValue", model.toJson());
        upgraded[i].setString(u"SubPolyValueBar", subPolyValueBar(kind));
        CVKUpgradeParamStairElementBuild::getInstance()->addUpgradeEntIDs(upgraded[i].id());
    }
    return true;
}
