#pragma once

// What an upgrade leaves for the business library to finish before the project is first saved. The host
// empties both collections before each file check, so that no project gets another's.

#include "host/Geometry.h"

#include <map>
#include <set>

/// The settings that a bar was last calculated with. They are kept as they were stored, since a rebuilt bar
/// is calculated with the project's.
struct TDRColumnStraightBarCalcParams
{
    void loadFromStream(const QByteArray& stream) { stored = stream; }
    QByteArray stored;
};

/// A straight bar of a column as builds before 1191 stored it.
struct TDRColumnStraightBarData
{
    /// Six coordinates to a line.
    using Lines = std::vector<double>;

    qint64 id = -1;
    qint64 columnId = -1;
    qint64 upBarId = -1;
    qint64 downBarId = -1;
    int sbeBarId = -1; ///< its point in the section
    int sbeBarType = -1;
    int postionNo = -1;
    QPointF insertPoint;

    int barLevel = -1;
    double diameter = 0;
    double lowerDiameter = 0;
    double upperDiameter = 0;
    int diamDiffMode = -1;
    bool isHighPile = false;
    bool isHighLowPileSwitch = false;
    bool hasDowelBar = false;
    bool hasDowelBarAnchor = false;
    bool hasTopBend = false;

    int jointType = -1;
    int leftJointType = -1;
    int rightJointType = -1;
    double jointLength = 0;
    double jointAdjustLength = 0;

    // The last calculation.
    TDRColumnStraightBarCalcParams calcParams;
    int calcBarLevel = -1;
    double calcDiameter = 0;
    int calcDiamDiffMode = -1;
    int downCalcDiamDiffMode = -1;
    bool calcIsHighPile = false;
    int cuttingLengthRoundType = -1;
    int cuttingLenUnit = -1;
    int graphLengthRoundType = -1;
    int graphLenUnitType = -1;
    Lines leftLines;
    Lines mainLines;
    Lines rightLines;

    bool olderThan1183 = false;
};

/// The straight bars to rebuild, by their old ids.
extern std::map<qint64, TDRColumnStraightBarData> g_mapUpdateItems;

struct TDRDeleteBarDataRecordUpdateExecutor
{
    /// The drawn objects whose calculated bars are to be removed.
    static std::set<qint64> m_setOfEDOID;
};
