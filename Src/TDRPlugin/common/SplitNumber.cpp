/*
 * Moves an element's number between its host properties and a value of three parts. Reading leaves
 * the object unchanged; clear and writeTo set the parts with notification and then reset the
 * whole.
 */
#include "SplitNumber.h"

#include "host/TDRBusinessOper.h"

SplitNumber SplitNumber::of(IHXVEObject* object)
{
    const IHXVProperties* properties = object->properties();
    return {properties->stringValue(kPrefix), properties->stringValue(kContent),
            properties->stringValue(kSuffix)};
}

QString SplitNumber::numberPartOf(IHXVEObject* object)
{
    const IHXVProperties* properties = object->properties();
    QString number = properties->stringValue(kWhole);
    // Works on `number` in place: "KZ12a" with prefix "KZ" and suffix "a" leaves "12".
    TDRStrCompareOperation::extractNumber(number, properties->stringValue(kPrefix),
                                          properties->stringValue(kSuffix));
    return number;
}

void SplitNumber::clear(IHXVEObject* object)
{
    for (const QStringView part : {kPrefix, kContent, kSuffix})
        object->properties()->setString(part, {}, Notify);
    object->properties()->reset(kWhole);
}

void SplitNumber::writeTo(IHXVEObject* object) const
{
    IHXVProperties* properties = object->properties();
    properties->setString(kContent, content, Notify);
    properties->setString(kPrefix, prefix, Notify);
    properties->setString(kSuffix, suffix, Notify);
    // Without the reset, a value of the whole's own could outlive the new parts.
    properties->reset(kWhole);
}
