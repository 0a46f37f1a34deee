#pragma once

// Registries of the civil product that the plug-in signs in to. They keep what they are given; the workbench
// has no textures, no test robot and no rule editor that would call on them.

#include "host/TDRListeners.h"

/// The name of the host's own modelling page on the ribbon.
QString drawPageName();

template <class T>
struct CVKSingleton
{
    static T* instance() { return (holder() ? holder() : holder() = std::make_unique<T>()).get(); }
    static void release() { holder().reset(); }

private:
    static std::unique_ptr<T>& holder()
    {
        static std::unique_ptr<T> object;
        return object;
    }
};

struct CVKTextureManager
{};

struct TDRSaveDataForAutomaticTest
{};

struct CVKAutomaticInfoOutPuter
{
    static void RegisterTDRSaveDataInstance(std::unique_ptr<TDRSaveDataForAutomaticTest> instance);
    static std::unique_ptr<TDRSaveDataForAutomaticTest> unRegisterTDRSaveDataInstance();
};

class RBQCalcRuleSettingsService
{
public:
    void registerUpdateObserver(std::unique_ptr<TDRModelListener> observer)
    {
        m_observers.push_back(std::move(observer));
    }
    void unregisterAllUpdateObserver() { m_observers.clear(); }

private:
    std::vector<std::unique_ptr<TDRModelListener>> m_observers;
};

class CVKProjSettingFacade
{
public:
    static CVKProjSettingFacade* instance();
    RBQCalcRuleSettingsService* calcRuleSettingsService() { return &m_calcRules; }

private:
    RBQCalcRuleSettingsService m_calcRules;
};
