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

class IHXVService;

/// Writes what the BIM host takes back of the project: for each drawn object that it knows, the bars that
/// were worked out for it.
class TDRNVAExchangeDataExporter
{
public:
    explicit TDRNVAExchangeDataExporter(IHXVService* service)
        : m_service(service)
    {
    }
    bool exportExchangeDataToJsonFile(const QString& path, QString& error) const;

private:
    IHXVService* m_service;
};

/// Reads what the BIM host gives the project for the drawn objects that it knows.
class TDRNVAExchangeDataImporter
{
public:
    explicit TDRNVAExchangeDataImporter(IHXVService* service)
        : m_service(service)
    {
    }
    bool importData(const QString& path, QString& error) const;
    /// Keeps the BIM host's description of its components with the project.
    bool setGuxInfoByJson(const QString& json) const;

private:
    IHXVService* m_service;
};

/// The support information that the two sides share: each floor's concrete and covers, and the project
/// information.
struct SupportInfoSyncUtil
{
    static bool outputSupportInfoToJsonFile(IHXVService* service, const QString& path);
    static bool setSupportInfoByJsonFile(IHXVService* service, const QString& path);
    /// Sets the items of the project information that the object names. False for a text that is no object.
    static bool setProjectInfoByJson(IHXVService* service, const QString& json);
};
