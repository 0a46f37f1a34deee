#pragma once

#include "host/Common.h"
#include "host/WNZCommon.h"

#include <set>
#include <string>

class TDRUIPluginRegister;

/// Installs the product in the host for one project, and keeps the rule of the calculation page: while that
/// page is current and columns are being worked on, the model shows as a wireframe, so that bars can be seen.
class TDRUIPlugin final : public HXVUIPlugin, public HXVObserver
{
public:
    static constexpr int kNoDisplayMode = -1;

    explicit TDRUIPlugin(IWNZUIService* uiService);
    ~TDRUIPlugin() override;

    void registerExtensions() override;
    void onBeforeSave(HXVBroadcastEventBeforeSave* event);
    void onBeforeClose(HXVBroadcastEventBeforeClose* event);

    static void enterCalculateTab();
    static void leaveCalculateTab();

    static bool m_bIsCalculatePage;
    /// The display mode that the calculation page last replaced.
    static int m_backupDisplayMode;

protected:
    void onNotify(int code, void* sender, void* payload) override;

private:
    IHXVService* m_pService;
    std::unique_ptr<TDRUIPluginRegister> m_pRegister;
};

/// The tool windows that belong to the calculation page's view of the columns.
std::set<std::string> columnWindowClassNames();
bool isColumnWindowShown();
