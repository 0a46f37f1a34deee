/*
 * Puts the target's project settings into the form this product expects, one group of settings per
 * step. Each step works on m_pTargetDB alone, which setAllDB has to supply before execute is
 * called. Several steps have two halves: they reset or convert a settings table, then blank the
 * field of the same name on elements and drawn objects, so that no civil override outlives the
 * project-wide setting.
 */
#include "ProjectRules.h"
#include "TransferSteps.h"
#include "upgrade/Tables.h"

using namespace Tables;

namespace {

/// The one calculation setting that means the same in both products.
constexpr qint64 kKeptCalcParam = 798;

// The rows below are filled in by position, and the last two members have the same type, so
// swapping them here would exchange the values without a compile error.
struct Hook
{
    qint64 id;
    const char* name;
    double seismic;
    double aseismic;
};

constexpr Hook kDefaultHooks[] = {
    {0, "箍筋、拉筋一个180度弯钩平直段长度", 5.0, 10.0},
    {1, "直筋一个180度弯钩平直段长度", 3.0, 3.0},
    {2, "箍筋、拉筋一个90度弯钩平直段长度", 5.0, 10.0},
    {3, "箍筋、拉筋一个135度弯钩平直段长度", 5.0, 10.0},
};

/// The civil product has one joint type for all bars of a kind of beam.
constexpr std::pair<QStringView, QStringView> kInheritedJointTypes[] = {
    {u"FrameBeamJointType", u"FrameBeamBottomJointType"},
    {u"FrameBeamJointType", u"FrameBeamSideJointType"},
    {u"NFrameBeamJointType", u"NFrameBeamBottomJointType"},
    {u"NFrameBeamJointType", u"NFrameBeamSideJointType"},
    {u"BaseJointType", u"BaseBeamJointType"},
    {u"BaseJointType", u"BaseBeamBottomJointType"},
    {u"BaseJointType", u"BaseBeamSideJointType"},
};

// Blanks with an empty text rather than a null.
void emptyProperty(const vtx::CDatabase* database, QStringView field)
{
    for (const HXVDBRecord record : recordsOf(database, {u"Element", u"ElementDrawObj"}))
        record.setString(field, "");
}

void convertJointTypes(HXVDBRecord setting)
{
    // Must run while the source fields still hold the civil values. One civil value may feed
    // several fields, as BaseJointType feeds three.
    for (const auto& [from, to] : kInheritedJointTypes)
        setting.setInt(to, setting.getInt(from, -1));

    // Read once, so a converted value is not mapped again: 7 becomes 5, 9 becomes 3, while 3, 5
    // and anything unlisted stay.
    const int columnJoint = setting.getInt(u"ColumnJointType", -1);
    if (QList{1, 2, 6, 9}.contains(columnJoint))
        setting.setInt(u"ColumnJointType", 3);
    else if (QList{4, 7, 8}.contains(columnJoint))
        setting.setInt(u"ColumnJointType", 5);
}

/// Level 4 gets the settings of level 3, and the levels above it make room in the numbering.
void insertBarLevel(vtx::CDBTable& settings)
{
    const HXVDBRecords originals = settings.Query("BarLevel == 3");
    // Finds the highest number in use at level 3. If that is 6 and level 3 has two records, their
    // copies get 7 and 8, and the records of level 5 go on from 9.
    qint64 number = -1;
    for (const HXVDBRecord original : originals)
        number = std::max(number, original.getInt64(u"JointSettingID", -1));

    for (const HXVDBRecord original : originals) {
        const HXVDBRecord copy = settings.NewRecord();
        for (int i = 0; i < settings.FieldCount(); ++i) {
            // Automatic numbers are left for the database to assign; copying them would repeat the
            // original's.
            if (!settings.GetField(i)->IsAutoNumber())
                copy.setValue(i, original.data(i));
        }
        // These two have to follow the loop, which has just written the values of level 3 into
        // them.
        copy.setInt(u"BarLevel", 4);
        copy.setInt64(u"JointSettingID", ++number);
        copy.add();
    }
    // Level 5 goes before level 6, so the numbers keep rising with the level.
    for (const char* filter : {"BarLevel == 5", "BarLevel == 6"}) {
        for (const HXVDBRecord setting : settings.Query(filter))
            setting.setInt64(u"JointSettingID", ++number);
    }
}

} // namespace

void TDRTransTo16GExecutor::execute()
{
    if (const HXVDBRecord settings = firstRecordOf(m_pTargetDB, u"RBQProjSetting")) {
        // The field has to exist before it can be set; ProjectRules::is16GProject reads it back
        // from the first record.
        settings.table()->AddField("CalcRuleID", vtx::FieldType::Int64);
        settings.setInt(u"CalcRuleID", ProjectRules::k16G);
    }
    findRecord(m_pTargetDB, u"ProjSetting", u"FieldName", "FlatRule")
        .setString(u"FieldValue", "16系平法规则");
}

void TDRResumeCalcSettingExecutor::execute()
{
    eraseWhere(m_pTargetDB, u"CalcParamSetting",
               [](HXVDBRecord param) { return param.getInt64(u"CalcParamID", -1) != kKeptCalcParam; });
    // Done for elements as well, though one project-wide parameter is kept.
    emptyProperty(m_pTargetDB, u"CalcParamSetting");
}

void TDRResumeNodeSettingExecutor::execute()
{
    clearTables(m_pTargetDB, {u"NodeSetting"});
    emptyProperty(m_pTargetDB, u"NodeSetting");
}

void TDRResumeHookSettingExecutor::execute()
{
    vtx::CDBTable* settings = m_pTargetDB->GetTable(u"HookSetting");
    if (!settings)
        return;
    // Cleared first, so the table ends up with exactly the four default rows, ids 0 to 3.
    settings->ClearRecord();
    for (const Hook& hook : kDefaultHooks) {
        const HXVDBRecord setting = settings->NewRecord();
        setting.setInt64(u"HookID", hook.id);
        setting.setString(u"HookName", hook.name);
        setting.setDouble(u"Seismic", hook.seismic);
        setting.setDouble(u"Aseismic", hook.aseismic);
        setting.add();
    }
}

void TDRResumeJointSettingExecutor::execute()
{
    if (vtx::CDBTable* settings = m_pTargetDB->GetTable(u"JointSetting")) {
        // Conversion comes before the new level is inserted, so that the copies for level 4 take
        // over joint types already converted.
        for (const HXVDBRecord setting : settings->GetAllRecords())
            convertJointTypes(setting);
        insertBarLevel(*settings);
    }
    // Runs even if there is no settings table, since elements can carry values without one.
    emptyProperty(m_pTargetDB, u"JointSetting");
}

void TDRHookAseismicSettingByElementExecutor::execute()
{
    firstRecordOf(m_pTargetDB, u"RBQProjSetting").setBool(u"HookAseismicSettingByElement", true);
}

void TDRResumeDiamSettingExecutor::execute()
{
    // Only the table is emptied; no field on the elements is touched.
    clearTables(m_pTargetDB, {u"DiamSetting"});
}

void TDRResumeAnchorJointExecutor::execute()
{
    // The reverse case: only the elements and drawn objects carry this setting here.
    emptyProperty(m_pTargetDB, u"AnchorJoint");
}

void TDRClearProjStateExecutor::execute()
{
    clearTables(m_pTargetDB, {u"ProjState"});
}
