#include "TDRColumnEditClassifyWidget.h"

#include "TDRColumnDirButton.h"
#include "TDRInputDialog.h"
#include "common/HostUtils.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScrollArea>

using Folders = TDRColumnCalcClassficationWidget;

TDRColumnEditClassifyWidget::TDRColumnEditClassifyWidget(QWidget* parent, bool undo)
    : TDRColumnClassifyWidget(parent)
    , m_pCalcWidget(new Folders(nullptr, undo))
{
    classifyView()->hide();
    m_pCalcWidget->setObjectName("scrollAreaWidgetContents");

    auto* area = new QScrollArea(this);
    area->setWidget(m_pCalcWidget);
    area->setWidgetResizable(true);
    area->setFixedWidth(120);
    area->setAlignment(Qt::AlignCenter);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setStyleSheet("border:0px;background-color:white;");
    groupLayout()->addWidget(area);

    auto* addButton = new QPushButton("添加分类", this);
    addButton->setObjectName("m_pAddButton");
    addButton->setAutoDefault(false);
    groupLayout()->addWidget(addButton);
    setLayoutMargins(9, 0, 9);

    using Self = TDRColumnEditClassifyWidget;
    connect(addButton, &QPushButton::clicked, this, &Self::onAddCatalog);
    setClassificationSelectLinked(true);
    connect(m_pCalcWidget, &Folders::classificationIndexChanged, this,
            [this](int index) { m_nCurrentIndex = index; });
    connect(m_pCalcWidget, &Folders::childColumnAboutToChange, this, [this] {
        if (m_pItemsModel)
            m_pItemsModel->beginReset();
    });
    connect(m_pCalcWidget, &Folders::childColumnChanged, this, [this] {
        if (m_pItemsModel)
            m_pItemsModel->endReset();
    });
    connect(m_pCalcWidget, &Folders::clearColumnListViewSelect, this, &Self::onClearColumnListViewSelect);
    connect(m_pCalcWidget, &Folders::classificationAboutToBeDeleted, this, &Self::letGoOfGroup);
}

void TDRColumnEditClassifyWidget::setService(IHXVService* service)
{
    TDRColumnClassifyWidget::setService(service);
    m_pCalcWidget->setService(service);
}

TDRClassifyGroupData* TDRColumnEditClassifyWidget::currentGroup() const
{
    return m_pCalcWidget->classificationAt(m_nCurrentIndex);
}

int TDRColumnEditClassifyWidget::classificationCount() const
{
    const TDRCalcClassification* calc = m_pCalcWidget->calcClassification();
    return calc ? calc->size() : 0;
}

QList<TDRClassifyItemData*> TDRColumnEditClassifyWidget::selectedItems() const
{
    if (!currentGroup())
        return {};
    QMap<int, TDRClassifyItemData*> byRow;
    for (const QModelIndex& index : selectedIndexes())
        byRow.insert(index.row(), tileAt(index));
    return byRow.values();
}

void TDRColumnEditClassifyWidget::clearColumnSelection()
{
    if (QItemSelectionModel* selection = itemsView()->selectionModel())
        selection->clear();
}

void TDRColumnEditClassifyWidget::setClassificationSelectLinked(bool on)
{
    const auto signal = &Folders::classificationBtnClicked;
    const auto slot = &TDRColumnEditClassifyWidget::onClassificationSelected;
    if (on)
        connect(m_pCalcWidget, signal, this, slot, Qt::UniqueConnection);
    else
        disconnect(m_pCalcWidget, signal, this, slot);
}

void TDRColumnEditClassifyWidget::setLayoutMargins(int left, int top, int right)
{
    layout()->setContentsMargins(left, top, right, top);
}

void TDRColumnEditClassifyWidget::onClassificationSelected(TDRClassifyGroupData* pData)
{
    clearHostSelection();
    m_pItemsModel->setGroup(pData);
    if (m_selectFunc)
        m_selectFunc(pData);
    restoreSortOrder();
}

void TDRColumnEditClassifyWidget::onAddCatalog()
{
    if (classificationCount() == 0)
        return;
    // The name would have to be asked for.
    if (refusedInSilentMode("静默模式下不能添加分类"))
        return;
    TDRInputDialog dialog;
    dialog.setNames(takenClassificationNames(*m_pCalcWidget->calcClassification()));
    dialog.setLabelText("请输入分类名:");
    if (dialog.exec() != QDialog::Accepted)
        return;

    TDRCalcClassification* calc = m_pCalcWidget->calcClassification();
    calc->addCalcClassification(dialog.text().trimmed());
    calc->syncClassificationIndexToTemp();
    m_pCalcWidget->setCalcClassification(calc);
    emit addCatalog();
}

void TDRColumnEditClassifyWidget::onClearColumnListViewSelect()
{
    // The reset around a drop has unselected the tiles without a signal, so the owner has yet to hear of it.
    clearColumnSelection();
    selectionChanged({}, {});
}

void TDRColumnEditClassifyWidget::letGoOfGroup()
{
    // No folder stays selected, and those after the deleted one change their indexes.
    m_pItemsModel->setGroup(nullptr);
    resetCurrentIndex();
    clearHostSelection();
}
