/*
 * Rewrites the joint settings of columns from ranges of diameters to rows that name the diameters
 * by their id. The ids come from "DiamDict" in the bar information, so the step fails without that
 * database. Columns with the same old text share one conversion.
 */
#include "TDRColumnHXV5JointSettingExecutor.h"

#include "upgrade/Tables.h"
#include "upgrade/steps/SharedSteps.h"

#include <QHash>
#include <QRegularExpression>

using namespace Tables;

namespace {

using DiameterIds = QHash<double, int>;

// Categories 1 to 4 repeat the column's own ranges. Categories 5 and 6 get one fixed row each.
constexpr int kCategoriesWithRanges = 4;
constexpr double kLargestDiameterOfCategory1 = 32;
constexpr int kMemberKinds = 14;

struct Range
{
    double from;
    double to;
    int jointType;
};

std::vector<Range> parseRanges(const QString& text)
{
    // "12~25:3" gives from 12, to 25 and joint type 3. A part of another form is skipped, so a
    // text without ranges ends up with the two fixed rows alone.
    static const QRegularExpression form(R"(^\s*([\d.]+)\s*~\s*([\d.]+)\s*:\s*(-?\d+)\s*$)");
    std::vector<Range> ranges;
    for (const QString& part : text.split(";")) {
        if (const QRegularExpressionMatch match = form.match(part); match.hasMatch())
            ranges.push_back(
                {match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toInt()});
    }
    return ranges;
}

QString toRows(const QString& oldText, const DiameterIds& ids)
{
    QString rows;
    int rowNumber = 0;
    // A row has 4 leading numbers, 14 times the joint type, two lengths and the type once more,
    // which makes 21. Row numbers run on across the categories. Diameters are looked up by their
    // exact value, and an unknown one gets the id 0.
    const auto addRow = [&](int category, const Range& range) {
        const QString type = QString::number(range.jointType);
        rows += QStringLiteral("%1,%2,%3,%4,")
                    .arg(rowNumber++)
                    .arg(category)
                    .arg(ids.value(range.from))
                    .arg(ids.value(range.to));
        rows += (type + ',').repeated(kMemberKinds) + "8000,12000," + type + ';';
    };

    const std::vector<Range> ranges = parseRanges(oldText);
    for (int category = 1; category <= kCategoriesWithRanges; ++category) {
        for (const Range& range : ranges) {
            // Category 1 ends at 32: "12~25:3;25~40:5" gives 12 to 25 with type 3 and 25 to 32
            // with type 5. The ranges after a cut one are dropped, which relies on their ascending
            // order.
            if (category == 1 && range.to > kLargestDiameterOfCategory1) {
                addRow(category, {range.from, kLargestDiameterOfCategory1, range.jointType});
                break;
            }
            addRow(category, range);
        }
    }
    addRow(5, {4, 12, 0});
    addRow(6, {6.5, 14, 0});
    return rows;
}

} // namespace

bool TDRColumnHXV5JointSettingExecutor::execUpgrade()
{
    const auto barInfo = hasDatabases() ? openBarInfo() : nullptr;
    if (!barInfo)
        return false;

    DiameterIds ids;
    for (const HXVDBRecord diameter : recordsOf(barInfo.get(), u"DiamDict"))
        ids.insert(diameter.getDouble(u"Diameter"), diameter.getInt(u"DiamID", -1));

    clearTables(m_pTargetDB, {u"JointSetting"});
    QHash<QString, QString> converted; // nearly all columns have one of a few texts
    for (const HXVDBRecord column : recordsOf(m_pTargetDB, {u"ColumnElement", u"ColumnEDO"})) {
        const QString oldText = column.getString(u"JointSetting");
        if (!converted.contains(oldText))
            converted.insert(oldText, toRows(oldText, ids));
        column.setString(u"JointSetting", converted.value(oldText));
    }
    return true;
}
