/*
 * Holds work that several upgrade steps share: moving element numbers into split fields,
 * rebuilding the construct settings and opening the bar dictionaries. moveNumbers pairs the
 * records of source and target and passes each pair to moveNumber, which reads from the source and
 * writes to the target only.
 */
#include "SharedSteps.h"

#include "common/SplitNumber.h"
#include "host/HXVCore.h"
#include "host/HXVProject.h"

using namespace Tables;

namespace {

void moveNumber(const Twins& twins, const OldNumberFields& old, WholeNumber whole)
{
    const auto& [stored, upgraded] = twins;
    // A value in any of the old fields of the upgraded record ends the move and leaves its new
    // fields as they are.
    for (const QStringView field : {old.whole, old.prefix, old.content, old.suffix}) {
        if (!upgraded.isDataNull(field))
            return;
    }

    const SplitNumber parts{stored.getString(old.prefix), stored.getString(old.content),
                            stored.getString(old.suffix)};
    const QString number = stored.getString(old.whole);
    // "KL", "1" and "(2)" are taken over as parts if the whole is "KL1(2)". If the whole reads
    // "KL1(3)", the parts are dropped and only the whole is stored.
    if (parts.prefix + parts.content + parts.suffix != number)
        return upgraded.setString(SplitNumber::kWhole, number);

    upgraded.setString(SplitNumber::kPrefix, parts.prefix);
    upgraded.setString(SplitNumber::kContent, parts.content);
    upgraded.setString(SplitNumber::kSuffix, parts.suffix);
    if (whole == WholeNumber::Recompute)
        upgraded.setNull(SplitNumber::kWhole);
}

} // namespace

void moveNumbers(const vtx::CDatabase* source, const vtx::CDatabase* target, TableNames tables,
                 const OldNumberFields& old, WholeNumber whole)
{
    for (const QStringView table : tables) {
        if (!inBoth(source, target, table) || source->GetTable(table)->RecordCount() == 0)
            continue;
        for (const Twins& twins : twinsOf(source, target, table))
            moveNumber(twins, old, whole);
        // Set in both modes, so that a whole number left null by Recompute is made up from the
        // three parts.
        if (vtx::CDBField* number = findField(target, table, SplitNumber::kWhole))
            number->SetNullExpr("CodeNumberPre+CodeNumberContent+CodeNumberAfter");
    }
}

void rebuildConstructSettings(const vtx::CDatabase* target)
{
    const vtx::CDatabase* sysInfo = HXVKSTWManager::getKSTW("SysInfo.ZVS");
    if (!hasTables(target, {u"ConstructSetting"}) || !hasTables(sysInfo, {u"DefConstructSetting"}))
        return;

    vtx::CDBTable* settings = target->GetTable(u"ConstructSetting");
    QHash<int, int> chosen;
    // If an element type occurs twice, its last record decides.
    for (const HXVDBRecord setting : settings->GetAllRecords())
        chosen.insert(setting.getInt(u"ElementTypeID", -1), setting.getInt(u"BelongConstructID", -1));

    // The choices must be collected before this, because clearing removes the records that hold
    // them.
    settings->ClearRecord();
    for (const HXVDBRecord standard : recordsOf(sysInfo, u"DefConstructSetting")) {
        const HXVDBRecord setting = settings->NewRecord();
        copyIntegers(standard, setting, {u"ConstructSettingID", u"ElementTypeID"});
        // If type 5 had construct 12 and the default is 3, the new record gets 12. A type without
        // an earlier record gets 3.
        setting.setInt(u"BelongConstructID", chosen.value(standard.getInt(u"ElementTypeID", -1),
                                                          standard.getInt(u"BelongConstructID", -1)));
        setting.add();
    }
}

std::unique_ptr<vtx::CDatabase> openBarInfo()
{
    return vtx::CDatabase::Open(HXVAppInfo::gAppInfo()->appDataPath() + "BarInfo.ZVS");
}
