/*
 * Keeps the calculated bars of an object as records, grouped by kind and by a batch number that
 * the records of one calculation share. Reading takes the highest batch of each kind; writing
 * compares the new bars with that batch and replaces the kind's records if they differ. A field
 * added to the bar has to go into barOf(), write() and tied() alike, or it is lost on reading or a
 * change to it goes unnoticed.
 */
#include "BarStore.h"

#include "Host/store/Records.h"

namespace host {
namespace {

ITDRMainBar::Kind kindOf(HXVDBRecord record)
{
    // A stored number other than Hoop reads as Longitudinal.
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

auto tied(const ITDRMainBar& bar)
{
    return std::tie(bar.kind, bar.name, bar.level, bar.diameter, bar.count, bar.length, bar.spacing,
                    bar.formula, bar.course.from, bar.course.to, bar.course.startBend, bar.course.endBend);
}

/// Undoing a calculation brings its predecessor's records back, even where a later one was no undo step.
std::vector<ITDRMainBar> latestBars(const HXVDBRecords& records, ITDRMainBar::Kind kind)
{
    // One pass with a running maximum, whatever the order of the records: for batches 5, 5, 9, 5
    // the two bars of 5 are collected, 9 clears them, and the last 5 is skipped as lower.
    std::vector<ITDRMainBar> bars;
    qint64 latest = 0;
    for (const HXVDBRecord record : records) {
        const qint64 batch = record.getInt64(u"Batch");
        if (kindOf(record) != kind || batch < latest)
            continue;
        if (std::exchange(latest, batch) != batch)
            bars.clear();
        bars.push_back(barOf(record));
    }
    return bars;
}

} // namespace

std::vector<ITDRMainBar> BarStore::bars(qint64 objectId) const
{
    const HXVDBRecords records = m_table.Search(u"EdoID", objectId);
    std::vector<ITDRMainBar> bars = latestBars(records, ITDRMainBar::Longitudinal);
    const std::vector<ITDRMainBar> hoops = latestBars(records, ITDRMainBar::Hoop);
    bars.insert(bars.end(), hoops.begin(), hoops.end());
    return bars;
}

void BarStore::setBars(qint64 objectId, ITDRMainBar::Kind kind, const std::vector<ITDRMainBar>& bars)
{
    // A calculation with the same result changes nothing.
    const HXVDBRecords records = m_table.Search(u"EdoID", objectId);
    // Only the latest batch is compared, bar by bar and in order, so the same bars in another
    // order count as a change.
    const std::vector<ITDRMainBar> old = latestBars(records, kind);
    const auto same = [](const ITDRMainBar& a, const ITDRMainBar& b) { return tied(a) == tied(b); };
    if (std::equal(old.begin(), old.end(), bars.begin(), bars.end(), same))
        return;

    const ScopedEdit edit(*m_table.Database());
    // Every batch of this kind goes, not just the latest, while the records of the other kind
    // stay. With no new bars the kind ends up without records.
    for (const HXVDBRecord record : records) {
        if (kindOf(record) == kind)
            record.erase();
    }
    std::optional<qint64> batch;
    for (const ITDRMainBar& bar : bars) {
        const HXVDBRecord record = m_table.NewRecord();
        // The id of the first new record becomes the batch of all: records 41, 42 and 43 get batch
        // 41. Later calculations rank higher because their ids are higher.
        batch = batch.value_or(record.id());
        setValues(record, {{u"EdoID", objectId}, {u"Batch", *batch}});
        write(record, bar);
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
