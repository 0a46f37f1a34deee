#pragma once

// Adding floors, and copying to them what another floor has.

#include "host/HXVService.h"

#include <optional>
#include <set>

/// The floors of one region of the building, from the bottom up.
class HXVFloorList
{
public:
    static std::vector<HXVFloorList> listsOf(IHXVModel* model);

    /// The id of the region.
    qint64 ownerId() const { return m_regionId; }
    const QList<IHXVFloor*>& floors() const { return m_floors; }

    /// A floor without height below the one at the index. Null when the list is full.
    IHXVFloor* createFloor(int index);
    /// Names the floors that this list has made after their storeys, and lifts those that they run into.
    void update();

    /// The lowest floor that does not begin below ground.
    IHXVFloor* groundFloor() const;
    IHXVFloor* topFloor() const { return m_floors.last(); }

private:
    HXVFloorList(IHXVModel* model, qint64 regionId)
        : m_model(model)
        , m_regionId(regionId)
    {
    }

    IHXVModel* m_model;
    qint64 m_regionId;
    QList<IHXVFloor*> m_floors;
    QList<IHXVFloor*> m_created;
};

/// The concrete grades and covers of a floor.
class RBQFloorBarSetting
{
public:
    explicit RBQFloorBarSetting(vtx::CDBTable& table)
        : m_table(table)
    {
    }

    void copyCurFloorToOtherFloors(const IHXVFloor* source, const QVector<IHXVFloor*>& targets) const;

    /// The settings of one floor of the region; empty when the floor has none.
    static std::optional<RBQFloorBarSetting> getInstance(vtx::CDatabase* projectDatabase, qint64 regionId,
                                                         qint64 floorId);
    /// Of the members of a floor-setting type; 0 when the floor does not set them.
    int getKZGrade(int type) const;
    qint64 getConcreteID(int type) const;
    /// The cover as text; `defaultValue` when the floor does not set it.
    QString getProtectiveCoat(int type, int defaultValue) const;

private:
    RBQFloorBarSetting(vtx::CDBTable& table, qint64 floorId)
        : m_table(table)
        , m_floorId(floorId)
    {
    }
    HXVDBRecord settingOf(int type) const;

    vtx::CDBTable& m_table;
    qint64 m_floorId = -1;
};

/// The project's settings, as the settings windows see them.
class RBQProjSettingMgr
{
public:
    void initProjInfo(IHXVModel* model);
    /// The region of the model's floors that the settings are for.
    qint64 regionId() const { return m_regionId; }

private:
    qint64 m_regionId = -1;
};

struct RBQFloorBarSettingWriter
{
    static RBQFloorBarSetting creatRBQFloorBarSettingObj(vtx::CDatabase* projectDatabase)
    {
        return RBQFloorBarSetting(*projectDatabase->GetTable(u"RBQConcGradeSetting"));
    }
};

struct HXVModelDictManager
{
    static const HXVModelDictManager* getInstance();
    /// Whether elements of the type exist only as units of others.
    bool isComplexUnitType(int elementType) const;
};

/// The parts of a composite element; empty for any other.
QVector<IHXVElement*> subEntitiesOf(IHXVModel* model, const IHXVElement* element);

class CVKEntCopyToFloorsOperator
{
public:
    explicit CVKEntCopyToFloorsOperator(IHXVService* service)
        : m_model(service->model())
    {
    }

    /// A composite element brings its parts. The objects drawn from the elements are not copied.
    void copyElements(const QVector<IHXVElement*>& elements, const QVector<qint64>& floorIds) const;

private:
    IHXVModel* m_model;
};

class CVKEDOCopyToFloorsOperator
{
public:
    explicit CVKEDOCopyToFloorsOperator(IHXVService* service)
        : m_model(service->model())
    {
    }

    /// Copies the objects with their shapes and their parts, linked to each other as the originals are.
    /// False when the floor has no copy of some object's element; that object is left out.
    bool doCopyData(const std::set<IHXVElementDrawObj*>& objects, const IHXVFloor* target) const;
    /// Disconnects the straight bars between which a floor has come to lie.
    void doAfterCopy() const;

private:
    IHXVModel* m_model;
};
