/*
 * Supplies two boolean functions to the host's expression engine. matchParamObj states which
 * parameters a function takes, and executeExcludeParams computes the answer from them and from the
 * object in hand.
 */
#include "TDRExprFunctions.h"

#include "host/ZNModel.h"

namespace {

constexpr int kCantileverType = 3;

constexpr QStringView kLeftLabel = u"LeftLabel";
constexpr QStringView kRightLabel = u"RightLabel";
constexpr int kLongestLabel = 100000;
enum PlaceType { NeedsOneLabel = 0, LabelsOptional = 1 };

// Judges a label before it is stored: the node carries its name and new value, while the object
// still holds the other label.
bool allowsLabel(IHXVEObject* object, const IXQRVarNode& label)
{
    const IHXVProperties* properties = object->properties();
    if (!properties->has(kLeftLabel) || !properties->has(kRightLabel))
        return false;
    // The bounds are inclusive: 0 and 100000 pass, -1 and 100001 do not.
    if ((label.name != kLeftLabel && label.name != kRightLabel) || label.intValue < 0
        || label.intValue > kLongestLabel)
        return false;
    // For an element the range is enough; the place type counts for other objects.
    if (object->objectType() == IHXVEObject::ElementObject)
        return true;
    if (!properties->has(u"PlaceType"))
        return false;

    switch (properties->intValue(u"PlaceType")) {
    case NeedsOneLabel:
        // A left label of 0 passes while the stored right one is 500, and fails while that is 0
        // too.
        return label.intValue != 0
               || properties->intValue(label.name == kLeftLabel ? kRightLabel : kLeftLabel) != 0;
    case LabelsOptional:
        return true;
    default:
        return false;
    }
}

} // namespace

XQRDataMatchType TDRBeamPureHangingPosVisibleFunction::matchParamObj(const IXQRNodeList& params) const
{
    return doMatchParams(params, {});
}

void TDRBeamPureHangingPosVisibleFunction::executeExcludeParams(const IXQRNodeList&, IXQRData* result) const
{
    const IHXVProperties* properties = object()->properties();
    // If either property is absent, the result stays as it was handed in.
    if (properties->has(u"Type1") && properties->has(u"SpanCount"))
        result->setBool(properties->intValue(u"Type1") == kCantileverType
                        && properties->stringValue(u"SpanCount").compare("0A", Qt::CaseInsensitive) == 0);
}

XQRDataMatchType
TDRNegReinforcementBarLabelConstraintExprFunction::matchParamObj(const IXQRNodeList& params) const
{
    return doMatchParams(params, {XQRInteger});
}

void TDRNegReinforcementBarLabelConstraintExprFunction::executeExcludeParams(const IXQRNodeList& params,
                                                                             IXQRData* result) const
{
    // Taking the front relies on matchParamObj, which asks for one integer.
    result->setBool(allowsLabel(object(), params.front()));
}
