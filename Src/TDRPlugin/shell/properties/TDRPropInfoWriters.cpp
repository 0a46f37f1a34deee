/*
 * Writes what the user enters in the property grid back to elements and drawn objects. A writer
 * names its element types and properties in its constructor, and writePropValue stores a text or
 * answers false. Numbers go through setSplitCodeNumber, which stores the parts together with the
 * whole. Column lengths turn a request for automatic reading into a value, and beam directions
 * keep state from beforeWriteProp to afterWriteProp so that a beam is reversed once per edit.
 */
#include "TDRPropInfoWriters.h"

#include "GridProperties.h"
#include "TDRPropInfoBuilders.h"
#include "common/SplitNumber.h"
#include "host/TDRColumnModel.h"
#include "query/TDRBeamDirectionOperation.h"

#include <QRegularExpression>

namespace {

// The error text in validatePropValue repeats this bound, so the two must change together.
constexpr int kLongestLength = 10000;

// Empty text passes, and a sign or a space fails.
bool isIntegerUpTo(const QString& text, int largest)
{
    int value = 0;
    for (const QChar digit : text) {
        value = value * 10 + digit.digitValue();
        // Checking after each digit stops long input before value can overflow: it never exceeds
        // 10000 when the next digit is added.
        if (digit < '0' || digit > '9' || value > largest)
            return false;
    }
    return true;
}

// Blank text means the default where the schema has one that is not empty.
bool asksForDefault(const IHXVProperty& prop, const QString& text)
{
    return text.trimmed().isEmpty() && prop.schema()->hasDefaultValue()
           && !prop.schema()->defaultValue().isEmpty();
}

// Unlike asksForDefault this does not trim, so a lone space is not a reset.
bool asksForReset(const IHXVProperty& prop, const QString& text)
{
    return text.isEmpty() && (!prop.schema()->formula().isEmpty() || !prop.schema()->hasDefaultValue());
}

} // namespace

void setSplitCodeNumber(IHXVEObject* object, const QString& entered)
{
    IHXVProperties* properties = object->properties();
    if (entered.isEmpty()) {
        for (const QStringView part :
             {SplitNumber::kPrefix, SplitNumber::kSuffix, SplitNumber::kContent, SplitNumber::kWhole}) {
            // An object need not have all the parts; those it lacks are passed over.
            if (properties->has(part))
                properties->reset(part);
        }
        return;
    }

    static const QRegularExpression digits("([0-9]+)");
    const SplitNumber stored = SplitNumber::of(object);
    QString content = entered;
    // With a stored prefix KZ and suffix a, KZ12a gives the content 12. If both are empty, this
    // branch takes any text, and all of it becomes the content.
    if (entered.startsWith(stored.prefix) && entered.endsWith(stored.suffix)) {
        // Where prefix and suffix overlap, the content is all that follows the prefix.
        content = entered.mid(stored.prefix.size());
        // With prefix AB and suffix BC, ABC leaves C, which is shorter than the suffix and so is
        // not cut.
        if (content.size() >= stored.suffix.size())
            content.chop(stored.suffix.size());
    } else if (const QRegularExpressionMatch run = digits.match(entered); run.hasMatch()) {
        // The first run of digits becomes the content: KL3-12 splits into KL, 3 and -12.
        properties->setString(SplitNumber::kPrefix, entered.left(run.capturedStart()), Notify);
        properties->setString(SplitNumber::kSuffix, entered.mid(run.capturedEnd()), Notify);
        content = run.captured();
    } else {
        // Text without digits is all content, so the old prefix and suffix must go or they would
        // no longer match the whole.
        properties->reset(SplitNumber::kPrefix);
        properties->reset(SplitNumber::kSuffix);
    }
    properties->setString(SplitNumber::kContent, content, Notify);
    properties->setString(SplitNumber::kWhole, entered, Notify);
}

// Numbers

TDRNumberPropInfoWriter::TDRNumberPropInfoWriter(const QSet<int>& types)
    : HXVPropInfoWriter(types, {"CodeNumber"})
{
}

bool TDRNumberPropInfoWriter::writePropValue(const HXVPropertyPtr& prop, const QString& value, QString&)
{
    IHXVEObject* object = prop->owner()->object();
    if (object && prop->schema()->name() == SplitNumber::kWhole)
        setSplitCodeNumber(object, value);
    // False means that the property has no object to write to.
    return object != nullptr;
}

TDRSlabPropInfoWriter::TDRSlabPropInfoWriter()
    : TDRNumberPropInfoWriter({TElementType::Slab})
{
}

TDRSegListEdoNumberPropInfoWriter::TDRSegListEdoNumberPropInfoWriter()
    : TDRNumberPropInfoWriter(kBeamTypes)
{
}

TDRNegReinforcementNumberPropInfoWriter::TDRNegReinforcementNumberPropInfoWriter()
    : TDRNumberPropInfoWriter({TElementType::NegReinforcement, TElementType::RaftNegReinforcement})
{
}

// Columns

TDRColumnPropInfoWriter::TDRColumnPropInfoWriter()
    : HXVPropInfoWriter(kColumnTypes, {"CodeNumber", "ColumnBeamHeight", "ColumnFoundationThickness"})
{
}

bool TDRColumnPropInfoWriter::validatePropValue(const HXVPropertyPtr& prop, const QString& value,
                                                QString& error) const
{
    const AutoReadLength* length = AutoReadLength::of(*prop);
    // Requests for a default or a reset, and properties that are not automatic lengths, such as
    // the number, are accepted without a range check.
    if (asksForDefault(*prop, value) || asksForReset(*prop, value) || !length)
        return true;
    if (value == length->autoText || TDRColumnAutoCalcValue::IsAutoCalc(value)
        || isIntegerUpTo(value, kLongestLength))
        return true;
    error = "请输入 [0,10000] 之间的整数";
    return false;
}

bool TDRColumnPropInfoWriter::writePropValue(const HXVPropertyPtr& prop, const QString& value, QString& error)
{
    IHXVEObject* object = prop->owner()->object();
    // The text is checked again here, so a write does not depend on an earlier validation.
    if (!validatePropValue(prop, value, error) || !object)
        return false;
    // Split what is stored, or the parts would not add up to the number.
    QString text = value.trimmed();
    if (prop->schema()->name() == SplitNumber::kWhole)
        setSplitCodeNumber(object, text);

    IHXVElementDrawObj* column = drawnObjectOf(*prop);
    // Clearing an element's property restores its default or resets it. A drawn column goes on
    // instead, where an empty length means automatic reading.
    if (text.isEmpty() && !column) {
        if (asksForDefault(*prop, text))
            prop->setValueText({});
        else if (asksForReset(*prop, text))
            prop->resetValue();
        return true;
    }

    if (const AutoReadLength* length = AutoReadLength::of(*prop)) {
        if (text.isEmpty() || text == length->autoText)
            text = "A0";
        // A drawn column stores the length found in the model now, whereas an element keeps the
        // automatic value, having no column to read.
        if (column && TDRColumnAutoCalcValue::IsAutoCalc(text))
            text = length->read(column);
    }
    prop->setValue(text, Notify);
    return true;
}

// Beam directions

TDRBeamDirectionPropInfoWriter::TDRBeamDirectionPropInfoWriter()
    : HXVPropInfoWriter(kBeamTypes, {"BeamDirection"})
{
}

bool TDRBeamDirectionPropInfoWriter::validatePropValue(const HXVPropertyPtr& prop, const QString&,
                                                       QString&) const
{
    const IHXVProperties* properties = prop->owner();
    // The beam must be a drawn one. A missing Identified property does not bar it, but a false one
    // does.
    return drawnObjectOf(*prop) && (!properties->has(u"Identified") || properties->boolValue(u"Identified"));
}

void TDRBeamDirectionPropInfoWriter::beforeWriteProp(const HXVPropertyList& props, const QString& value)
{
    HXVPropInfoWriter::beforeWriteProp(props, value);
    for (const HXVPropertyPtr& prop : props) {
        // Properties of elements get no entry; writePropValue refuses them before it looks one up.
        if (IHXVElementDrawObj* beam = drawnObjectOf(*prop))
            m_firstOwnerByProperty.insert(prop.get(), beam->firstOwner());
    }
}

bool TDRBeamDirectionPropInfoWriter::writePropValue(const HXVPropertyPtr& prop, const QString& value,
                                                    QString& error)
{
    if (!validatePropValue(prop, value, error))
        return false;
    // Any text other than the reversed one counts as forward, 0.
    const int direction =
        value.trimmed().compare(TDRBeamPropInfoBuilder::reversedText(), Qt::CaseInsensitive) == 0 ? 1 : 0;
    // Without this return, entering the present direction again would reverse the beam.
    if (prop->intValue() == direction)
        return true;

    IHXVElementDrawObj* beam = drawnObjectOf(*prop);
    IHXVEObject* firstOwner = m_firstOwnerByProperty.value(prop.get());
    // The recorded first owner alone triggers the reversal. If three objects of one beam are
    // selected, it is reversed once, and all three properties store the new direction.
    if (beam == firstOwner && !TDRBeamDirectionOperation().reverseBeam(beam))
        m_unreversed.insert(firstOwner);
    // A failed reversal also holds back the beam's other objects, provided that the first owner is
    // written before them.
    if (m_unreversed.contains(firstOwner))
        return false;
    prop->setIntValue(direction, Notify);
    return true;
}

void TDRBeamDirectionPropInfoWriter::afterWriteProp(const HXVPropertyList& props, const QString& value)
{
    HXVPropInfoWriter::afterWriteProp(props, value);
    // The keys are plain pointers that mean nothing after the edit, and a failure left behind
    // would block the next attempt on the same beam.
    m_firstOwnerByProperty.clear();
    m_unreversed.clear();
}
