#pragma once

// The calculation of the longitudinal bars of columns, and its settings. Docs/column-rules.md has the rules.

#include "host/TDRColumnModel.h"

#include <QMap>
#include <QStringList>

#include <functional>

class ITDRProject;
class QWidget;

/// The ids of the calculation parameters.
namespace TDRCalcParam {
enum : int { SideDowelBend = 20014, EmbeddedFloors = 20020, JointDiameter = 20165, LengthModulus = 20900 };
}

/// The values of TDRCalcParam::JointDiameter: which of two bars decides the type of their joint. With any
/// other value, the lower one does.
namespace TDRJointDiameter {
enum : int { Thinner = 1, Thicker = 2 };
}

/// The calculation parameters that hold for one column: its own, else the project's, else the defaults.
class TDRColumnCalcSettingService
{
public:
    explicit TDRColumnCalcSettingService(IHXVElementDrawObj* column)
        : m_column(column)
    {
    }
    QString getValueByCalcID(int id) const;

private:
    IHXVElementDrawObj* m_column;
};

struct TDRCalcSettingItemParse
{
    /// The setting lists, between commas, the ids of the floors at whose bottom the structure is held fast.
    static bool isFloorEmbedded(const QString& setting, qint64 floorId)
    {
        return setting.split(',').contains(QString::number(floorId));
    }
};

class TDRJointSettingParser
{
public:
    explicit TDRJointSettingParser(IHXVElementDrawObj* column);
    TRBQJointType getJointType(int barLevel, double diameter) const;

private:
    QString m_ownRows;
    const vtx::CDBTable& m_settings;
};

/// A column of a storey record, with its neighbours.
struct TDRUpperUnderColumnInfo
{
    explicit TDRUpperUnderColumnInfo(qint64 edoId)
        : edoId(edoId)
    {
    }

    qint64 edoId;
    QList<qint64> upperIds;
    QList<qint64> underIds;
};

/// The storey that a group of columns is calculated with. Copies share their column infos.
class TDRColumnStructFloorHeight
{
public:
    using ColumnInfos = std::vector<std::shared_ptr<TDRUpperUnderColumnInfo>>;

    const ColumnInfos& columnInfos() const { return m_columns; }
    void addColumnInfo(std::shared_ptr<TDRUpperUnderColumnInfo> info);
    void removeColumnInfosIf(const std::function<bool(qint64 edoId)>& unwanted);
    /// Null when the column is not in the group.
    TDRUpperUnderColumnInfo* getColumnInfoByEDOId(qint64 edoId) const { return m_columnsById.value(edoId); }

    int foundationThickness() const { return m_foundationThickness; }
    void setFoundationThickness(int thickness) { m_foundationThickness = thickness; }
    double bottomElev() const { return m_bottomElev; }
    void setBottomElev(double elevation) { m_bottomElev = elevation; }
    double topElev() const { return m_topElev; }
    void setTopElev(double elevation) { m_topElev = elevation; }
    double netHeight() const { return m_netHeight; }
    void setNetHeight(double height) { m_netHeight = height; }
    int beamHeight() const { return m_beamHeight; }
    void setBeamHeight(int height) { m_beamHeight = height; }
    double upperNetHeight() const { return m_upperNetHeight; }
    void setUpperNetHeight(double height) { m_upperNetHeight = height; }
    int upperBeamHeight() const { return m_upperBeamHeight; }
    void setUpperBeamHeight(int height) { m_upperBeamHeight = height; }
    /// Whether the columns go on from those below them.
    bool isContinuous() const { return m_continuous; }
    void setContinuous(bool continuous) { m_continuous = continuous; }

    double foundationBottomElev() const { return m_bottomElev - m_foundationThickness; }
    // Continuous columns have no foundation, and show a dash.
    QString foundationBottomElevStr() const;
    QString foundationThicknessStr() const;

    /// The group's business classifications in the user's order, the empty ones included.
    QList<QString>* classificationNames() { return &m_classificationNames; }

private:
    ColumnInfos m_columns;
    QHash<qint64, TDRUpperUnderColumnInfo*> m_columnsById;
    int m_foundationThickness = 0;
    double m_bottomElev = 0;
    double m_topElev = 0;
    double m_netHeight = 0;
    int m_beamHeight = 0;
    double m_upperNetHeight = 0;
    int m_upperBeamHeight = 0;
    bool m_continuous = false;
    QList<QString> m_classificationNames;
};

using TDRFloorHeightMap = QMap<QString, std::shared_ptr<TDRColumnStructFloorHeight>>;

/// Writes the longitudinal bars of columns into the project's bar model. Locked columns, and those that are
/// not fully marked, keep the bars that they have.
class TDRColumnClassifyCalculate
{
public:
    /// Each run sees the groups as they are then.
    TDRColumnClassifyCalculate(const TDRFloorHeightMap* groups, ITDRProject* project)
        : m_groups(groups)
        , m_project(project)
    {
    }

    /// Every column of every group, with a progress dialog over `parent`.
    void doCalculate(QWidget* parent);
    void calculateEDO(const TDRUpperUnderColumnInfo& column, const TDRColumnStructFloorHeight& storey);
    /// Tells the user of the columns that could not be calculated since the last call.
    void reportFailures();

private:
    QStringList m_failures;
    const TDRFloorHeightMap* m_groups;
    ITDRProject* m_project;
};
