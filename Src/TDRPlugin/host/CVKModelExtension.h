#pragma once

// What the civil product contributes to upgrading and converting projects.

#include "host/HXVProject.h"

#include <QElapsedTimer>
#include <QHash>

// The options of the drawing identification: a standard table, and one for the 16G rule set.
constexpr QStringView pfnCADIdentifyOptionTableName = u"CADIdentifyOption";
constexpr QStringView pfnCADIdentifyOptionTableName_16G = u"CADIdentifyOption16G";
constexpr QStringView pfnCADIdentifyOptionName = u"OptionName";
constexpr QStringView pfnCADIdentifyOptionValue = u"OptionValue";

/// Compares number by number.
struct CVKVersionComparator : HXVVersionComparator
{
    bool isOlder(const QString& version, const QString& other) const override;
};

/// Records in the project that it has reached the current version.
struct CVKVersionSwitchExecutor : HXVUpgradeExecutor
{
    QString version() const override;
    bool execUpgrade() override;
};

/// The dictionaries are the program's; everything else is the project's. Named settings are matched by name.
struct CVKDealRepeatMethod : HXVDealRepeatMethod
{
    Mode repeatMode(const QString& table, QString& keyField) const override;
};

/// Scripts are never run here, so each is taken as it is.
struct CVKReplaceScriptMethod : HXVReplaceScriptMethod
{
    bool replaceScript(const QString&, const QString&, QString&) const override { return true; }
};

/// Keeps the table "SBEBarModel", the stored summary of each column element's section: its bars, how many
/// they are, and their position numbers.
struct CVKSBEBarModelAdaptorDAO
{
    /// Adds the record for an element that has section bars.
    void upDateSBESectionBar(HXVDBRecord element, const vtx::CDBTable* elements,
                             vtx::CDatabase* database) const;
    void upDateSBESectionBarFormula(HXVDBRecord section, const vtx::CDBTable* elements,
                                    vtx::CDatabase* database) const;
    void upDataSBESectionBarNo(HXVDBRecord section, const vtx::CDBTable* elements,
                               vtx::CDatabase* database) const;
    /// The civil product neither counts nor numbers the bars of a section.
    void updateSBESectionBarFromCVK2TDR(HXVDBRecord section, const vtx::CDBTable* elements,
                                        vtx::CDatabase* database) const
    {
        upDateSBESectionBarFormula(section, elements, database);
        upDataSBESectionBarNo(section, elements, database);
    }
};

struct CVKProjFolderZVSManager
{
    /// Every project shares the system databases, whatever its folder.
    static const CVKProjFolderZVSManager* getInstance(const QString& folder);
    vtx::CDatabase* getZVS(const QString& name) const { return HXVKSTWManager::getKSTW(name); }
};

/// Logs how long a piece of work took, in the category "tdr.timing".
class CVKRunTracker
{
public:
    static CVKRunTracker* instance();

    void startTrackWork(const QString& name) { m_running[name].start(); }
    void stopTrackWork(const QString& name);

private:
    QHash<QString, QElapsedTimer> m_running;
};
