#pragma once

#include "LocatingTypes.h"
#include "TDRColumnSetHoopBarCountBaseModel.h"
#include "column/panel/TDRColumnClassifyListDelegate.h"
#include "column/panel/TDRColumnClassifyListModel.h"
#include "column/panel/TDRColumnClassifyOrderNames.h"
#include "column/panel/TDRColumnDragListModel.h"

#include <QWidget>

#include <array>
#include <unordered_map>

class IWNZUIService;
class QMenu;
class TDRColumnCalcClassficationWidget;
class TDRSetLocationHoopBarCountContainer;

namespace Ui {
class TDRColumnSetLocationHoopBarCountWidget;
}

/// The page on which the user narrows the picked columns down by locating type, foundation thickness and hoop
/// classification, and sets how many hoops lie inside and above their locating zone. Each edit is saved at
/// once, as one step of the undo history.
class TDRColumnSetLocationHoopBarCountWidget : public QWidget
{
    Q_OBJECT

public:
    /// The service must have the product's project data.
    TDRColumnSetLocationHoopBarCountWidget(IHXVService* service, IWNZUIService* uiService, QWidget* parent);
    ~TDRColumnSetLocationHoopBarCountWidget() override;

    void setColumns(const QList<IHXVElementDrawObj*>& columns);
    /// Moves those of the columns that are in any of the shown folders into the one that asked for them.
    void addColumns(std::vector<IHXVElementDrawObj*> columns);

public slots:
    /// Brings the pictures of the tiles up to date.
    void onEdoStateChanged();
    void refreshUIAfterUndoRedo();

signals:
    /// Asks for a pick whose result goes to addColumns().
    void addColumn(bool bIsAddColumn);

private:
    using Columns = QList<IHXVElementDrawObj*>;

    void setUpClassifyPanel();
    void setUpCardLists();
    void setUpTable();

    void onAddColumn();
    void onColumnTypeItemChanged();
    void setThicknessListVisible(bool visible);
    void onThicknessSelectChanged();
    void showClassification(TDRClassifyGroupData* group, QStringList* order);
    void letGoOfClassification();
    void restorePlace(int thicknessRow, int folder, const Columns& selected);

    void loadHoopBarCounts();
    std::vector<TDRLocationHoopBarCountRecord> loadRecords(const IHXVElementDrawObj* column);
    void showCountsOf(const Columns& columns);
    void onClassificationSelected(TDRClassifyGroupData* pData);
    void onCloumnSelectedNotify();
    void onUseClicked();
    void saveHoopBarCounts(const Columns& columns);

    void setUseBtnEnable();
    static void showContext(QMenu& oMenu);
    Columns selectedColumns() const;
    TDRColumnCalcClassficationWidget* folders() const;

    const std::unique_ptr<Ui::TDRColumnSetLocationHoopBarCountWidget> ui;
    IHXVService* m_pService;
    TDRSetLocationHoopBarCountContainer* m_pLocationContainer;

    QList<qint64> m_columnIds;
    /// By column id. The table edits them in place.
    std::unordered_map<qint64, std::vector<TDRLocationHoopBarCountRecord>> m_records;
    CardGroups m_columnTypes;
    CardGroups m_thicknessGroups;
    /// The user's order of the folders, for each type and each of its thickness groups.
    std::array<TDRColumnClassifyOrderNames, LocatingType::None> m_orderNames;
    TDRColumnClassifyOrderNames* m_pCurOrderNames = nullptr;
    std::unique_ptr<TDRCalcClassification> m_pClassification;

    TDRColumnClassifyListDelegate m_cardDelegate;
    TDRColumnClassifyListModel m_columnTypeModel;
    TDRColumnClassifyListModel m_thicknessModel;
    TDRColumnDragListModel m_columnModel;
    TDRColumnSetHoopBarCountBaseModel m_hoopModel;
};
