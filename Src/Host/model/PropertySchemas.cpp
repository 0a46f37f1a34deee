/*
 * Holds the table of properties that the grid can offer, and decides for an object which of them
 * are shown and which texts they accept. Conditions and constraints are expressions; scopeOf()
 * lets them read the object's properties and call the functions registered with the engine. For a
 * constraint, the text under test takes the place of the stored value, so nothing has to be
 * written to check it.
 */
#include "PropertySchemas.h"

#include "host/XQREngine.h"
#include "host/ZNModel.h"

namespace host {
namespace {

/// The object's properties and the registered functions. The property `edited` reads as `text`.
Expression::Scope scopeOf(IHXVEObject* object, const QString& edited = {}, const QString& text = {})
{
    const auto variable = [=](const QString& name) -> QVariant {
        // Tested before the object is asked, so a constraint sees the new text while the other
        // names still read as stored.
        if (name == edited)
            return text;
        return object->properties()->has(name) ? object->properties()->stringValue(name) : QVariant();
    };
    const auto function = [=](const QString& name, const std::vector<Expression::Argument>& arguments) {
        IXQRNodeList params;
        for (const Expression::Argument& argument : arguments) {
            bool isInteger = false;
            // toInt() gives 0 on failure: "12" is passed as XQRInteger with 12, "B12" as
            // XQROtherType with 0.
            const int value = argument.value.toString().toInt(&isInteger);
            params.push_back({argument.variable, isInteger ? XQRInteger : XQROtherType, value});
        }
        const std::optional<bool> result = xqrEngine()->functionCenter()->call(name, object, params);
        return result ? QVariant(*result) : QVariant();
    };
    return {variable, function};
}

// For "LeftLabel" the constraint becomes NegReinforcementBarLabelConstraint(LeftLabel), and the
// row is shown only while PlaceType is not null.
PropertySchema labelLength(const QString& name, const QString& label)
{
    return {name,
            label,
            PropertySchema::Typed,
            {},
            Expression::parse("!PlaceType.IsNull()"),
            Expression::parse("NegReinforcementBarLabelConstraint(" + name + ')'),
            "请输入 [0,100000] 之间的整数；左右标注不能同时为 0"};
}

} // namespace

bool PropertySchema::isShownFor(IHXVEObject* object) const
{
    return object->properties()->has(name) && (!condition || condition->holds(scopeOf(object)));
}

bool PropertySchema::allows(IHXVEObject* object, const QString& text) const
{
    // A Typed property also takes texts outside its choices, as long as its constraint holds.
    if (input == Chosen && !choices.contains(text))
        return false;
    return !constraint || constraint->holds(scopeOf(object, name, text));
}

const std::vector<PropertySchema>& propertySchemas()
{
    // Built at the first call and not changed afterwards, so pointers to its entries stay valid,
    // as findPropertySchema() and the rows of PropertySheet need. An entry that gives just a name
    // and a label is ReadOnly.
    static const std::vector<PropertySchema> schemas = {
        {"Description", "名称"},
        {"CodeNumber", "编号", PropertySchema::Typed},
        {"SectionWidth", "截面宽度"},
        {"SectionHeight", "截面高度"},
        {"Thickness", "厚度"},
        {"ColumnBeamHeight", "梁高", PropertySchema::Typed, {"自动读取梁高"}},
        {"ColumnFoundationThickness", "基础厚度", PropertySchema::Typed, {"自动读取厚度"}},
        {"CornerBar", "角筋"},
        {"BSideBar", "B边一侧中部筋"},
        {"HSideBar", "H边一侧中部筋"},
        {"SpanCount", "跨数量"},
        {"BeamDirection", "梁方向", PropertySchema::Chosen, {"正向", "反向"}},
        {"PureHangingPos",
         "纯悬挑位置",
         PropertySchema::Chosen,
         {"起点", "终点"},
         Expression::parse("BeamPureHangingPosVisible()")},
        {"TopThroughBar", "上部通长筋"},
        {"BottomThroughBar", "下部通长筋"},
        {"HoopBar", "箍筋"},
        {"HorizontalBar", "水平分布筋"},
        {"VerticalBar", "垂直分布筋"},
        {"BarInfo", "钢筋信息"},
        labelLength("LeftLabel", "左标注"),
        labelLength("RightLabel", "右标注"),
        {"SlabTemperatureBarNumber", "温度筋编号"},
        {"SlabDistributedBarNumber", "分布筋编号"},
        {"ReinforcementBarOwnerSlab", "所属板编号"},
    };
    return schemas;
}

const PropertySchema* findPropertySchema(const QString& name)
{
    for (const PropertySchema& schema : propertySchemas()) {
        if (schema.name == name)
            return &schema;
    }
    return nullptr;
}

} // namespace host
