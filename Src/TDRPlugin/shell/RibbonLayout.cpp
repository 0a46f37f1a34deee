/*
 * Holds the ribbon's contents as plain tables, which TDRBusinessFrameExtension walks to build the
 * pages. A group is addressed by its name, both when items are put into it and when another group
 * refers to it, so the two spellings must agree before translation. Modelling, export and settings
 * groups come first, then those of the calculation page. The last table ties calculation groups to
 * element types and has to be kept in step with the groups themselves.
 */
#include "RibbonLayout.h"

#include "host/ZNModel.h"

namespace RibbonLayout {
namespace {

constexpr Item large(const char* actionId)
{
    return {Item::Button, actionId, IWNZRibbonBuilder::Large};
}

constexpr Item small(const char* actionId)
{
    return {Item::Button, actionId, IWNZRibbonBuilder::Small};
}

// A button with the text-only flag set. The style is a parameter because one button below is
// Compact rather than Small.
constexpr Item textOnly(const char* actionId, IWNZRibbonBuilder::ButtonStyle style = IWNZRibbonBuilder::Small)
{
    return {Item::Button, actionId, style, true};
}

// These four items are each used in more than one group. Every use is a copy that becomes a button
// of its own with the same action id.
constexpr Item kExportDiagram = small("TDR_EditExportArrangeDiagramAc");
constexpr Item kBeamToCad = small("TDR_EditBeamCADTransAc");
constexpr Item kCheckAnnotations = small("TDR_BeamSameNameYWBZCheckAc");
constexpr Item kCheckResults = small("TDR_BeamSameNameCalcResultCheckAc");

} // namespace

// clang-format off

const std::vector<const char*> kModellingPages = {"楼层及轴网", "柱墙", "梁", "板", "门窗洞", "基础梁及筏板", "桩承台及独基"};

// Has no reference because buildRibbon inserts it at position 0 instead of placing it after
// another group.
const Group kSelectGroup = {"选择", "", {large("CVK_SelAc")}};
const Group kCopyGroup = {"通用操作", "", {small("CVK_CopyEdoToOtherFloorAc"), small("CVK_CopyEdoFromOtherFloorAc")}};

const std::vector<Group> kExportGroups = {
    {"导出", "", {large("TDR_ExportToHalvarcAc")}},
    {"校核", "", {large("TDR4NVA_CVKCAD_CheckEdo")}},
};

// Follows the group of kCopyGroup, so it can be added only after the modelling pages have received
// that one.
const Group kFloorGroup = {"识别楼层", "通用操作", {large("CVK_FloorSettingAc")}};

// Only the name and the items are used: buildRibbon puts the items straight into the group of this
// name and does not add the group.
const Group kSettingsGroup = {"钢筋设置", "", {
    large("TDR_BendAdjustAc"), large("TDR_ModulusSettingAc"), large("TDR_JointSettingAc")}};

// Placed in the group of kGeneralGroup ahead of its own items, and only when the run type is
// UnderBimHost.
const Items kBimHostItems = {large("TDR4SRV_ExportToHalvarcAc")};

const Group kGeneralGroup = {"通用", "", {
    large("CVK_GatherCalcAc"), {Item::Reports}, large("RBQ_Bar3DAc"), large("TDR_PBTViewAc")}};

// Groups are added in this order, and a reference that is not empty names a group that comes
// earlier on the page: 实验室 follows 通用 from kGeneralGroup, and 钢筋 follows 实验室. Keep that when
// moving entries. Names must stay unique on the page, hence 梁输出 and 板输出 beside 输出. Several groups
// follow 钢筋, as they belong to different element types. 插筋 has no items, but 插筋锚固 refers to it, so
// it cannot simply be dropped.
const std::vector<Group> kCalculateGroups = {
    {"实验室", "通用", {
        small("TDR_EditExportBarLine3DToKWRTAc"), small("TDR_EditImportBarLine3dFromKWRTAc"),
        small("TDR_EditExportDataAc")}},
    {"钢筋", "实验室", {small("TDR_EditRecalcBarAc"), small("TDR_BarsFrameAc")}},

    {"输出", "钢筋", {small("TDR_EditExportCuttingTableAc"), small("TDR_EditCADTransAc"), kExportDiagram}},
    {"自动", "输出", {
        small("TDR_EditColumnAutoMarkAc"), small("TDR_EditColumnCancelMarkAc"), small("TDR_EditColumnResetMarkAc")}},
    {"手动", "自动", {
        large("TDR_EditAutoConnectAc"), {Item::ConnectRange}, {Item::Separator},
        large("TDR_ColumnConnectedTypeQueryAc"), {Item::Separator},
        small("TDR_EditCurFloorTopbarBend"), small("TDR_EditCurFloorDowelBar"), small("TDR_EditManualConnectAc"),
        textOnly("TDR_EditForceConnectAc"), textOnly("TDR_EditCurFloorForceDowelBar"),
        textOnly("TDR_EditCurFloorForceTopbarBend")}},
    {"取消", "手动", {
        small("TDR_EditCancelCurFloorTopbarBend"), small("TDR_EditCancelCurFloorDowelBar"),
        small("TDR_EditStraightBarConnectRemovetAc")}},
    {"插筋", "取消", {}},
    {"插筋锚固", "插筋", {small("TDR_EditDowelBarAnchorAc"), small("TDR_EditCancelDowelBarAnchorAc")}},
    {"高低桩", "插筋锚固", {
        small("TDR_EditUpFloorStraightBarPileChangeAc"), small("TDR_EditCurFloorStraightBarPileChangeAc"),
        small("TDR_EditCancelPileStateCopyMarkAc")}},
    {"综合查询", "高低桩", {large("TDR_EditPileClassifyQuery"), large("TDR_DiamChangeTypeQueryAc")}},
    {"计算", "综合查询", {
        large("TDR_ColumnClassifyCalculateAc"), small("TDR_ColumnSetHoopBarCountAc"),
        small("TDR_ColumnCalcHoopBarCountAc"), textOnly("TDR_ColumnCalcSelectedHoopBarAc", IWNZRibbonBuilder::Compact)}},
    {"其他", "", {
        small("TDR_EditColumnCurAndUpFloorVisibleAc"), small("TDR_EditColumnCurAndDownFloorVisibleAc"),
        small("TDR_EditColumnCurFloorVisibleAc"), small("TDR_EditColumnNumberAc"),
        small("TDR_EditColumnNumberCopyAc"), small("TDR_EditColumnCheckCurFloor")}},

    {"校核", "钢筋", {kCheckAnnotations, kCheckResults, {Item::CurrentFloorBeams}}},
    {"梁输出", "校核", {kExportDiagram, kBeamToCad}},
    {"梁其他", "梁输出", {small("TDR_EditBeamNumberAc")}},
    {"基础梁校核", "钢筋", {kCheckAnnotations, kCheckResults, {Item::CurrentFloorFoundationBeams}}},
    {"基础梁输出", "基础梁校核", {kExportDiagram, kBeamToCad}},
    {"基础梁其他", "基础梁输出", {small("TDR_EditFDBeamNumberAc")}},

    {"负筋输出", "钢筋", {kExportDiagram}},
    {"负筋其他", "负筋输出", {small("TDR_EDITNegReinforcementNumberAc")}},
    {"筏板负筋输出", "钢筋", {kExportDiagram}},
    {"筏板负筋其他", "钢筋", {small("TDR_EditRaftFDNegReinfNumberAc")}},
    {"板输出", "钢筋", {kExportDiagram}},
    {"板其他", "板输出", {small("TDR_EditSlabNumberAc")}},
    {"受力筋输出", "钢筋", {kExportDiagram}},
    {"板洞输出", "钢筋", {kExportDiagram}},
    {"楼层板带输出", "钢筋", {kExportDiagram}},
    {"筏板基础输出", "钢筋", {kExportDiagram}},
    {"筏板主筋输出", "钢筋", {kExportDiagram}},
    {"集水坑输出", "钢筋", {kExportDiagram}},
    {"剪力墙输出", "钢筋", {kExportDiagram}},
    {"墙其他", "剪力墙输出", {small("TDR_EditWallNumberAc")}},
    {"墙洞输出", "钢筋", {kExportDiagram}},
};

// buildCalculatePage registers each name under its element type. For Slab these are 板输出 and 板其他,
// while 钢筋 is not named and so is not tied to a type. A new group in kCalculateGroups meant for
// one type needs an entry here too, spelled the same way, or it will show for all of them.
const std::vector<GroupsOfType> kGroupsByElementType = {
    {TElementType::Column,
        {"手动", "取消", "封顶", "插筋", "插筋锚固", "高低桩", "综合查询", "计算", "其他", "输出", "自动"}},
    {TElementType::Beam,                 {"梁其他", "梁输出", "校核"}},
    {TElementType::FoundationBeam,       {"基础梁其他", "基础梁输出", "基础梁校核"}},
    {TElementType::NegReinforcement,     {"负筋输出", "负筋其他"}},
    {TElementType::RaftNegReinforcement, {"筏板负筋输出", "筏板负筋其他"}},
    {TElementType::Slab,                 {"板输出", "板其他"}},
    {TElementType::SlabForceBar,         {"受力筋输出"}},
    {TElementType::SlabHole,             {"板洞输出"}},
    {TElementType::FloorSlabBand,        {"楼层板带输出"}},
    {TElementType::RaftFoundation,       {"筏板基础输出"}},
    {TElementType::RaftMainBar,          {"筏板主筋输出"}},
    {TElementType::SumpPit,              {"集水坑输出"}},
    {TElementType::ShearWall,            {"剪力墙输出", "墙其他"}},
    {TElementType::WallHole,             {"墙洞输出"}},
};

// clang-format on

} // namespace RibbonLayout
