/*
 * Turns the lists of an existing form into a classification panel and puts the bar diagram beside
 * them. init() has to come first, as it stores the form that initDiagramWidget() builds on.
 */
#include "TDRClassifyCollapseWidgetFuncHelper.h"

#include "column/panel/Tiles.h"
#include "host/TDRBeamBarArrangeDiagram.h"
#include "ui_TDRBeamCheckCalcResultFrm.h"

namespace {

constexpr QSize kCardSize(277, 45);

} // namespace

TDRClassifyCollapseWidgetFuncHelper::TDRClassifyCollapseWidgetFuncHelper()
    : ClassifyController(Subject::Beams)
{
}

void TDRClassifyCollapseWidgetFuncHelper::init(QWidget* dialog, Ui::TDRBeamCheckCalcResultFrm* form)
{
    ui = form;
    // Taken out of the layout first, since the collapsible frame takes the widget over.
    ui->horizontalLayout->removeWidget(ui->widget_item);
    ui->m_pCollapsedItemsView->setContentWidget(ui->widget_item, "图\n元\n分\n类");
    attach({ui->m_pClassifyTitle, ui->m_pClassifyView, ui->m_pItemsView, dialog}, kCardSize);
    // A Qt view has no selection model until it has a model, so this has to follow attach().
    connect(ui->m_pClassifyView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) { onItemChanged(index); });
}

void TDRClassifyCollapseWidgetFuncHelper::initDiagramWidget(QWidget* dialog)
{
    m_pDiagramWidget = new TDRBeamBarArrangeDiagramWidget(m_pService, dialog);
    m_pDiagramWidget->buildRibbonBar();
    auto* layout = new QHBoxLayout(ui->widget);
    layout->setContentsMargins({});
    layout->addWidget(m_pDiagramWidget);
}

bool TDRClassifyCollapseWidgetFuncHelper::hasLockEdo(const std::set<qint64>& edoIds) const
{
    // Ids that are no longer in the model count as unlocked.
    return std::any_of(edoIds.begin(), edoIds.end(), [this](qint64 id) {
        const IHXVElementDrawObj* edo = m_pService->model()->drawObjManager()->findById(id);
        return edo && edo->isLocked();
    });
}

void TDRClassifyCollapseWidgetFuncHelper::afterLockChanged()
{
    std::set<qint64> edoIds;
    for (const QModelIndex& index : selectedIndexes())
        edoIds.insert(index.data(EdoIdRole).toLongLong());
    // One locked object in the selection is enough to block editing. With nothing selected,
    // editing stays enabled.
    m_pDiagramWidget->setEditEnable(!hasLockEdo(edoIds));
    m_pDiagramWidget->CancelAllCommands();
}
