/*
 * Gathers the old straight bars into g_mapUpdateItems, one entry per bar id. The main table is
 * read first and gives each bar its full data, the insertion point coming from a separate shape
 * table. The passes after it only add links and flags to those entries, finding them by the bar
 * ids that their own rows carry. A new pass of that kind therefore belongs after the main one.
 */
#include "OldStraightBars.h"

#include "Tables.h"
#include "host/TDRUpgradeData.h"

using namespace Tables;

namespace {

using Bar = TDRColumnStraightBarData;

// Ties a column name to the member that receives its value, so one loop per value type can fill a
// bar. A new column of a known type needs only a row in the matching array.
template <class T>
struct Field
{
    QStringView name;
    T Bar::*member;
};

// The names are the columns' own spelling, "PostionNo" included. Correcting one here would make
// the lookup miss the stored column.
constexpr Field<int> kIntegers[] = {
    {u"SBEBarID", &Bar::sbeBarId},
    {u"SBEBarType", &Bar::sbeBarType},
    {u"BarLevel", &Bar::barLevel},
    {u"CalcBarLevel", &Bar::calcBarLevel},
    {u"CalcDiamDiffMode", &Bar::calcDiamDiffMode},
    {u"DiamDiffMode", &Bar::diamDiffMode},
    {u"DownCalcDiamDiffMode", &Bar::downCalcDiamDiffMode},
    {u"JointType", &Bar::jointType},
    {u"LeftJointType", &Bar::leftJointType},
    {u"RightJointType", &Bar::rightJointType},
    {u"PostionNo", &Bar::postionNo},
};

constexpr Field<double> kLengths[] = {
    {u"CalcDiameter", &Bar::calcDiameter},           {u"Diameter", &Bar::diameter},
    {u"jointAdjustLength", &Bar::jointAdjustLength}, {u"JointLength", &Bar::jointLength},
    {u"LowerDiameter", &Bar::lowerDiameter},         {u"UpperDiameter", &Bar::upperDiameter},
};

constexpr Field<bool> kFlags[] = {
    {u"CalcIsHighPile", &Bar::calcIsHighPile},
    {u"IsHighLowPileSwitch", &Bar::isHighLowPileSwitch},
    {u"IsHighPile", &Bar::isHighPile},
};

// Column and member names differ here, so the pairing rests on these rows alone.
constexpr Field<Bar::Lines> kLines[] = {
    {u"LeftLines3D", &Bar::leftLines},
    {u"MainLines3D", &Bar::mainLines},
    {u"RightLines3D", &Bar::rightLines},
};

/// For the fields that the oldest builds did not have.
int laterField(HXVDBRecord record, QStringView field, int whenMissing)
{
    // Two kinds of absence are told apart. With no CuttingLenUnit column the caller's 1 is used,
    // while a column that exists but holds null gives -1.
    return record.hasField(field) ? record.getInt(field, -1) : whenMissing;
}

// Builds a bar from its own record, except for the insertion point, which belongs to the shape
// whose EDOID is the bar's id.
Bar readBar(HXVDBRecord record, const vtx::CDatabase* database)
{
    Bar bar;
    bar.id = record.id();
    bar.columnId = record.getInt64(u"PID", -1);
    // The stream can hold several points, of which the first counts. If there is none, value(0)
    // gives a default point where plain indexing would run past the end.
    bar.insertPoint = vtx::pointsFromStream(
                          findRecord(database, u"PointSolidShape", u"EDOID", bar.id).getStream(u"InsertPt"))
                          .value(0);
    bar.calcParams.loadFromStream(record.getStream(u"CalcSettings"));

    // A null integer becomes -1, so 0 remains a value that was really stored.
    for (const auto& field : kIntegers)
        bar.*field.member = record.getInt(field.name, -1);
    for (const auto& field : kLengths)
        bar.*field.member = record.getDouble(field.name);
    for (const auto& field : kFlags)
        bar.*field.member = record.getBool(field.name);
    for (const auto& field : kLines)
        bar.*field.member = vtx::numbersFromStream(record.getStream(field.name));

    bar.cuttingLengthRoundType = laterField(record, u"CuttingLengthRoundType", 0);
    bar.cuttingLenUnit = laterField(record, u"CuttingLenUnit", 1);
    bar.graphLengthRoundType = laterField(record, u"GraphLengthRoundType", 0);
    bar.graphLenUnitType = laterField(record, u"GraphLenUnitType", 0);
    return bar;
}

} // namespace

void collectOldStraightBars(const vtx::CDatabase* database, bool olderThan1183)
{
    // Only the main table is required. If one of the others is missing, its loop below has no
    // records to visit and the bars keep their default links and flags.
    if (!hasTables(database, {u"StraightBarEdo"}))
        return;

    for (const HXVDBRecord record : recordsOf(database, u"StraightBarEdo")) {
        Bar bar = readBar(record, database);
        bar.olderThan1183 = olderThan1183;
        g_mapUpdateItems.emplace(bar.id, std::move(bar));
    }

    // Each connection is entered at both ends. A row with up 7 and down 9 gives bar 7 the
    // downBarId 9 and bar 9 the upBarId 7.
    for (const HXVDBRecord connection : recordsOf(database, u"StraightBarConnectEdo")) {
        const qint64 up = connection.getInt64(u"UpStraightBarID", -1);
        const qint64 down = connection.getInt64(u"DownStraightBarID", -1);
        g_mapUpdateItems[up].downBarId = down;
        g_mapUpdateItems[down].upBarId = up;
    }

    // An anchor names its dowel, not its bar, so the dowel pass must come first to record which
    // bar each dowel belongs to. With dowel 30 under bar 7, an anchor whose PID is 30 marks bar 7.
    std::map<qint64, qint64> barOfDowel;
    for (const HXVDBRecord dowel : recordsOf(database, u"StraightBarDowelBarEdo")) {
        const qint64 bar = dowel.getInt64(u"PID", -1);
        g_mapUpdateItems[bar].hasDowelBar = true;
        barOfDowel.emplace(dowel.id(), bar);
    }
    for (const HXVDBRecord anchor : recordsOf(database, u"DowelBarAnchorEdo"))
        g_mapUpdateItems[barOfDowel[anchor.getInt64(u"PID", -1)]].hasDowelBarAnchor = true;
    // A bend hangs directly on its bar, so its PID needs no detour through another table.
    for (const HXVDBRecord bend : recordsOf(database, u"StraightBarTopbarBendEdo"))
        g_mapUpdateItems[bend.getInt64(u"PID", -1)].hasTopBend = true;
}
