/*
 * Turns an element, or a drawn object with its element, into one row of the import report and
 * hands it to the shared collector; both functions build the row the same way and differ in the id
 * it carries.
 */
#include "ImportReport.h"

namespace ImportReport {
namespace {

TDROpenCVKProcessInfo entry(qint64 id, HXVDBRecord element, TDROpenCVKReason reason, const QString& oldValue,
                            const QString& newValue)
{
    // Floor, type and description all come from the element, so a drawn object adds nothing but
    // its id.
    const HXVDBRecord floor = element.masterRecord(u"FloorID");
    return {id,
            reason,
            element.getString(u"Description"),
            element.masterRecord(u"ElementTypeID").getString(u"Description"),
            floor.getString(u"Description"),
            floor.getDouble(u"Height"),
            oldValue,
            newValue};
}

} // namespace

void addElement(HXVDBRecord element, TDROpenCVKReason reason, const QString& oldValue,
                const QString& newValue)
{
    TDROpenCVKErrorCollector::getInstance()->addElementProcessInfo(
        entry(element.id(), element, reason, oldValue, newValue));
}

void addDrawObj(HXVDBRecord object, HXVDBRecord element, TDROpenCVKReason reason, const QString& oldValue,
                const QString& newValue)
{
    TDROpenCVKErrorCollector::getInstance()->addProcessInfo(
        entry(object.id(), element, reason, oldValue, newValue));
}

} // namespace ImportReport
