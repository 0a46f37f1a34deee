#pragma once

#include <memory>
#include <vector>

class CXQRCustomFunction;
class IHXVRelaDataListener;
class IHXVService;
class TDRProject;
struct TDRColumnStraightBarVisibleListener;

/// Installs the product's extensions in the host for one project, and takes them out again.
class TDRUIPluginRegister
{
public:
    explicit TDRUIPluginRegister(IHXVService* service);
    ~TDRUIPluginRegister();

    /// Brings the two side databases up to date.
    void upgraderExtraData();

    /// The following, up to the listeners, in their order.
    void registerAllButListeners();
    void registerFunctions();
    void registerExtraData();
    void registerDisplayMode();
    void registerPropWriters();
    void registerPropBuilders();
    void registerCheckRules();
    void registerListeners();

    void unRegisterFunction();
    /// Runs when the project closes and again when the plug-in goes.
    void unRegisterExtraData();
    void unRegisterLister();

private:
    template <class Listener>
    void addListener(int mask);

    IHXVService* m_pService;
    std::unique_ptr<TDRProject> m_pProject;
    std::unique_ptr<TDRColumnStraightBarVisibleListener> m_pVisibleListener;
    std::vector<std::unique_ptr<IHXVRelaDataListener>> m_listeners;
    std::vector<std::unique_ptr<CXQRCustomFunction>> m_functions;
};

/// For a module that uses the product's data without its user interface. Registers no listeners.
void registerTDRUIPluginRegister(TDRUIPluginRegister* registrar);
/// Unregisters everything, and deletes the registrar.
void unRegisterTDRUIPluginRegister(TDRUIPluginRegister* registrar);
