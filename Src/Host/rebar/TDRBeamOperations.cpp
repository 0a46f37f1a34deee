/*
 * Sorts beams into groups, tells what kind of beam an object is, and copies spans or calculated
 * bars from one beam to another. Spans are reduced to lists of rounded lengths and of bar texts,
 * which serve both as map keys and for comparing two beams. Both copies pass checkCopy first and
 * write to the target's first owner; a failure comes back as an error code, which
 * buildErrorMessage turns into text.
 */
#include "host/TDRBeamOperations.h"

#include "host/TDRBusinessOper.h"
#include "members/MemberBars.h"

#include <cmath>
#include <limits>

namespace {

using Error = TDRBeamCheckErrorType;

/// The lengths of the spans, to the millimetre.
std::vector<double> supportsOf(const TRBQBeamSpans& spans)
{
    // Rounding makes exact comparison usable: 5999.7 and 6000.2 both become 6000. Lengths on
    // either side of a half still differ, as 6000.4 and 6000.6 do.
    std::vector<double> lengths;
    for (const TRBQBeamSpan& span : spans)
        lengths.push_back(std::round(span.length));
    return lengths;
}

QStringList annotationsOf(const TRBQBeamSpans& spans)
{
    // Five texts for each span in a fixed order, blank ones included, so that the same index means
    // the same place in two beams with equally many spans.
    QStringList texts;
    for (const TRBQBeamSpan& span : spans) {
        texts << span.startSupportBars.getAsString() << span.endSupportBars.getAsString()
              << span.bottomBars.getAsString() << span.hoopBar.getAsString()
              << span.customHoopBars.getAsString();
    }
    return texts;
}

Error checkCopy(IHXVElementDrawObj* source, IHXVElementDrawObj* target)
{
    // The lock is read from the first owner because that is the object the copies write to.
    if (target->firstOwner()->isLocked())
        return Error::TargetLocked;
    const std::optional<TRBQBeamSpans> from = host::spansOf(source);
    const std::optional<TRBQBeamSpans> to = host::spansOf(target);
    if (!from || !to)
        return Error::SpansDamaged;
    // Number and order of the spans count too: 6000, 4000 does not match 4000, 6000.
    return supportsOf(*from) == supportsOf(*to) ? Error::Success : Error::SupportsDiffer;
}

QString reasonOf(Error error)
{
    switch (error) {
    case Error::TargetLocked:
        return "目的梁已锁定";
    case Error::SpansDamaged:
        return "梁跨数据已损坏";
    case Error::SupportsDiffer:
        return "目的梁与源梁的支座不同";
    case Error::NoResult:
        return "源梁没有计算结果";
    case Error::Success:
        break;
    }
    return {};
}

} // namespace

std::map<QString, TDRBeams> TDRBeamCheckOperation::classifyBeams(const TDRBeams& beams)
{
    std::map<QString, TDRBeams> groups;
    for (IHXVElementDrawObj* beam : beams) {
        // A bar in the name itself would be taken for the end of it.
        const QString name = beam->element()->name().replace('|', u'｜');
        const QString spanCount = beam->properties()->stringValue(u"SpanCount");
        // A beam named B1 with span count 3 goes under "B1|3"; without a span count the key is the
        // name alone.
        groups[spanCount.isEmpty() ? name : name + '|' + spanCount].push_back(beam);
    }
    return groups;
}

std::vector<TDRBeamCheckOperation::SupportClass> TDRBeamCheckOperation::splitBeams(const TDRBeams& beams)
{
    std::vector<SupportClass> classes;
    // The outer key is the span lengths, the inner one the bar texts. Each outer entry becomes one
    // class, with one group for each different set of texts.
    std::map<std::vector<double>, std::map<QStringList, TDRBeams>> bySupports;
    // A beam whose spans cannot be read forms a class of its own. These classes come first in the
    // result, since the map is emptied only after this loop.
    for (IHXVElementDrawObj* beam : beams) {
        if (const std::optional<TRBQBeamSpans> spans = host::spansOf(beam))
            bySupports[supportsOf(*spans)][annotationsOf(*spans)].push_back(beam);
        else
            classes.push_back({TDRBeams{beam}});
    }
    for (auto& [supports, byAnnotations] : bySupports) {
        SupportClass& supportClass = classes.emplace_back();
        for (auto& [annotations, alike] : byAnnotations)
            supportClass.push_back(std::move(alike));
    }
    return classes;
}

int TDRBeamCheckOperation::collectYWBZCount(IHXVElementDrawObj* beam)
{
    const QStringList texts = annotationsOf(host::spansOf(beam).value_or(TRBQBeamSpans()));
    // A null and an empty string compare equal in Qt, so both count as blank. Unreadable spans
    // give an empty list and so 0.
    return texts.size() - texts.count(QString());
}

TBeamType TDRBeamCheckOperation::getBeamType(qint64 edoId, const IHXVService* service)
{
    // By "Type1".
    static const QVector<TBeamType> kBeams{TBeamType::Frame, TBeamType::Secondary};
    static const QVector<TBeamType> kFoundationBeams{TBeamType::FoundationMain,
                                                     TBeamType::FoundationSecondary, TBeamType::Cap};

    IHXVElementDrawObj* beam = service->model()->drawObjManager()->findById(edoId);
    if (!beam || !isBeamElementType(beam))
        return TBeamType::Unknown;
    // The default covers values outside the list: 1 gives Secondary, or FoundationSecondary for a
    // foundation beam, while -1 or 3 gives Unknown.
    return (beam->elementType() == TElementType::FoundationBeam ? kFoundationBeams : kBeams)
        .value(beam->properties()->intValue(u"Type1"), TBeamType::Unknown);
}

Error TDRBeamCheckOperation::copyBeamState(IHXVElementDrawObj* source, IHXVElementDrawObj* target,
                                           IHXVService*)
{
    const Error error = checkCopy(source, target);
    // The source's spans can be dereferenced here because checkCopy has just read them with
    // success.
    if (error == Error::Success)
        target->firstOwner()->record().setStream(u"BeamSpans", host::spansOf(source)->saveToStream());
    return error;
}

Error TDRBeamCheckOperation::copyBeamCalcResult(IHXVElementDrawObj* source, IHXVElementDrawObj* target,
                                                IHXVService* service)
{
    if (const Error error = checkCopy(source, target); error != Error::Success)
        return error;
    ITDRBarCommandModel* store = GetTDRProjectExtra(service)->barCommandModel();
    const std::vector<ITDRMainBar> bars = store->bars(source->firstOwner()->id());
    if (bars.empty())
        return Error::NoResult;

    // This is a binary search, so it relies on the store listing all other bars before the hoops.
    const auto hoops = std::partition_point(
        bars.begin(), bars.end(), [](const ITDRMainBar& bar) { return bar.kind != ITDRMainBar::Hoop; });
    store->setBars(target->firstOwner()->id(), ITDRMainBar::Longitudinal, {bars.begin(), hoops});
    store->setBars(target->firstOwner()->id(), ITDRMainBar::Hoop, {hoops, bars.end()});
    // A reversal leaves the bars with what was the first object.
    for (IHXVElementDrawObj* later = target->firstOwner()->nextOwner(); later; later = later->nextOwner())
        store->removeBars(later->id());
    return Error::Success;
}

QString TDRBeamCheckOperation::buildErrorMessage(const std::set<Error>& errors)
{
    QString message;
    // The set gives each reason once, in the order of the enum. Each starts with a line break, the
    // first too, so the text can follow a heading.
    for (const Error error : errors)
        message += '\n' + reasonOf(error);
    return message;
}

int TDRClassifyItemDataSort::compareBeamNumber(IHXVElementDrawObj* a, IHXVElementDrawObj* b)
{
    return TDRStrCompareOperation::strCompare(a->properties()->stringValue(u"CodeNumber"),
                                              b->properties()->stringValue(u"CodeNumber"));
}

bool TDRClassifyItemDataSort::compareEdoByBarNum(const TDRBeamSortKey& a, const TDRBeamSortKey& b)
{
    // Equal numbers fall back on the place, which gives such beams a definite order.
    return a.number == b.number ? a.place < b.place
                                : TDRStrCompareOperation::strCompare(a.number, b.number) < 0;
}

int TDRBeamModelCommon::findFirstNumberOfString(const QString& text)
{
    const auto isDigit = [](QChar c) { return c >= '0' && c <= '9'; };
    qint64 number = 0;
    // Takes the first run of ASCII digits: "B12-3" gives 12, and a text without digits gives 0.
    // Capping at each step keeps the 64-bit product from overflowing, however long the run is.
    for (auto c = std::find_if(text.begin(), text.end(), isDigit); c != text.end() && isDigit(*c); ++c)
        number = std::min<qint64>(number * 10 + c->digitValue(), std::numeric_limits<int>::max());
    return int(number);
}
