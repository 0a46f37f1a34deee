#include "BarStore.h"

#include "Host/store/Records.h"

namespace host {
namespace {

ITDRMainBar::Kind kindOf(HXVDBRecord record)
{
    return record.getInt(u"Kind") == ITDRMainBar::Hoop ? ITDRMainBar::Hoop : ITDRMainBar::Longitudinal;
}

ITDRMainBar barOf(HXVDBRecord record)
{
    return {kindOf(record),
            record.getString(u"Name"),
            record.getInt(u"BarLevel"),
            record.getDouble(u"Diameter"),
            record.getInt(u"Count"),
            record.getDouble(u"Length"),
            record.getString(u"Spacing"),
            record.getString(u"Formula"),
            {record.getDouble(u"CourseFrom"), record.getDouble(u"CourseTo"), record.getDouble(u"StartBend"),
             record.getDouble(u"EndBend")}};
}

void write(HXVDBRecord record, const ITDRMainBar& bar)
{
    setValues(record, {{u"Kind", int(bar.kind)},
                       {u"Name", bar.name},
                       {u"BarLevel", bar.level},
                       {u"Diameter", bar.diameter},
                       {u"Count", bar.count},
                       {u"Length", bar.length},
                       {u"Spacing", bar.spacing},
                       {u"Formula", bar.formula},
                       {u"CourseFrom", bar.course.from},
                       {u"CourseTo", bar.course.to},
                       {u"StartBend", bar.course.startBend},
                       {u"EndBend", bar.course.endBend}});
}

} // namespace

std::vector<ITDRMainBar> BarStore::bars(qint64 objectId) const
{
    std::vector<ITDRMainBar> bars;
    for (const HXVDBRecord record : m_table.Search(u"EdoID", objectId))
        bars.push_back(barOf(record));
    std::stable_partition(bars.begin(), bars.end(),
                          [](const ITDRMainBar& bar) { return bar.kind == ITDRMainBar::Longitudinal; });
    return bars;
}

void BarStore::setBars(qint64 objectId, ITDRMainBar::Kind kind, const std::vector<ITDRMainBar>& bars)
{
    // The old records are written over, so that a calculation with the same result changes nothing.
    const ScopedEdit edit(*m_table.Database());
    auto bar = bars.begin();
    for (const HXVDBRecord record : m_table.Search(u"EdoID", objectId)) {
        if (kindOf(record) != kind)
            continue;
        if (bar == bars.end())
            record.erase();
        else
            write(record, *bar++);
    }
    for (; bar != bars.end(); ++bar) {
        const HXVDBRecord record = m_table.NewRecord();
        record.setInt64(u"EdoID", objectId);
        write(record, *bar);
        record.add();
    }
}

void BarStore::removeBars(qint64 objectId)
{
    const ScopedEdit edit(*m_table.Database());
    for (const HXVDBRecord record : m_table.Search(u"EdoID", objectId))
        record.erase();
}

} // namespace host
