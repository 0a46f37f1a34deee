#pragma once

// Settings that are stored with the project.

#include "host/KSTW.h"

#include <QPair>

#include <map>
#include <memory>

/// The numbering options of one element type. Changes reach the project with save().
class TDRElementNumberSetting
{
public:
    TDRElementNumberSetting(vtx::CDBTable& table, int elementType);

    QString getNumberPre() const { return m_prefix; }
    void setNumberPre(const QString& prefix) { m_prefix = prefix; }
    QString getNumberAdd() const { return m_increment; }
    void setNumberAdd(const QString& increment) { m_increment = increment; }
    QString getNumberAfter() const { return m_suffix; }
    void setNumberAfter(const QString& suffix) { m_suffix = suffix; }
    bool getIsMeger() const { return m_merge; }
    void setIsMeger(bool merge) { m_merge = merge; }
    int getMegerRule() const { return m_mergeRule; }
    void setMegerRule(int rule) { m_mergeRule = rule; }
    /// The direction: 0 any, 1 X, 2 Y.
    int getSelectType() const { return m_direction; }
    void setSelectType(int direction) { m_direction = direction; }
    /// "1" or "0" for each sub-type, joined by ",".
    QString getSubTypeCheckedInfo() const { return m_subTypes; }
    void setSubTypeCheckedInfo(const QString& subTypes) { m_subTypes = subTypes; }
    /// The offset within which elements count as one row.
    int getSameRowValue() const { return m_sameRow; }
    void setSameRowValue(int offset) { m_sameRow = offset; }
    /// The index of the ordering mode.
    int getNumberRule() const { return m_orderMode; }
    void setNumberRule(int mode) { m_orderMode = mode; }

    void save();

private:
    vtx::CDBTable& m_table;
    int m_elementType;
    QString m_prefix;
    QString m_increment = "1";
    QString m_suffix;
    bool m_merge = false;
    int m_mergeRule = 0;
    int m_direction = 0;
    QString m_subTypes;
    int m_sameRow = 500;
    int m_orderMode = 0;
};

class TDRElementNumberSettings
{
public:
    explicit TDRElementNumberSettings(vtx::CDBTable& table)
        : m_table(table)
    {
    }

    TDRElementNumberSetting* getElementNumberSetting(int elementType)
    {
        return &m_settings.try_emplace(elementType, m_table, elementType).first->second;
    }

private:
    vtx::CDBTable& m_table;
    std::map<int, TDRElementNumberSetting> m_settings;
};

class IHXVModel;

/// How an object of the BIM host and one of the project belong together. -1 stands for no id.
struct NVATDRIDReleation
{
    qint64 nvaId = -1;
    qint64 tdrId = -1;
    /// The own floor of an element or a drawn object; -1 for a floor.
    qint64 floorId = -1;
};

/// The relations of one kind of object, stored with the project. A store without a model is missing: it
/// holds nothing and keeps nothing.
class TDRNVAIDReleationStore
{
public:
    bool isValid() const { return m_table != nullptr; }

    /// Replaces any relation of either id.
    void addMapData(qint64 nvaId, qint64 tdrId, qint64 floorId = -1);
    void deleteMapDataWithTDRID(qint64 tdrId);
    /// In the order in which they were added.
    QList<NVATDRIDReleation> getAllUndeletedMapData() const;
    /// -1 when there is no relation.
    qint64 findTDRID(qint64 nvaId) const;
    qint64 findNVAID(qint64 tdrId) const;

protected:
    TDRNVAIDReleationStore(IHXVModel* model, QStringView table);

private:
    vtx::CDBTable* m_table = nullptr;
};

class TDRNVAFloorIDReleationManager final : public TDRNVAIDReleationStore
{
public:
    explicit TDRNVAFloorIDReleationManager(IHXVModel* model);
};

class TDRNVAElementIDReleationManager final : public TDRNVAIDReleationStore
{
public:
    explicit TDRNVAElementIDReleationManager(IHXVModel* model);
};

class TDRNVAEdoIDReleationManager final : public TDRNVAIDReleationStore
{
public:
    explicit TDRNVAEdoIDReleationManager(IHXVModel* model);
};

/// An ID-map file of the BIM host: pairs of (own id, host id) for floors, elements and drawn objects.
struct TDRNvaIDRelation
{
    using Pairs = QList<QPair<qint64, qint64>>;
    Pairs floors;
    Pairs elements;
    Pairs drawObjs;
};

struct TDRNvaIdRelationHelper
{
    /// Null when the file cannot be read; the log says why.
    static std::unique_ptr<TDRNvaIDRelation> createIDMapInstance(const QString& path);
    static void freeIDMapInstance(std::unique_ptr<TDRNvaIDRelation> map) { map.reset(); }
};

/// One item of the project information, such as "Description" or "AseismicLevelDict".
struct CVKProjSettingItem
{
    QString fieldName;
    QString caption;
    QString value;
};

/// The project information, with the captions that the system database gives its fields.
class CVKProjectInfoDAO
{
public:
    CVKProjectInfoDAO(vtx::CDatabase* projectDatabase, vtx::CDatabase* sysInfo);
    /// In the order of the project's table.
    QList<CVKProjSettingItem> getProjSettingItems() const;

private:
    vtx::CDatabase* m_project;
    vtx::CDatabase* m_sysInfo;
};
