#pragma once

#include "host/HXVProject.h"

/// Turns the model database of an unpacked civil project into one of this product, inside the same package.
class TDROpenCVKUpgrade
{
public:
    enum EnVersionCompareResult { Invalid = 0, Less = 1, Equal = 2, Greater = 3 };

    /// "SilentForAll" silences it as `silent` does.
    explicit TDROpenCVKUpgrade(IHXVProjectFile* package, bool silent = false);

    /// To be called once. After a failure the package is not fit to be written.
    bool execute();

    /// How `a` stands to `b`, as far as `a` has numbers. The product codes are not looked at.
    static EnVersionCompareResult compareCVKVersion(const QString& a, const QString& b);
    /// False also when the two cannot be compared.
    static bool isAtMost(const QString& version, const QString& other);
    /// The version of the build that last saved the project; empty when the database does not say.
    static QString lastProjectFileVersion(vtx::CDatabase* database);

private:
    bool dealProjectData();
    bool prepareDB();
    bool doProjectDbTrans();
    bool upgradeProjectDB();
    void fillShapeScript();
    void updateVersion();
    bool doExecutor(const QStringList& files);
    void transTDRData();
    bool saveReport();
    bool replaceProjectDatabase();

    std::vector<HXVUpgradeExecutor*> dueExecutors() const;
    void progress(int percent) const;

    IHXVProjectFile* m_package;
    bool m_silent;
    std::vector<std::unique_ptr<HXVUpgradeExecutor>> m_executors;

    vtx::CDatabase* m_source = nullptr;
    std::unique_ptr<vtx::CDatabase> m_target;
    vtx::CDatabase* m_sysInfo = nullptr;
    vtx::CDatabase* m_modelInfo = nullptr;
};
