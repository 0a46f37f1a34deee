/*
 * Adapts the reinforcement in the target database to what this product can hold. Extra bars are
 * removed, hoop texts that fail validation are replaced by a default, through bars lose their
 * parenthesised parts, and column sections are converted by an adaptor. Apart from that
 * conversion, the steps read the old text, write only if something has to change, and then enter
 * the loss in ImportReport.
 */
#include "ImportReport.h"
#include "TransferSteps.h"
#include "host/BeamSpans.h"
#include "host/CVKModelExtension.h"
#include "upgrade/Tables.h"

using namespace Tables;
using Reason = TDROpenCVKReason;

namespace {

// Stands in for hoop texts that fail validation, in columns and beams alike, and appears in the
// report as the new value.
constexpr char kDefaultHoops[] = "C8@200";

/// True when there were any.
bool removeExtraBars(HXVDBRecord record)
{
    // Both fields must be empty for the record to be left alone. The result tells the callers
    // whether there is a loss to report.
    if (record.getString(u"ExtraBar").isEmpty() && record.getString(u"ExtraHoopBar").isEmpty())
        return false;
    record.setString(u"ExtraBar", "");
    record.setString(u"ExtraHoopBar", "");
    return true;
}

// An empty text is kept, since it means that no hoops were given and there is nothing to replace.
// The old text is read before the write because the report shows it beside the new one.
void replaceUnreadableHoops(HXVDBRecord element, QStringView field, TRBQBarInfoType type, Reason reason)
{
    const QString text = element.getString(field);
    if (text.isEmpty() || ValidateBarInfo(type, text))
        return;
    element.setString(field, kDefaultHoops);
    ImportReport::addElement(element, reason, text, kDefaultHoops);
}

void replaceSpanHoops(HXVDBRecord beam)
{
    // Writing back the part of a damaged stream that can be read would lose the rest.
    TRBQBeamSpans spans;
    if (!spans.loadFromStream(beam.getStream(u"BeamSpans")))
        return;

    // Collects the outcome of all spans, so the stream is written back once at most, and not at
    // all for a beam that needed no change.
    bool changed = false;
    for (int i = 0; i < spans.getCount(); ++i) {
        // Must be a reference, otherwise the edits would land in a copy and be missing from the
        // saved stream.
        TRBQBeamSpan& span = spans.getItems(i);
        // Reported per span: a beam with custom hoops in three spans gets three entries.
        if (!span.customHoopBars.isEmpty()) {
            span.customHoopBars.setAsString({});
            ImportReport::addDrawObj(beam, beam.masterRecord(u"ElementID"), Reason::ExtraBarsRemoved);
            changed = true;
        }
        // Unlike the element fields, a span's text goes to the validation even when it is empty.
        if (const QString text = span.hoopBar.getAsString();
            !ValidateBarInfo(TRBQBarInfoType::BeamHoops, text)) {
            span.hoopBar.setAsString(kDefaultHoops);
            ImportReport::addDrawObj(beam, beam.masterRecord(u"ElementID"), Reason::BeamHoopsReplaced, text,
                                     kDefaultHoops);
            changed = true;
        }
    }
    if (changed)
        beam.setStream(u"BeamSpans", spans.saveToStream());
}

/// A later group with parentheses goes as a whole. The first loses only what is in them, unless that is all.
QString withoutParentheses(QString text)
{
    // "A+B(C)+D" becomes "A+D", because the cut starts at the plus before the group. "A(B)+C"
    // becomes "A+C", as no plus precedes the parenthesis. Each pass removes at least the
    // parenthesis it found, so the loop ends.
    for (int open = text.indexOf('('); open >= 0; open = text.indexOf('(')) {
        const int close = text.indexOf(')', open);
        const int plusBefore = text.lastIndexOf('+', open);
        const int first = plusBefore >= 0 ? plusBefore : open;
        // A text that opens with a parenthesis loses everything up to the next plus: "(A)+B"
        // becomes "B". The search starts at the closing one to pass over a plus inside, and max()
        // keeps the start from being -1, which Qt would count from the end.
        const int last = open == 0 ? text.indexOf('+', std::max(open, close)) : close;
        // Reached when there is no closing parenthesis or nothing follows a leading group. "(A)"
        // alone thus stays as it is and does not become empty.
        if (last < 0)
            break;
        text.remove(first, last - first + 1);
    }
    return text;
}

} // namespace

void TDRDeleteOtherBarsExecutor::execute()
{
    for (const HXVDBRecord element : recordsOf(m_pTargetDB, u"Element")) {
        if (removeExtraBars(element))
            ImportReport::addElement(element, Reason::ExtraBarsRemoved);
    }
    for (const HXVDBRecord object : recordsOf(m_pTargetDB, u"ElementDrawObj")) {
        // The bars are already cleared at this point. An object without an element is still
        // stripped, but has nothing to be reported under.
        if (!removeExtraBars(object))
            continue;
        if (const HXVDBRecord element = object.masterRecord(u"ElementID"))
            ImportReport::addDrawObj(object, element, Reason::ExtraBarsRemoved);
    }
}

void TDRTransSBEBarExecutor::execute()
{
    // The source is not read here. Its presence is only a condition for running at all.
    if (!m_pSourceDB || !hasTables(m_pTargetDB, {u"SBEBarModel", u"ColumnElement"}))
        return;
    const QStringList columnTables{
        "RectColumnElement",         "CircleColumnElement",   "AbnormityColumnElement",
        "ParamColumnElement",        "ExtrudedColumnElement", "RevolvedColumnElement",
        "SurfaceCurveColumnElement", "EllipseColumnElement",  "ComplexBodyColumnElement"};
    // Sections of all kinds of element share this table, so the owner's table name decides. A
    // section without an owner, or with one outside the list, is left as it is.
    for (const HXVDBRecord section : recordsOf(m_pTargetDB, u"SBEBarModel")) {
        const HXVDBRecord element = section.masterRecord(u"ElementID");
        if (element && columnTables.contains(element.table()->Name()))
            CVKSBEBarModelAdaptorDAO().updateSBESectionBarFromCVK2TDR(
                section, m_pTargetDB->GetTable(u"ColumnElement"), m_pTargetDB);
    }
}

void TDRDealColumnPropHoopBarExecutor::execute()
{
    // Each field has its own validation type, so the pairs must stay together.
    constexpr std::pair<QStringView, TRBQBarInfoType> kHoops[] = {
        {u"NodeHoopBar", TRBQBarInfoType::ColumnNodeHoops},
        {u"HoopBar", TRBQBarInfoType::ColumnHoops},
    };
    for (const HXVDBRecord column : recordsOf(m_pTargetDB, u"ColumnElement")) {
        for (const auto& [field, type] : kHoops) {
            // This value is a keyword and not a bar text. It is let through before the validation
            // so that it is not mistaken for unreadable hoops.
            if (column.getString(field) != "PlaceAsSection")
                replaceUnreadableHoops(column, field, type, Reason::ColumnHoopsReplaced);
        }
    }
}

void TDRDealBeamHoopBarExecutor::execute()
{
    // Hoops are stored twice, as a text on the element and per span in the stream of the drawn
    // beam, so both places are treated.
    for (const HXVDBRecord element : recordsOf(m_pTargetDB, u"BeamElement"))
        replaceUnreadableHoops(element, u"HoopBar", TRBQBarInfoType::BeamHoops, Reason::BeamHoopsReplaced);
    for (const HXVDBRecord beam : recordsOf(m_pTargetDB, u"BeamEDO"))
        replaceSpanHoops(beam);
}

void TDRDealFDBeamThroughBarExecutor::execute()
{
    for (const HXVDBRecord element : recordsOf(m_pTargetDB, u"FDBeamElement")) {
        const QString text = element.getString(u"BottomThroughBar");
        // The comparison also covers texts whose parentheses could not be removed: they come back
        // unchanged and are neither written nor reported.
        if (const QString shortened = withoutParentheses(text); shortened != text) {
            element.setString(u"BottomThroughBar", shortened);
            ImportReport::addElement(element, Reason::ThroughBarShortened, text, shortened);
        }
    }
}
