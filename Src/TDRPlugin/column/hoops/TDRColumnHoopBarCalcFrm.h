#pragma once

#include "column/panel/KeptFillColors.h"
#include "common/TDRToolWindow.h"

class IWNZUIService;
class TDRColumnSetLocationHoopBarCountWidget;

/// The hoop settings window. It picks columns for its page, tells the page when their locks change, and gives
/// them their fill colours back.
class TDRColumnHoopBarCalcFrm : public TDRToolWindow, public IHXVRelaDataListener
{
    Q_OBJECT

public:
    TDRColumnHoopBarCalcFrm(IHXVService* service, IWNZUIService* uiService, QWidget* parent);
    ~TDRColumnHoopBarCalcFrm() override;

    using IHXVRelaDataListener::onNotify;
    void onNotify(int event, IHXVElementDrawObj* edo, void* data, bool replaying) override;
    void onCalculate() override;

public slots:
    /// Hides the window until the pick ends.
    void onPickUpColumn();
    /// With `add`, the next pick that brings columns adds them to a folder instead of replacing the page's.
    void onAddColumn(bool add);

signals:
    /// Once for each batch in which a column was locked or unlocked.
    void edoStateChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onColumnsPicked(std::vector<IHXVElementDrawObj*>& edos);
    void loadColumns(const std::vector<IHXVElementDrawObj*>& edos);

    TDRColumnSetLocationHoopBarCountWidget* m_pLocationWidget = nullptr;
    bool m_bEdoStateChanged = false;
    bool m_bAddColumn = false;
    KeptFillColors m_fillColors;
};
