#pragma once

#include "host/HXVService.h"

#include <QDockWidget>

struct CVKBarLine3dDisplayAssistant
{
    /// Whether bars are being shown in 3-D, which the workbench never does.
    static constexpr bool g_bBarLine3d = false;
};

/// The dock that lists the calculated bars of the selected objects.
class TDRBarsFrame : public QDockWidget
{
    Q_OBJECT

public:
    static constexpr char kName[] = "TDR_BarsDockFrame";

    ~TDRBarsFrame() override;

    /// The dock, which is made hidden on first use. Once control is back in the event loop it is shown if it
    /// has an accessible description, and hidden if not.
    static TDRBarsFrame* tdrEditBarsFrame(IHXVService* service);

    /// Null for none.
    void setBars(const std::vector<IHXVElementDrawObj*>* objects);
    /// Reads the bars of the selected objects anew.
    void updateBars();

private:
    explicit TDRBarsFrame(IHXVService* service);

    struct Private;
    const std::unique_ptr<Private> d;
};
