#pragma once

// Small services of the product's core library.

#include <QString>

class IHXVService;

namespace vtx {
class CDatabase;
}

class TDRDataController
{
public:
    static TDRDataController* instance();

    void setService(IHXVService* service) { m_service = service; }
    IHXVService* service() const { return m_service; }
    /// Notes the use of an action as a usage event.
    void collectUserData(const QString& actionId, const QString& detail);

private:
    IHXVService* m_service = nullptr;
};

/// From the system options "UseVBO" and "GPUMemory".
struct TDRViewOption
{
    static TDRViewOption* singleInstance();

    bool isUseVBO() const;
    int GPUMemory() const;
};

/// The dictionary of bar shapes. There are two: one for editing and one for the calculation.
class TDRBarPics
{
public:
    /// The one of the current state.
    static TDRBarPics* getBarPics();
    static void setCalcState(bool calculating);

    void setDB(vtx::CDatabase* database) { m_database = database; }
    vtx::CDatabase* database() const { return m_database; }

private:
    vtx::CDatabase* m_database = nullptr;
};
