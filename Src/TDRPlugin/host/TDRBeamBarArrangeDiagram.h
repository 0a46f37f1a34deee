#pragma once

// The elevation of a beam's calculated bars.

#include "host/HXVService.h"

#include <QWidget>

struct TDRBarArrangeDiagramFactory
{
    /// The object that holds the bars of the chain, if it is on that floor and of one of these types.
    static IHXVElementDrawObj* findCanShowArrangeDiagramEdo(IHXVElementDrawObj* edo, qint64 floorId,
                                                            const QSet<int>& elementTypes);
};

/// Draws the bars of one beam along its spans, and follows changes of the model.
class TDRBeamBarArrangeDiagramWidget : public QWidget
{
public:
    TDRBeamBarArrangeDiagramWidget(IHXVService* service, QWidget* parent);
    ~TDRBeamBarArrangeDiagramWidget() override;

    /// Adds the bar with the beam's name, and the switch that hides the hoops.
    void buildRibbonBar();
    /// The diagram tells the user when its beam is not to be changed.
    void setEditEnable(bool enabled);

    /// Null shows nothing.
    void refreshData(const IHXVElementDrawObj* beam, bool keepsView);
    void clearData() { refreshData(nullptr, false); }
    /// Shows all bars again.
    void CancelAllCommands();

private:
    struct Private;
    const std::unique_ptr<Private> d;
};
