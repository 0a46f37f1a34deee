/*
 * Declares the extension that fills the host's ribbon from the RibbonLayout tables and stores what
 * the user enters there. createActions and buildRibbon are the host's entry points, and the
 * private helpers build one page, group or control each. The slots work on the project that
 * m_service gives at the time of the call, so no settings are kept here.
 */
#pragma once

#include "RibbonLayout.h"
#include "host/WNZCommon.h"

/// Gives the host the product's actions and ribbon pages, and answers the input controls on them.
class TDRBusinessFrameExtension final : public WNZFrameExtension
{
    Q_OBJECT

public:
    explicit TDRBusinessFrameExtension(IWNZUIService* uiService);

    void createActions(IWNZActionContainer* actions) override;
    void buildRibbon(IWNZRibbonBuilder* ribbon) override;

public slots:
    void onTDRAutoConnectRangeChange(int nRange);
    void onTDRIsSelectCurrentLayerBeamsChanged(bool isChecked);
    void onTDRIsSelectCurrentLayerFDBeamsChanged(bool isChecked);
    void onShowLineEdoDir();

private:
    void buildCalculatePage(IWNZRibbonBuilder* ribbon);
    void addGroup(IWNZRibbonBuilder* ribbon, const QString& page, const RibbonLayout::Group& group);
    // The group must already be on the page, as this adds only its contents.
    void addItems(IWNZRibbonBuilder* ribbon, const QString& page, const QString& group,
                  const RibbonLayout::Items& items);
    QWidget* createConnectRangeLabel() const;
    QWidget* createConnectRangeBox();
    QWidget* createCurrentFloorBox(bool foundationBeams);
    void setSelectsCurrentFloor(bool foundationBeams, bool selects);

    // Set once in the constructor and not deleted here; null when the cast there fails.
    IHXVService* m_service;
};
