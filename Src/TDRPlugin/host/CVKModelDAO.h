#pragma once

// Settings that are stored with the project.

#include "host/KSTW.h"

#include <map>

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
