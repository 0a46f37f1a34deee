/*
 * Compares the supports and in-situ annotations of beams with one name, and lets the user copy one
 * beam's state to the others. The base class does the picking, grouping and brushing, and this
 * class gives it the splitter, the copy function and the wording. The constructor builds the form
 * before setUpCheck(), which needs its widgets.
 */
#include "TDRBeamCheckQueryFrm.h"

#include "column/panel/TDRMultiLevelGroupListDelegate.h"
#include "ui_TDRBeamCheckQueryFrm.h"

#include <QMenu>

namespace {

using Self = TDRBeamCheckQueryFrm;

constexpr QSize kPreferredSize(660, 550);
constexpr QSize kMinimumSize(450, 420);

/// The brush has these too.
UndoTexts applyTexts()
{
    return {"撤消 <梁原位校核> [应用同名称梁] 的操作", "恢复 <梁原位校核> [应用同名称梁] 的操作"};
}

} // namespace

TDRBeamCheckQueryFrm::TDRBeamCheckQueryFrm(IHXVService* service, QWidget* parent)
    : TDRBeamCheckFrmBase(
        service, parent,
        {u"Checked",
         GroupOrder::ByNameThenSpans,
         TDRBeamCheckOperation::copyBeamState,
         {"撤消 <梁原位校核> [更换梁方向] 的操作", "恢复 <梁原位校核> [更换梁方向] 的操作"}},
        {"梁分类格式刷", "正在将分类刷到其他梁……", "格式刷结果", "格式刷成功%1条梁",
         "格式刷成功%1条梁！未成功的梁请检查原位标注梁跨！", applyTexts()})
    , ui(std::make_unique<Ui::TDRBeamCheckQueryFrm>())
{
    ui->setupUi(this);
    setUpFrame(kPreferredSize, kMinimumSize, RefitsOnResize | FollowsPrimaryScreen | HoldsHostPanels);
    setWindowTitle("同名梁原位标注校核");
    setUpCheck(
        ui->m_pClassifyWidget, new TDRMultiLevelGroupListDelegate(this),
        {ui->pickUpBtn, ui->brushBtn, ui->hintLabel, ui->forceCheckBtn, ui->cancelCheckBtn, ui->refreshBtn});
    connect(ui->m_pClassifyWidget->classifyView(), &QListView::clicked, this, &Self::clearStatePictures);
}

TDRBeamCheckQueryFrm::~TDRBeamCheckQueryFrm()
{
    // The panel outlasts the groups.
    ui->m_pClassifyWidget->setGroups(nullptr, -1);
}

void TDRBeamCheckQueryFrm::onPickResult(const TDRBeams& beams)
{
    // Once the window is open, the finding is only a warning.
    TDRBeamModelCommon::beamCheckEmptySpan(beams);
    // Shown before loading, because loadEdos() returns at once for an empty pick and the window
    // would otherwise stay hidden.
    show();
    loadEdos(beams);
}

Self::Splitter TDRBeamCheckQueryFrm::makeSplitter() const
{
    return [](const TDRBeams& beams) {
        BeamClasses classes = TDRBeamCheckOperation::splitBeams(beams);
        // Sorted before the base class numbers the classes, so the numbers on the tiles follow
        // this order.
        sortSplitClasses(classes);
        return classes;
    };
}

void TDRBeamCheckQueryFrm::extendMenu(QMenu& menu)
{
    menu.addAction("应用到其他同名梁", this, &Self::onApplyToOtherBeam);
    menu.addAction("切换梁方向", this, &Self::onChangeBeamDirection);
}

void TDRBeamCheckQueryFrm::setGroupChecked(bool checked, const UndoTexts& texts)
{
    // Tested here as well as in the base class, so that nothing is regrouped when no group is
    // current.
    if (!ui->m_pClassifyWidget->currentGroup())
        return;
    TDRBeamCheckFrmBase::setGroupChecked(checked, texts);
    // The base method has closed its edit and its undo entry by now, so the regrouping reads the
    // new marks and is not part of the step.
    refreshEdos();
}

void TDRBeamCheckQueryFrm::onApplyToOtherBeam()
{
    const Tiles selected = selectedTiles();
    // The menu entry is offered for whatever is selected, so the number of sources is checked
    // here.
    if (selected.size() != 1)
        return HXVMessageBox::information(this, "应用同名称梁",
                                          selected.empty() ? "请选择一个源梁！" : "只能选择一个源梁！");
    IHXVElementDrawObj* source = findBeam(selected.front()->edoId());
    if (!source)
        return;

    const CopyTexts texts{"梁分类应用到其他同名梁",
                          "正在应用到其他同名梁……",
                          "应用结果",
                          "应用成功%1条梁！",
                          "应用成功%1条梁！未成功的梁请检查原位标注梁跨！",
                          applyTexts()};
    const UndoEntry undo(texts.undo);
    const ModelEdit edit(service()->model());
    // The current group includes the source's own tile, which copyToTiles() passes over.
    copyToTiles(source, currentTiles(), texts, true);
}
