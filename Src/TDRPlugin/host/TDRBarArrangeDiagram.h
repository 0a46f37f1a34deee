#pragma once

// Elevations of calculated bars.

#include "host/HXVControls.h"
#include "host/HXVService.h"

#include <QWidget>

#include <set>

/// Which columns a diagram shows, and the storey that they share.
struct TDRColumnArrangeInfo
{
    /// Completes the info with what the column's floor and the columns below it say.
    void buildFloorInfo(const IHXVElementDrawObj* column);

    qint64 floorId = -1;
    int foundationThickness = 0;
    int beamHeight = 0;
    int upperBeamHeight = 0;
    double foundationBottomElev = 0;
    double netHeight = 0;
    double upperNetHeight = 0;
    bool isFloorEmbedded = false;
    bool isUpperFloorEmbedded = false;
    std::set<qint64> edoIds;
    /// The lines of the one column's bar list to which the diagram has been narrowed; empty for all.
    std::vector<int> partialBars;

    QString floorName;
    bool standsOnColumn = false;
};

/// Draws the longitudinal bars of columns. Columns of one name with the same bars share an elevation.
class TDRColumnBarArrangeDiagramWidget : public QWidget
{
    Q_OBJECT

public:
    TDRColumnBarArrangeDiagramWidget(IHXVService* service, QWidget* parent);
    ~TDRColumnBarArrangeDiagramWidget() override;

    /// Adds the bar with the calculate button.
    void buildRibbonBar();
    void setCalcActionEnabled(bool enabled);
    /// The diagram tells the user when its columns are not to be changed.
    void setEditEnable(bool enabled);

    void refreshData(const TDRColumnArrangeInfo& info, bool keepsView);
    void clearData() { refreshData({}, false); }
    const TDRColumnArrangeInfo& arrangeInfo() const;
    /// Reads the bars of the shown columns anew.
    void loadEdoViewOperData();

    /// While the listener is on, the diagram follows changes of the model.
    void enableBar3dListener();
    void disableBar3dListener();
    /// Leaves undo and redo to the owner.
    void disableNeedRefreshAfterUndoRedo();

    /// Narrow the diagram of one column to the bars that start in its storey, or to those that start below.
    void selectStraightBarUp();
    void selectStraightBarDown();
    /// Shows all bars again.
    void CancelAllCommands();
    /// The workbench's diagram has no floating form that would outlast its hidden window.
    void hideViewOprForm() {}

signals:
    void onCalc();

private:
    struct Private;
    const std::unique_ptr<Private> d;
};

/// Lists the members of a floor that have calculated bars, by kind, and shows the diagram of the chosen one.
/// A member selected in the plan is chosen here too.
class TDRBarArrangeDiagramManagerFrm : public HXVDialog
{
    Q_OBJECT

public:
    TDRBarArrangeDiagramManagerFrm(IHXVService* service, QWidget* parent);
    ~TDRBarArrangeDiagramManagerFrm() override;

    /// Gives the window the geometry at which it was last closed.
    void restoreGeometryState();
    /// Lists the current floor, and chooses the selected member or else the first.
    void Execute();
    /// Non-zero while a column is shown: its diagram goes with the calculation page's view of the columns.
    int isTabChangedNeedClosed() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Private;
    const std::unique_ptr<Private> d;
};
