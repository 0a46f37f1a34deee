/*
 * Works out the hoops and ties of columns from the line bars of their sections. For each kind of
 * bar, analyze lists the spaced bars over the height and then any locating bars that are set, and
 * returns them with the column and the outcome. calculateColumnHoops stores this at once, whereas
 * TDRColumnHoopAnalyzer only returns it and leaves the storing to storeColumnHoops.
 */
#include "ColumnHoops.h"

#include "Columns.h"
#include "Host/rebar/members/BarList.h"
#include "host/TDRHoopBarCounts.h"

namespace host {
namespace {

using Setting = TDRSetLocationHoopBarCount;

constexpr double kHooksInDiameters = 24;

// The names for the spaced and the locating bars of a role, with the getters for their counts. The
// member pointers let analyze treat all roles alike.
struct Role
{
    QStringView name;
    QStringView locatingName;
    QString (Setting::*inside)() const;
    QString (Setting::*above)() const;
};

/// By RBQSBELineBarEO::Role.
constexpr Role kRoles[] = {
    {u"外箍", u"定位外箍", &Setting::getOuterHoopBaseInside, &Setting::getOuterHoopBaseTop},
    {u"内箍", u"定位内箍", &Setting::getInnerHoopBaseInside, &Setting::getInnerHoopBaseTop},
    {u"拉筋", u"定位拉筋", &Setting::getTieBaseInside, &Setting::getTieBaseTop},
};

/// The whole height. The close spacing holds at the foot, beneath the beams and between them.
BarList::Range rangeOf(IHXVElementDrawObj* column)
{
    const int beamHeight = TDRColumnAutoCalcBeamHeight::GetBeamHeight(column);
    const double netHeight = TDRColumnAutoCalcBeamHeight::calcNetHeight(column, beamHeight);
    // With a net height of 3000, beams of 600 and an end zone of 500, the close stretches are 500
    // at the foot, 500 beneath the beams and 600 between them, 1600 in all. The range takes half
    // of that, 500 + 600 / 2 = 800.
    return {netHeight + beamHeight, 1, endZoneOf(column, netHeight) + beamHeight / 2.0};
}

TDRColumnCalcSBELineBars analyze(ITDRProject& project, IHXVElementDrawObj* column)
{
    CVKSBEAppService editor;
    // The section is synchronized before it is read, so that the line bars fit the present
    // element.
    editor.syncSectionBarData(column->element());
    const std::unique_ptr<CVKSBESectionBarEO> section = editor.getSectionBarEO();
    if (!section)
        return {column, {}, HXVResult::failure("没有纵筋，请检查截面和角筋")};

    const std::vector<Setting> settings =
        project.getTDRSetLocationHoopBarCountContainer()->getLocationHoopBarList(column->id());
    const std::vector<RBQSBELineBarEO>& lineBars = section->getLineBars();
    BarList::Range range = rangeOf(column);
    BarList list;
    for (auto bar = lineBars.begin(); bar != lineBars.end(); ++bar) {
        const auto isAlike = [&](const RBQSBELineBarEO& other) {
            return other.role == bar->role && other.length == bar->length;
        };
        // Bars of the same role and length are one kind, and only the first of them is worked on.
        // Three ties of equal length give one entry with 3 layers.
        if (std::any_of(lineBars.begin(), bar, isAlike))
            continue;

        // The role is used as an index, so the rows of kRoles have to keep the order of the
        // enumeration.
        const Role& role = kRoles[bar->role];
        const QString& text = bar->info.text;
        // Settings are matched by the spacing as text: "8@100/200" looks for "100/200".
        const auto setting = std::find_if(settings.begin(), settings.end(), [&](const Setting& candidate) {
            return candidate.getSpace() == text.section('@', 1, 1);
        });
        // No matching setting, or a count that is no number, gives 0.
        const auto countOf = [&](QString (Setting::*count)() const) -> int {
            return setting == settings.end() ? 0 : ((*setting).*count)().toUShort();
        };

        const BarList::Length length{bar->length, kHooksInDiameters};
        // The range is reused for all kinds, so the layers and the count left out must be set anew
        // each time.
        range.layers = int(std::count_if(bar, lineBars.end(), isAlike));
        range.leftOut = countOf(role.above);
        list.addSpaced(ITDRMainBar::Hoop, role.name.toString(), text, length, range);
        // With 2 layers and 3 locating bars inside, 6 are added.
        if (const int inside = countOf(role.inside); inside > 0)
            list.addSoMany(ITDRMainBar::Hoop, role.locatingName.toString(), text, length,
                           range.layers * inside);
    }
    return {column, list.bars(), list.result()};
}

} // namespace

HXVResult storeColumnHoops(ITDRProject& project, const TDRColumnCalcSBELineBars& hoops)
{
    if (hoops.result)
        project.barCommandModel()->setBars(hoops.column->id(), ITDRMainBar::Hoop, hoops.bars);
    return hoops.result;
}

HXVResult calculateColumnHoops(ITDRProject& project, IHXVElementDrawObj* column)
{
    return storeColumnHoops(project, analyze(project, column));
}

} // namespace host

std::vector<TDRColumnCalcSBELineBars>
TDRColumnHoopAnalyzer::calcElement(const std::vector<qint64>& elementIds) const
{
    std::vector<qint64> edoIds;
    for (const qint64 id : elementIds) {
        if (const IHXVElement* element = m_service->model()->elementManager()->findById(id)) {
            for (const IHXVElementDrawObj* column : element->drawObjs())
                edoIds.push_back(column->id());
        }
    }
    return calcEdos(edoIds);
}

std::vector<TDRColumnCalcSBELineBars> TDRColumnHoopAnalyzer::calcEdos(const std::vector<qint64>& edoIds) const
{
    ITDRProject* project = GetTDRProjectExtra(m_service);
    if (!project)
        return {};
    std::vector<TDRColumnCalcSBELineBars> results;
    for (const qint64 id : edoIds) {
        IHXVElementDrawObj* column = m_service->model()->drawObjManager()->findById(id);
        // Unknown and locked columns give no result, so results have to be matched by their column
        // and not by their position among the ids.
        if (column && !column->isLocked())
            results.push_back(host::analyze(*project, column));
    }
    return results;
}
