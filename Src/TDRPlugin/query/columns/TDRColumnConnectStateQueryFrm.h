#pragma once

#include "TDRColumnQueryFrmBase.h"
#include "query/FormatBrush.h"
#include "query/RememberedIds.h"

class IWNZUIService;
class QueryProgress;
namespace Ui {
class TDRColumnConnectStateQueryFrm;
}

/// Groups columns by how their straight bars are connected, and copies the marks of one column to others.
class TDRColumnConnectStateQueryFrm final : public TDRColumnQueryFrmBase
{
    Q_OBJECT

public:
    TDRColumnConnectStateQueryFrm(IHXVService* service, IWNZUIService* uiService, QWidget* parent);
    ~TDRColumnConnectStateQueryFrm() override;

    static QString stateName(int state);
    static QString stateIconPath(const IHXVElementDrawObj* column);

    void onCalculate() override;

public slots:
    void onPickUpExecute() override;

private slots:
    void refreshEdos();
    void refreshPlaneEdosState();
    void onBrushFinishApply();
    void onApplyToOtherColumn();
    void onBrushClicked() { m_brush->onBrushClicked(); }
    void onDetailColumnClicked(const QModelIndex& index) { m_brush->offerSource(index); }
    void handleEdosRemoving(TDRClassifyItemData* tile) { m_edoIds.forget(tile->edoId()); }

private:
    void onPickResult(Columns& columns);
    /// Sorts the list itself.
    void loadEdos(Columns& columns);
    TDRClassifyGroupData* addGroup(int state);

    void extendMenu(QMenu& menu) override;
    void updateGroupTexts(int index) override;

    /// Gives the text of the result, from `successText` with the number of columns that took the state.
    QString copyState(const IHXVElementDrawObj* source, const std::vector<TDRClassifyItemData*>& targets,
                      const QueryProgress& progress, const QString& successText);

    const std::unique_ptr<Ui::TDRColumnConnectStateQueryFrm> ui;
    std::optional<FormatBrush> m_brush;
    RememberedIds m_edoIds;
};
