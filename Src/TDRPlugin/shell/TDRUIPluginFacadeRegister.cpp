/*
 * Builds the derived data of a project after an import, and collects report data when an upgrade
 * step has asked for them. upgraderExtraData does the import work first and then looks at the
 * static flag of the report executor. Both kinds of work change the model inside a ModelEdit and
 * save the project once that has ended. Silent mode suppresses the progress and the report window,
 * but none of the work.
 */
#include "TDRUIPluginFacadeRegister.h"

#include "TDRPluginUtils.h"
#include "common/Guards.h"
#include "host/CVKDerivedData.h"
#include "host/TDRBars.h"
#include "host/TDROpenCVKReportForm.h"
#include "upgrade/steps/project/TDRReportMarkUpdateExecutor.h"

#include <map>

namespace {

/// One straight bar for each point of the section. A column without section data is passed over.
void buildStraightBars(IHXVElementDrawObj* column)
{
    CVKSBEAppService editor;
    // Must come before the section is read, so that its points reflect the synchronised data.
    editor.syncSectionBarData(column->element());
    const std::unique_ptr<CVKSBESectionBarEO> section = editor.getSectionBarEO();
    if (!section)
        return;

    // A working copy of the points: each one that gets matched to an existing bar is struck off,
    // and what remains needs a new bar.
    std::vector<RBQSBEPointBarEO> freePoints = section->getPointBars();
    for (const ITDRColumnStraightBar* bar :
         TDRColumnStraightBarManager::instance()->findByOwnerId(column->id())) {
        const auto point =
            std::find_if(freePoints.begin(), freePoints.end(), [bar](const RBQSBEPointBarEO& candidate) {
                return candidate.getSBEID() == bar->sectionPointId();
            });
        // A bar is removed if its point is gone or already taken. With points 1, 2, 3 and bars on
        // 2, 2 and 5, the first bar keeps point 2, the other two are removed, and new bars are
        // made for 1 and 3.
        if (point == freePoints.end())
            bar->remove();
        else
            freePoints.erase(point);
    }
    for (const RBQSBEPointBarEO& point : freePoints)
        TDRColumnStraightBarCommon::createColumnStraightBar(column, point);

    // Both recalculations wait until the set of bars is final.
    TDRColumnCommon::reCalcColumnStraightBarPileState(column, *section);
    TDRColumnCommon::reCalcColumnStraightBarPostionNo(column, *section);
}

} // namespace

void TDRUIPluginFacadeRegister::upgraderExtraData(bool afterOpenCVK)
{
    if (afterOpenCVK)
        doAfterOpenCVK();
    if (TDRReportMarkUpdateExecutor::needCollectReportData()) {
        collectReportData();
        // Lowered after the work, so that a later call does not collect again.
        TDRReportMarkUpdateExecutor::resetNeedCollectReportData();
    }
}

void TDRUIPluginFacadeRegister::doAfterOpenCVK()
{
    {
        const ModelEdit edit(m_pService->model());
        buildColumnStraightBar();
        calculateColumnBeamHeightAndFoundationThickness();
        TDRPluginUtils::buildBeamSpans(m_pService, m_bSilent);
        // buildBeamSpans leaves its progress open. This also runs when there were no beams and
        // none was shown.
        if (!m_bSilent)
            HideProgress();
        recalcNegReinfCurveOffset();
    }
    saveProject();

    TDROpenCVKReportForm* report = TDROpenCVKReportForm::getInstance(m_pService);
    if (!report->isEmpty() && !m_bSilent)
        report->show();
}

void TDRUIPluginFacadeRegister::buildColumnStraightBar()
{
    forEachObject(TElementType::Column, tr("正在生成柱纵筋数据 ..."), buildStraightBars);
}

void TDRUIPluginFacadeRegister::calculateColumnBeamHeightAndFoundationThickness()
{
    forEachObject(TElementType::Column, tr("正在计算柱的梁高和基础厚度 ..."), [](IHXVElementDrawObj* column) {
        TDRColumnAutoCalcBeamHeight(column).updateBeamHeight();
        TDRColumnAutoCalcFoundationThickness(column).updateFoundationThickness();
    });
}

void TDRUIPluginFacadeRegister::recalcNegReinfCurveOffset()
{
    forEachObject(TElementType::NegReinforcement, tr("正在重新计算负筋长度位置 ..."),
                  [this](IHXVElementDrawObj* bars) {
                      TDRBoardLadenBarInfo::recalcNegReinfCurveOffset(m_pService->model(), bars);
                  });
}

void TDRUIPluginFacadeRegister::collectReportData()
{
    std::map<qint64, std::vector<qint64>> idsByFloor;
    for (const IHXVElement* element :
         m_pService->model()->elementManager()->query(kAnyFloor, kAnyElementType)) {
        // The entry is made before the floor is tested. Elements on floors 3, 3 and -1 give two
        // ids under 3 and an empty list under -1, which still counts as a step of the progress.
        std::vector<qint64>& ids = idsByFloor[element->floorId()];
        if (element->floorId() != -1)
            ids.push_back(element->id());
    }
    if (idsByFloor.empty())
        return;

    {
        const HostProgress progress(int(idsByFloor.size()), tr("正在汇总老工程报表数据 ..."), !m_bSilent);
        // Locals are destroyed in reverse order, so the edit goes before the progress does, and
        // both before the save.
        const ModelEdit edit(m_pService->model());
        int done = 0;
        for (const auto& floor : idsByFloor) {
            TDRCollectDataUpdateExecutor(m_pService, GetTDRProjectExtra(m_pService), floor.second).update();
            progress.update(++done);
        }
    }
    saveProject();
}

void TDRUIPluginFacadeRegister::forEachObject(int elementType, const QString& text,
                                              const std::function<void(IHXVElementDrawObj*)>& work)
{
    // The list is taken before the loop, so objects that the work creates are not visited.
    const QList<IHXVElementDrawObj*> objects =
        m_pService->model()->drawObjManager()->query(kAnyFloor, elementType);
    const HostProgress progress(objects.size(), text, !m_bSilent && !objects.isEmpty());
    int done = 0;
    for (IHXVElementDrawObj* object : objects) {
        work(object);
        progress.update(++done);
    }
}

/// The data are built only once, so they must not depend on the user's saving them.
void TDRUIPluginFacadeRegister::saveProject()
{
    m_pService->project()->setModified(true);
    // Without a main form there is no manager to save with, and the project just stays marked as
    // modified.
    if (HXVServiceMgr* manager = g_pHXVMainForm ? g_pHXVMainForm->serviceManager() : nullptr)
        manager->saveProject(m_pService, {});
}
