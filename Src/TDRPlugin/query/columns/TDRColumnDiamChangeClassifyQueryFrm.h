#pragma once

#include "TDRColumnQueryFrmBase.h"
#include "host/TDRColumnOperations.h"
#include "query/RememberedIds.h"

namespace Ui {
class TDRColumnDiamChangeClassifyQueryFrm;
}

/// Groups straight bars by how their diameter changes from floor to floor, and lets the user decide which
/// diameter they take, whether they end here, and how they are joined.
class TDRColumnDiamChangeClassifyQueryFrm final : public TDRColumnQueryFrmBase
{
    Q_OBJECT

public:
    TDRColumnDiamChangeClassifyQueryFrm(IHXVService* service, QWidget* parent);
    ~TDRColumnDiamChangeClassifyQueryFrm() override;

    using TDRColumnQueryFrmBase::onNotify;
    void onNotify(int event, IHXVProperties* properties, void* payload, bool replaying) override;
    void onCalculate() override;

public slots:
    void onPickUpExecute() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    /// Classifies the remembered bars anew.
    void onAfterUndoRedo();

private:
    using Bars = std::vector<ITDRColumnStraightBar*>;

    void onPickResult(Bars& bars);
    void loadEdos(const Bars& bars);
    void updateChangedTiles();

    void extendMenu(QMenu& menu) override;
    /// Removes a group that has no tiles left.
    void updateGroupTexts(int index) override;
    void selectBarsOfItem(const QModelIndex& index, bool select);
    void forgetRemovedBars(TDRClassifyItemData* item);

    std::vector<TDRColumnDiamChangeData*> selectedTiles() const;
    void useUpperFloorDiam();
    void useThisFloorDiam();
    void useFloorDiam(TDRDiamDiffMode mode, const UndoTexts& texts);
    void capAndDowelUpper();
    void changeJointType(TRBQJointType type);
    bool isChangeable(qint64 columnId) const;

    const std::unique_ptr<Ui::TDRColumnDiamChangeClassifyQueryFrm> ui;
    RememberedIds m_barIds;
    /// Of the objects whose watched properties changed in this batch.
    QSet<qint64> m_changedIds;
};
