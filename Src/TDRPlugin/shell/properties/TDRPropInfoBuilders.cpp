/*
 * Turns stored property values into the texts of the property grid. A builder names its element
 * types and properties in its constructor; value then answers for one property, and displayValue
 * adjusts a text for a list of them. Both tell an element's property from a drawn object's by
 * whether drawnObjectOf gives null.
 */
#include "TDRPropInfoBuilders.h"

#include "GridProperties.h"
#include "common/SplitNumber.h"
#include "host/TDRColumnModel.h"

namespace {

QString shownLength(const QString& stored, const IHXVProperty& prop)
{
    const AutoReadLength* length = AutoReadLength::of(prop);
    if (!length)
        return stored;
    if (drawnObjectOf(prop))
        return TDRColumnAutoCalcValue::GetDisplayValue(stored);
    // An element has no model length of its own to show, so an automatic value appears as words
    // and a fixed one as stored.
    return TDRColumnAutoCalcValue::IsAutoCalc(stored) ? length->autoText.toString() : stored;
}

} // namespace

TDRBeamPropInfoBuilder::TDRBeamPropInfoBuilder()
    : HXVPropInfoBuilder(kBeamTypes, {"BeamDirection"})
{
}

QString TDRBeamPropInfoBuilder::value(const HXVPropertyPtr& prop) const
{
    IHXVElementDrawObj* beam = drawnObjectOf(*prop);
    // An element's property and a beam that is not identified have no direction to state yet.
    if (!beam || !beam->properties()->boolValue(u"Identified"))
        return tr("(按图元)");
    // The first owner decides the direction for the whole beam; the property's own text serves for
    // values other than 0 and 1.
    switch (beam->firstOwner()->properties()->intValue(u"BeamDirection")) {
    case 0:
        return tr("正向");
    case 1:
        return reversedText();
    default:
        return prop->valueText();
    }
}

QString TDRBeamPropInfoBuilder::displayValue(const QString& value, const HXVPropertyList& props) const
{
    const HXVPropertyPtr first = props.value(0);
    // value(0) gives a null pointer for an empty list, where first() would not be allowed.
    return first && first->schema()->name() == "BeamDirection" && !drawnObjectOf(*first) ? tr("(按图元)")
                                                                                         : value;
}

TDRColumnPropInfoBuilder::TDRColumnPropInfoBuilder()
    : HXVPropInfoBuilder(kColumnTypes, {"ColumnBeamHeight", "ColumnFoundationThickness"})
{
}

QString TDRColumnPropInfoBuilder::value(const HXVPropertyPtr& prop) const
{
    return shownLength(prop->valueText(), *prop);
}

QString TDRColumnPropInfoBuilder::displayValue(const QString& value, const HXVPropertyList& props) const
{
    return props.isEmpty() ? value : shownLength(value, *props.first());
}

QString TDRColumnPropInfoBuilder::mergeValue(const HXVPropInfo* info, const HXVPropertyPtr& prop) const
{
    if (!AutoReadLength::of(*prop))
        return HXVPropInfoBuilder::mergeValue(info, prop);
    const QString own = value(prop);
    if (own == info->value)
        return own;
    // Texts (500) and (600) merge to (?), while (500) and 600 merge to ?. The bracket in (?) lets
    // a further bracketed text keep that form.
    return info->value.contains('(') && own.contains('(') ? "(?)" : "?";
}

TDRSegListEdoNumPropInfoBuilder::TDRSegListEdoNumPropInfoBuilder()
    : HXVPropInfoBuilder(kBeamTypes, {"CodeNumber"})
{
}

QString TDRSegListEdoNumPropInfoBuilder::value(const HXVPropertyPtr& prop) const
{
    IHXVElementDrawObj* beam = drawnObjectOf(*prop);
    // The number is read from the first owner, so whichever object is selected shows the same one.
    if (beam && prop->schema()->name().compare(SplitNumber::kWhole, Qt::CaseInsensitive) == 0)
        return beam->firstOwner()->properties()->stringValue(SplitNumber::kWhole);
    return HXVPropInfoBuilder::value(prop);
}
