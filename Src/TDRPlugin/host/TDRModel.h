#pragma once

// The product's own data of a project, which live in its two side databases.

#include "host/HXVService.h"
#include "host/TDRColumnModel.h"

class ITDRBars;
class TDRElementNumberSettings;
class TDRSetLocationHoopBarCountContainer;
class TDRSetNodeHoopBarCountContainer;

/// One line of an object's bar list: bars that are all alike.
struct ITDRMainBar
{
    enum Kind { Longitudinal = 0, Hoop = 1 };
    /// Where the straight part runs, measured from the start of the member, and the bends at its ends.
    struct Course
    {
        double from = 0;
        double to = 0;
        double startBend = 0;
        double endBend = 0;
    };

    Kind kind = Longitudinal;
    QString name;
    int level = 0; ///< the grade of the steel
    double diameter = 0;
    int count = 0;
    double length = 0;
    QString spacing = {};
    QString formula = {}; ///< how the length came about
    Course course = {};
};

struct TDRBarSelection
{
    void clear() { objectIds.clear(); }
    QSet<qint64> objectIds;
};

/// The calculated bars of the drawn objects. Those of a deleted object go with it.
class ITDRBarCommandModel
{
public:
    virtual ~ITDRBarCommandModel() = default;

    /// Longitudinal bars first. Empty until the object has been calculated.
    virtual std::vector<ITDRMainBar> bars(qint64 objectId) const = 0;
    /// Replaces the object's bars of one kind; `bars` must all be of that kind.
    virtual void setBars(qint64 objectId, ITDRMainBar::Kind kind, const std::vector<ITDRMainBar>& bars) = 0;
    virtual void removeBars(qint64 objectId) = 0;
    /// The objects whose bars are being shown.
    virtual TDRBarSelection* selection() = 0;
};

class TDRGeneralCalcSettingManager
{
public:
    explicit TDRGeneralCalcSettingManager(vtx::CDBTable& table)
        : m_record(table.GetPropRecord())
    {
    }

    /// How far apart, at most, a bar and the one above it lie that are to be connected.
    int connectRange() const { return m_record.getInt(u"ConnectRange", 50); }
    void setConnectRange(int range) { m_record.setInt(u"ConnectRange", range); }

    /// Whether the same-name checks take all beams of the current floor instead of asking for a pick.
    bool getIsSelectAllCurrentLayerBeams(bool foundationBeams) const
    {
        return m_record.getBool(selectAllField(foundationBeams), true);
    }
    void setIsSelectAllCurrentLayerBeams(bool foundationBeams, bool value)
    {
        m_record.setBool(selectAllField(foundationBeams), value);
    }

private:
    static QStringView selectAllField(bool foundationBeams)
    {
        return foundationBeams ? QStringView(u"SelectAllCurrentLayerFDBeams") : u"SelectAllCurrentLayerBeams";
    }

    HXVDBRecord m_record;
};

class ITDRProject
{
public:
    virtual ~ITDRProject() = default;

    virtual IHXVService* service() const = 0;
    /// "TDRProjectData.ZVS"
    virtual vtx::CDatabase* settingsDatabase() const = 0;
    /// "TDRBarInfoData.ZVS"
    virtual vtx::CDatabase* barDatabase() const = 0;

    virtual TDRSetLocationHoopBarCountContainer* getTDRSetLocationHoopBarCountContainer() = 0;
    virtual TDRSetNodeHoopBarCountContainer* getTDRSetNodeHoopBarCountContainer() = 0;
    virtual TDRGeneralCalcSettingManager* getGeneralCalcSettingManager() = 0;
    virtual TDRElementNumberSettings* getTDRElementNumberSettings() = 0;
    virtual ITDRBarCommandModel* barCommandModel() = 0;
    /// Null for a kind of object that never has bars.
    virtual std::unique_ptr<ITDRBars> GetModelBars(IHXVElementDrawObj* object) = 0;
};

/// To be registered as the service's extra data "TDRProject", as an ITDRProject.
class TDRProject final : public ITDRProject, public IHXVRelaDataListener
{
public:
    /// Opens the side databases, and makes those that the project does not have yet.
    explicit TDRProject(IHXVService* service);
    ~TDRProject() override;

    IHXVService* service() const override;
    vtx::CDatabase* settingsDatabase() const override;
    vtx::CDatabase* barDatabase() const override;

    TDRSetLocationHoopBarCountContainer* getTDRSetLocationHoopBarCountContainer() override;
    TDRSetNodeHoopBarCountContainer* getTDRSetNodeHoopBarCountContainer() override;
    TDRGeneralCalcSettingManager* getGeneralCalcSettingManager() override;
    TDRElementNumberSettings* getTDRElementNumberSettings() override;
    ITDRBarCommandModel* barCommandModel() override;
    std::unique_ptr<ITDRBars> GetModelBars(IHXVElementDrawObj* object) override;

    void onBeforeSave();

    using IHXVRelaDataListener::onNotify;
    void onNotify(int event, IHXVElementDrawObj* object, void* payload, bool replaying) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

/// Null without a service, and while the plug-in is not attached to it.
TDRProject* GetTDRProjectExtra(const IHXVService* service);

/// Brings a side database of an unpacked project up to date.
class TDRSideDatabaseUpgrader
{
public:
    TDRSideDatabaseUpgrader(const QString& path, const QString& logPath, vtx::CDatabase* projectDatabase);

    bool isOpenDBFailure() const;
    /// Whether a newer program wrote it.
    bool isGreaterVersion() const;
    bool upgrade();
    bool isHasUpdate() const { return m_updated; }

private:
    QString m_path;
    bool m_updated = false;
};

struct TDRBarInfoUpgrader : TDRSideDatabaseUpgrader
{
    using TDRSideDatabaseUpgrader::TDRSideDatabaseUpgrader;
};

struct TDRProjectUpgrader : TDRSideDatabaseUpgrader
{
    using TDRSideDatabaseUpgrader::TDRSideDatabaseUpgrader;
};

/// Objects that name another in their "PID" are deleted with it.
class TDRParentChildLinkage : public IHXVLinkage
{
public:
    TDRParentChildLinkage(IHXVModel* model, IHXVService*)
        : m_model(model)
    {
    }
    QList<IHXVElementDrawObj*> dependents(const IHXVElementDrawObj* object) const override;

private:
    IHXVModel* m_model;
};

struct TDRValidityCheckReg
{
    static TDRValidityCheckReg* instance();
    /// Registers the product's rules, all of them switched on.
    void registerCheckRules(IHXVCheckOperator* checks);
};
