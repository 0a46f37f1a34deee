#pragma once

#include "TDRBeamCheckFrmBase.h"
#include "TDRClassifyCollapseWidgetFuncHelper.h"

/// Checks that beams of one name have the same calculated bars, and shows those of the selected beam.
class TDRBeamCheckCalcResultFrm final : public TDRBeamCheckFrmBase
{
    Q_OBJECT

public:
    TDRBeamCheckCalcResultFrm(IHXVService* service, QWidget* parent);
    ~TDRBeamCheckCalcResultFrm() override;

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onClassifyItemChanged();

private:
    void onPickResult(const TDRBeams& beams) override;
    Splitter makeSplitter() const override;
    /// Takes in namesakes that have been calculated since, and leaves out those without bars.
    TDRBeams beamsToRefresh() const override;
    void extendMenu(QMenu& menu) override;
    void onBeamItemClicked(const QModelIndex& index) override;

    /// The first selected tile, or else the first of all. Null in an empty list.
    const TDRClassifyItemData* diagramTile() const;
    void showArrangeDiagram();

    const std::unique_ptr<Ui::TDRBeamCheckCalcResultFrm> ui;
    ITDRProject* const m_pProject;
    const int m_nElementType;
    TDRClassifyCollapseWidgetFuncHelper m_helper;
};
