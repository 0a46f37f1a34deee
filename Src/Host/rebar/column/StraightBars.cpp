/*
 * Keeps the stored straight bars of a column in step with its section and gives access to them.
 * Each bar is a record that knows its column by OwnerID, its place by SectionPointID and the bar
 * it runs into by UpBarID. syncStraightBars computes the section, matches records to points by id,
 * then removes, updates or creates records, and renumbers if the set of bars changed. The manager
 * serves callers that need bar pointers, which last until its next resetService.
 */
#include "Columns.h"
#include "Host/store/Records.h"
#include "host/HXVService.h"

namespace {

vtx::CDBTable& straightBarTable(IHXVModel& model)
{
    return *model.database()->GetTable(u"ColumnStraightBar");
}

void describe(HXVDBRecord bar, const RBQSBEPointBarEO& point)
{
    host::setValues(bar, {{u"SectionPointID", point.id},
                          {u"OffsetX", point.offset.x()},
                          {u"OffsetY", point.offset.y()},
                          {u"IsCorner", point.isCorner},
                          {u"BarLevel", point.level},
                          {u"Diameter", point.diameter}});
}

/// Calls back with each bar and the place of its point on the way round the section, counted from 0.
template <class Function>
void forEachPlace(const IHXVElementDrawObj* column, const CVKSBESectionBarEO& section, Function function)
{
    for (const ITDRColumnStraightBar bar : host::straightBarsOf(column)) {
        // The place is the index in pointBars, so bars with no point in the section are passed
        // over.
        if (const RBQSBEPointBarEO* point = section.getPointBarByID(bar.sectionPointId()))
            function(bar, int(point - section.pointBars.data()));
    }
}

} // namespace

ITDRColumnStraightBar ITDRColumnStraightBar::above() const
{
    const QVariant upperId = m_record.data(u"UpBarID");
    return ITDRColumnStraightBar(upperId.isValid() ? m_record.table()->FindByID(upperId.toLongLong())
                                                   : HXVDBRecord());
}

ITDRColumnStraightBar ITDRColumnStraightBar::below() const
{
    // The link is stored in the lower bar alone, so the way down is a search for the record that
    // names this one.
    return ITDRColumnStraightBar(m_record ? m_record.table()->Find(u"UpBarID", id()) : HXVDBRecord());
}

void ITDRColumnStraightBar::remove() const
{
    // Has to precede the erase: the search needs this bar's id, and the lower bar would otherwise
    // go on pointing to a record that is gone.
    below().disconnectUp();
    m_record.erase();
}

TDRColumnStraightBarManager* TDRColumnStraightBarManager::instance()
{
    static TDRColumnStraightBarManager manager;
    return &manager;
}

void TDRColumnStraightBarManager::resetService(IHXVService* service)
{
    m_service = service;
    // Ends the life of all pointers given out by find and findByOwnerId, since they point into
    // this map.
    m_bars.clear();
    m_selection = {};
}

ITDRColumnStraightBar* TDRColumnStraightBarManager::find(qint64 id)
{
    return m_service ? barOf(straightBarTable(*m_service->model()).FindByID(id)) : nullptr;
}

QVector<ITDRColumnStraightBar*> TDRColumnStraightBarManager::findByOwnerId(qint64 columnId)
{
    if (!m_service)
        return {};
    QVector<ITDRColumnStraightBar*> bars;
    for (const HXVDBRecord record : straightBarTable(*m_service->model()).Search(u"OwnerID", columnId))
        bars << barOf(record);
    return bars;
}

ITDRColumnStraightBar* TDRColumnStraightBarManager::barOf(HXVDBRecord record)
{
    // One entry for each record address, so repeated lookups of a record give the same pointer.
    return record ? &m_bars.try_emplace(record.address(), record).first->second : nullptr;
}

void TDRColumnStraightBarCommon::createColumnStraightBar(const IHXVElementDrawObj* column,
                                                         const RBQSBEPointBarEO& point)
{
    const HXVDBRecord bar = straightBarTable(host::Model::of(column)).NewRecord();
    // A new bar starts with both ends unmarked. Its pile and position number are left to the
    // recalculation in syncStraightBars.
    host::setValues(bar, {{u"OwnerID", column->id()}, {u"HasTopBend", false}, {u"HasDowelBar", false}});
    describe(bar, point);
    bar.add();
}

void TDRColumnCommon::reCalcColumnStraightBarPileState(const IHXVElementDrawObj* column,
                                                       const CVKSBESectionBarEO& section)
{
    // Joints in neighbouring bars must not line up, so bars alternate between a low and a high pile.
    forEachPlace(column, section, [](ITDRColumnStraightBar bar, int place) { bar.setHighPile(place % 2); });
}

void TDRColumnCommon::reCalcColumnStraightBarPostionNo(const IHXVElementDrawObj* column,
                                                       const CVKSBESectionBarEO& section)
{
    forEachPlace(column, section,
                 [](ITDRColumnStraightBar bar, int place) { bar.record().setInt(u"PositionNo", place + 1); });
}

namespace host {

std::vector<ITDRColumnStraightBar> straightBarsOf(const IHXVElementDrawObj* column)
{
    const HXVDBRecords records = straightBarTable(Model::of(column)).Search(u"OwnerID", column->id());
    return std::vector<ITDRColumnStraightBar>(records.begin(), records.end());
}

void syncStraightBars(IHXVElementDrawObj* column)
{
    CVKSBEAppService editor;
    editor.syncSectionBarData(column->element());
    const std::unique_ptr<CVKSBESectionBarEO> found = editor.getSectionBarEO();
    // Without a valid section no point is found for any bar, and all bars of the column are
    // removed.
    const CVKSBESectionBarEO section = found ? *found : CVKSBESectionBarEO();

    const ScopedEdit edit(*Model::of(column).database());
    const std::vector<ITDRColumnStraightBar> bars = straightBarsOf(column);
    QSet<int> keptPoints;
    for (const ITDRColumnStraightBar bar : bars) {
        const RBQSBEPointBarEO* point = section.getPointBarByID(bar.sectionPointId());
        // Of several bars with the same point, the first one stays.
        if (!point || keptPoints.contains(point->id)) {
            bar.remove();
            continue;
        }
        // Compared before describe overwrites the old offset. A moved bar may no longer meet its
        // neighbours, so its marks go; a new diameter or grade alone leaves them.
        if (point->offset != bar.offset())
            clearMarks(bar);
        describe(bar.record(), *point);
        keptPoints << point->id;
    }
    for (const RBQSBEPointBarEO& point : section.pointBars) {
        if (!keptPoints.contains(point.id))
            TDRColumnStraightBarCommon::createColumnStraightBar(column, point);
    }

    // The piles may be the user's choice, and stay for as long as the same bars do.
    if (size_t(keptPoints.size()) != bars.size() || bars.size() != section.pointBars.size()) {
        TDRColumnCommon::reCalcColumnStraightBarPileState(column, section);
        TDRColumnCommon::reCalcColumnStraightBarPostionNo(column, section);
    }
}

} // namespace host
