/*
 * Turns each stored setting with BasicElementTypeID 11 into a row for hidden columns and a row for
 * end columns, and gives a default row for hidden columns to floors that had no such setting.
 * execUpgrade asks isOfTheOldKind first, then gathers the fields that both tables have and the
 * default grade from the rules. splitSetting and addDefaultSetting use these to write to the
 * target, while the source is only read.
 */
#include "TDRConcGradeSettingUpgradeExecutor.h"

#include "common/Guards.h"
#include "host/CVKModelExtension.h"
#include "upgrade/Tables.h"

#include <QScopeGuard>
#include <QSet>

using namespace Tables;

namespace {

constexpr QStringView kSettings = u"RBQConcGradeSetting";
constexpr QStringView kCover = u"ProtectiveLayerThickness";
constexpr int kSharedBasicType = 11;

struct Category
{
    qint64 typeId;
    int basicElementType;

    void assignTo(HXVDBRecord setting) const
    {
        setting.setInt64(u"TypeID", typeId);
        setting.setInt(u"BasicElementTypeID", basicElementType);
    }
};
constexpr Category kHiddenColumn{18, 20};
constexpr Category kEndColumn{19, 21};

/// The setting's own concrete cover, or the usual one: weaker concrete needs more.
qint64 coverOf(HXVDBRecord setting, qint64 defaultGrade)
{
    // Without a cover of its own, a row with grade id 4 gets 20 and one with grade id 3 gets 25. A
    // row without a grade is judged by defaultGrade, so a default of -1 leads to 25.
    return setting.getInt64(kCover, setting.getInt64(u"ConcGradeID", defaultGrade) > 3 ? 20 : 25);
}

bool isCopied(const vtx::CDBField* field)
{
    using vtx::FieldType;
    // Auto-numbered fields are left out so that a new row does not take over the number of the row
    // it is copied from. Types not named here are skipped too.
    return field->Type() == FieldType::Int || field->Type() == FieldType::Text
           || (field->Type() == FieldType::Int64 && !field->IsAutoNumber());
}

} // namespace

bool TDRConcGradeSettingUpgradeExecutor::execUpgrade()
{
    const QString work = "小版本升级_暗柱端柱处理";
    CVKRunTracker::instance()->startTrackWork(work);
    // The guard ends the tracking on every way out, the early return below included.
    const auto stopTracking = qScopeGuard([&] { CVKRunTracker::instance()->stopTrackWork(work); });
    if (!isOfTheOldKind())
        return true;

    const vtx::CDBTable* stored = m_pSourceDB->GetTable(kSettings);
    const vtx::CDBTable* upgraded = m_pTargetDB->GetTable(kSettings);
    std::vector<const vtx::CDBField*> sharedFields;
    for (int i = 0; i < upgraded->FieldCount(); ++i) {
        if (stored->GetField(upgraded->GetField(i)->Name()))
            sharedFields.push_back(upgraded->GetField(i));
    }
    const vtx::CDatabase* rules = HXVKSTWManager::getKSTW("RegionRule_Model.ZVS");
    const qint64 defaultGrade =
        findRecord(rules, u"DefGradeSetting", u"TypeID", kHiddenColumn.typeId).getInt64(u"ConcGradeID", -1);

    const DatabaseEdit edit(m_pTargetDB);
    QSet<qint64> floorsWithSettings;
    // With an empty target table there are no rows to split, so the loop gets nothing and every
    // floor falls through to a default setting.
    for (const HXVDBRecord setting : upgraded->RecordCount() > 0
                                         ? stored->Search(u"BasicElementTypeID", kSharedBasicType)
                                         : HXVDBRecords()) {
        floorsWithSettings << setting.getInt64(u"FloorID", -1);
        splitSetting(setting, sharedFields, defaultGrade);
    }
    for (const HXVDBRecord floor : recordsOf(m_pSourceDB, u"Floor")) {
        if (!floorsWithSettings.contains(floor.id()))
            addDefaultSetting(floor, defaultGrade);
    }
    return true;
}

bool TDRConcGradeSettingUpgradeExecutor::isOfTheOldKind() const
{
    // Only the source is searched for type 20, so the rows that this step writes to the target
    // cannot change the answer.
    return inBoth(m_pSourceDB, m_pTargetDB, kSettings)
           && !findRecord(m_pSourceDB, kSettings, u"BasicElementTypeID", kHiddenColumn.basicElementType)
           && hasTables(m_pSourceDB, {u"ColumnElement"})
           && !findField(m_pSourceDB, u"ColumnElement", u"EdoWork");
}

void TDRConcGradeSettingUpgradeExecutor::splitSetting(HXVDBRecord stored,
                                                      const std::vector<const vtx::CDBField*>& sharedFields,
                                                      qint64 defaultGrade)
{
    const HXVDBRecord hidden = findRecord(m_pTargetDB, kSettings, u"ID", stored.id());
    if (!hidden)
        return;
    // The row that already carries the stored id becomes the hidden-column one, so only the
    // end-column row has to be added.
    kHiddenColumn.assignTo(hidden);
    hidden.setInt64(kCover, coverOf(stored, defaultGrade));

    const HXVDBRecord end = m_pTargetDB->GetTable(kSettings)->NewRecord();
    for (const vtx::CDBField* field : sharedFields) {
        if (isCopied(field))
            copyData(stored, end, {field->Name()});
    }
    // This must follow the copying, which can bring along the old BasicElementTypeID of 11.
    kEndColumn.assignTo(end);
    end.add();
}

void TDRConcGradeSettingUpgradeExecutor::addDefaultSetting(HXVDBRecord floor, qint64 defaultGrade)
{
    const HXVDBRecord setting = m_pTargetDB->GetTable(kSettings)->NewRecord();
    setting.add();
    setting.setInt64(u"RegionID", floor.getInt64(u"RegionID", -1));
    setting.setInt64(u"FloorID", floor.id());
    kHiddenColumn.assignTo(setting);
    setting.setInt64(kCover, coverOf(setting, defaultGrade));
}
