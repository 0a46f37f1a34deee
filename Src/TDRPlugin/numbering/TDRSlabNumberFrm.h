#pragma once

#include "TDRGridNumberFrmBase.h"
#include "host/SlabBars.h"

namespace Ui {
class TDRSlabNumberFrm;
}

/// Numbers the ranges of slabs that the bottom bars of the picked slabs cover, strip by strip from the left,
/// and then their temperature and distribution bars.
class TDRSlabNumberFrm final : public TDRGridNumberFrmBase
{
    Q_OBJECT

public:
    TDRSlabNumberFrm(IHXVService* service, IWNZUIService* uiService, QWidget* parent);
    ~TDRSlabNumberFrm() override;

public slots:
    void onPickUpSlab() { onPickUpEdos(); }
    void onClearSlabNum() { onClearEdosNum(); }

private:
    using Ranges = std::vector<PlaceBarRangeSlab>;

    QStringList mergeRules() const override { return {"底筋结果相同，同编号"}; }
    QString pickCommandName() const override;
    void numberPicked(Edos picked) override;
    void clearPickedNumbers(const Edos& picked) override;

    Edos barsOfSlab(IHXVElementDrawObj* slab, int position) const;
    Edos bottomBarsOfSlab(IHXVElementDrawObj* slab) const
    {
        return barsOfSlab(slab, SlabBarPosition::Bottom);
    }
    void removeUncalculatedSlabs(Edos& slabs) const;
    Ranges buildRangeSlabs(const Edos& slabs) const;
    void assignRangeNumber(PlaceBarRangeSlab& range);
    static void shareSameRangeNumbers(Ranges& ranges);
    void closeRangeNumberGaps(Ranges& ranges);
    static Ranges mergeRangesByNumber(const Ranges& ranges);

    const std::unique_ptr<Ui::TDRSlabNumberFrm> ui;
};
