#pragma once

#include "column/panel/KeptFillColors.h"
#include "column/panel/TDRColumnDragListModel.h"
#include "common/PickLink.h"
#include "host/TDRBarArrangeDiagram.h"
#include "host/TDRCalculator.h"
#include "host/TDRModel.h"

class QListWidgetItem;
class QMenu;
class TDRColumnCalcClassficationWidget;
class TDRColumnEditClassifyWidget;

namespace Ui {
class TDRColumnClassifyCalculateWidget;
}

/// From left to right: the picked columns grouped by storey, the folders and tiles of the chosen group, and
/// the diagram of what is chosen there, which also starts the calculation.
class TDRColumnClassifyCalculateWidget final : public QWidget, public IHXVRelaDataListener
{
    Q_OBJECT

public:
    /// The parent is the window, which is hidden during a pick.
    TDRColumnClassifyCalculateWidget(IHXVService* service, ITDRProject* project, QWidget* parent);
    ~TDRColumnClassifyCalculateWidget() override;

    /// Writes which of the two side panels are collapsed to "ColumnCalc.ini".
    void savePanelState() const;

    using IHXVRelaDataListener::onNotify;
    void onNotify(int event, IHXVElementDrawObj* edo, void* payload, bool replaying) override;
    void onCalculate() override;

public slots:
    void onPickUpColumn();

private:
    using Ids = std::set<qint64>;

    void setUpClassifyPanel();
    void setUpDiagram();
    void loadPanelState();

    // Picking
    void onColumnsPicked(std::vector<IHXVElementDrawObj*>& columns);
    void loadColumns(const std::vector<IHXVElementDrawObj*>& columns);
    void onSelectClassifyColumn();
    void addToCurrentFolder(std::vector<IHXVElementDrawObj*> columns);

    // The floor-height groups
    void buildStructFloorHeightGroups(const QList<IHXVElementDrawObj*>& columns);
    void initStructFloorHeightList();
    void addStructFloorHeightItem(const QString& key, TDRColumnStructFloorHeight* record);
    void onStructFloorHeightItemClicked(QListWidgetItem* item);
    void showStructFloorHeight();
    void removeUnclassifiedColumns();
    QList<IHXVElementDrawObj*> collectClassifiedColumns() const;

    // The folders and their tiles
    void letGoOfClassification();
    void classify(TDRCalcClassification& classification, const TDRColumnStructFloorHeight& record) const;
    void refillCurrentClassification();
    void onClassificationSelected(TDRClassifyGroupData* pData);
    void onCloumnSelectedNotify();
    void onUpdateColumnItems();
    void afterClassficationDeleted();
    void onEdoStateChanged();
    void showContext(QMenu& oMenu);
    void onLockChanged();
    void refreshUIAfterUndoRedo();
    void showFolderAfterUndoRedo(const TDRColumnArrangeInfo& info);

    // The diagram
    void showDiagramForGroup(const TDRClassifyGroupData* group);
    void showInDiagram(const TDRColumnStructFloorHeight& record, const Ids& ids);
    void showEmptyDiagram();
    TDRColumnArrangeInfo makeArrangeInfo(const TDRColumnStructFloorHeight& record, const Ids& ids) const;
    bool hasLockedColumn(const Ids& ids) const;

    // The calculation
    void onCalculateClick();
    void calcSelectedEDO();

    /// Null when the column has left the model.
    IHXVElementDrawObj* findColumn(qint64 id) const;
    QList<IHXVElementDrawObj*> findColumns(const Ids& ids) const;
    TDRColumnCalcClassficationWidget* folders() const;
    void clearHostSelection();

    const std::unique_ptr<Ui::TDRColumnClassifyCalculateWidget> ui;
    IHXVService* const m_pService;
    TDRColumnEditClassifyWidget* m_pEditClassifyWidget = nullptr;
    TDRColumnBarArrangeDiagramWidget* m_pDiagramWidget = nullptr;
    TDRColumnDragListModel m_columnModel;

    // By the key of the group.
    TDRFloorHeightMap m_floorHeightMap;
    std::map<QString, TDRCalcClassification> m_classificationMap;
    // Of the chosen group; both null without one.
    std::shared_ptr<TDRColumnStructFloorHeight> m_curFloorHeight;
    TDRCalcClassification* m_pCurClassification = nullptr;

    TDRColumnClassifyCalculate m_calculator;
    PickLink m_pickLink;
    /// The next pick adds columns to the current folder instead of replacing the loaded ones.
    bool m_bAddToClassification = false;
    bool m_bLockChanged = false;
    /// As they were when the window first loaded each column.
    KeptFillColors m_fillColors;
};
