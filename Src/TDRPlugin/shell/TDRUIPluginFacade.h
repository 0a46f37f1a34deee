#pragma once

#include "host/TDR4Socket.h"
#include "host/WNZCommon.h"

class TDRUIPlugin;

/// Makes the plug-in object for each project, and answers the host's broadcasts.
class TDRUIPluginFacade final : public HXVUIPluginFacade
{
public:
    TDRUIPluginFacade();
    ~TDRUIPluginFacade() override;

    QString name() const override { return "TDRUIPlugin"; }
    QString version() const override { return "1.1"; }
    void receive(HXVBroadcastEvent* event) override;

    /// Whether `version` is a version of this product, and strictly older than `reference`.
    static bool isOlderVersion(const QString& version, const QString& reference);

private:
    std::unique_ptr<HXVUIPlugin> createPluginObject(IWNZUIService* uiService) override;
    TDRUIPlugin* tdrPlugin() const;
    static void registerUpgradeExecutors();
    static void registerMessageAcceptors();
    static void notifyNVA(EnMessageFromTDR4Category code);
    static void collectOldStraightBarTables(HXVBroadcastEventCheckFile* event, bool olderThan1183);

    void onCustomEvent(HXVBroadcastEvent* event);
    void onOpenCVKProjectEvent();
    void onCheckFile(HXVBroadcastEventCheckFile* event);
    void onSplash();
    void onWelcome();
    void onAfterShow(HXVBroadcastEventAfterShow* event);
    void onAfterSave();
    void onBeforeSave(HXVBroadcastEventBeforeSave* event);
    void onBeforeClose(HXVBroadcastEventBeforeClose* event);
    void onRibbonTabChanged(HXVBroadcastEventRibbonTabChanged* event);

    // Each answers whether the project passes, and cancels the open when it does not.
    bool checkProjectRule(HXVBroadcastEventCheckFile* event) const;
    bool checkBarInfoDatabase(HXVBroadcastEventCheckFile* event) const;
    bool checkProjectDatabase(HXVBroadcastEventCheckFile* event) const;
    template <class Upgrader>
    bool checkSideDatabase(HXVBroadcastEventCheckFile* event, const QString& fileName,
                           const char* openFailure) const;
    bool refuse(HXVBroadcastEventCheckFile* event, const char* message) const;
    void storeRefusalReason(const QString& reason) const;

    bool m_bOpeningConvertedCVK = false;
    bool m_bSilent = false;
};
