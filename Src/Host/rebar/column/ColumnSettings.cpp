/*
 * Finds calculation settings and joint types for a column, going from the particular to the
 * general. The column's own property comes first, then the table of the model, then a built-in
 * default, and the first match wins.
 */
#include "Columns.h"
#include "Host/rebar/SettingDefaults.h"
#include "host/HXVProject.h"
#include "host/TDRCalculator.h"

namespace {

constexpr std::pair<int, QStringView> kDefaults[] = {
    {TDRCalcParam::SideDowelBend, u"hj>=LaE:150;hj<LaE:15*d"},
    {TDRCalcParam::JointDiameter, u"1"},
    {TDRCalcParam::LengthModulus, u"10"},
};

/// The cells of a row in a column's own joint setting.
enum JointCell { Level = 1, From, To, Type };

// Without the dictionary the diameter is 0. A range that ends at 0 fits no real bar, so the search
// passes on to the next source.
double diameterOf(const QString& id)
{
    const vtx::CDatabase* barInfo = HXVKSTWManager::getKSTW("BarInfo.ZVS");
    return barInfo ? barInfo->GetTable(u"DiamDict")->Find(u"DiamID", id.toLongLong()).getDouble(u"Diameter")
                   : 0;
}

} // namespace

QString TDRColumnCalcSettingService::getValueByCalcID(int id) const
{
    for (const QString& item : m_column->properties()->stringValue(u"CalcParamSetting").split('|')) {
        // Items have the form id=value. The value is everything after the first equals sign,
        // because it may contain more of them, as in "hj>=LaE:150".
        if (item.section('=', 0, 0).toInt() == id)
            return item.section('=', 1);
    }
    if (const HXVDBRecord set = host::Model::of(m_column).table(u"CalcParamSetting").Find(u"CalcParamID", id))
        return set.getString(u"CalcParamVal");
    return host::defaultCalcParam(id);
}

QString host::defaultCalcParam(int id)
{
    for (const auto& [defaultId, value] : kDefaults) {
        if (defaultId == id)
            return value.toString();
    }
    // Callers that read a number from this get 0.
    return {};
}

TDRJointSettingParser::TDRJointSettingParser(IHXVElementDrawObj* column)
    : m_ownRows(column->properties()->stringValue(u"JointSetting"))
    , m_settings(host::Model::of(column).table(u"JointSetting"))
{
}

TRBQJointType TDRJointSettingParser::getJointType(int barLevel, double diameter) const
{
    for (const QString& text : m_ownRows.split(';', Qt::SkipEmptyParts)) {
        const QStringList row = text.split(',');
        // A row needs five cells, and the size is tested before any of them is read. The range is
        // given by diameter ids, and both of its ends belong to it.
        if (row.size() > Type && row[Level].toInt() == barLevel && diameter >= diameterOf(row[From])
            && diameter <= diameterOf(row[To]))
            return TRBQJointType(row[Type].toInt());
    }
    for (const HXVDBRecord row : m_settings.Search(u"BarLevel", barLevel)) {
        const int type = row.getInt(u"ColumnJointType", JointAsSet);
        // A row with JointAsSet decides nothing, and the search goes on. Without a MaxDiameter the
        // bar's own diameter is the limit, so the range is open upwards.
        if (type != JointAsSet && diameter >= row.getDouble(u"MinDiameter")
            && diameter <= row.getDouble(u"MaxDiameter", diameter))
            return TRBQJointType(type);
    }
    return host::defaultJointType(diameter);
}
