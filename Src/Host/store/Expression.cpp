/*
 * Turns the text of an expression into a tree of nodes and computes its value by walking the tree,
 * with a scope that supplies variables and functions. Values are QVariants, and an invalid one
 * stands for null throughout. Operators choose between text, integer and double by what their
 * operands hold. The tree can also be searched for equalities that must hold whenever the
 * expression does.
 */
#include "Expression.h"

#include "ExpressionNode.h"
#include "Values.h"

namespace host {
namespace {

using Node = ExpressionNode;

bool isText(const QVariant& value)
{
    return value.userType() == QMetaType::QString;
}

bool isTrue(const QVariant& value)
{
    return toFieldValue(value, vtx::FieldType::Bool).toBool();
}

/// Whether the value is an integer or the text of one. Ids are too wide to pass through a double.
bool isInteger(const QVariant& value)
{
    // 12 and "12" qualify, "1.5" and null do not. A double is excluded even when it is whole, as
    // in 3.0.
    bool ok = false;
    value.toLongLong(&ok);
    return ok && value.userType() != QMetaType::Double;
}

template <class T>
int order(const T& a, const T& b)
{
    return a < b ? -1 : b < a;
}

// Two texts compare as text, so "10" comes before "9", while the number 10 is greater than the
// text "9". No result means that one side is null or not a number.
std::optional<int> compare(const QVariant& a, const QVariant& b)
{
    if (isText(a) && isText(b))
        return order(a.toString(), b.toString());
    if (isInteger(a) && isInteger(b))
        return order(a.toLongLong(), b.toLongLong());
    const QVariant x = toFieldValue(a, vtx::FieldType::Double);
    const QVariant y = toFieldValue(b, vtx::FieldType::Double);
    if (!x.isValid() || !y.isValid())
        return std::nullopt;
    return order(x.toDouble(), y.toDouble());
}

QVariant negated(const QVariant& value)
{
    if (!value.isValid())
        return {};
    qint64 result = 0;
    // The lowest 64-bit integer has no positive counterpart, so it falls through to the double
    // below.
    if (isInteger(value) && !__builtin_sub_overflow(0, value.toLongLong(), &result))
        return result;
    return -value.toDouble();
}

QVariant sum(const QVariant& a, const QVariant& b)
{
    // Null is neutral: null + 5 is 5, and only two nulls give null.
    if (!a.isValid() || !b.isValid())
        return a.isValid() ? a : b;
    // One text is enough to join instead of add: "1" + 2 is "12".
    if (isText(a) || isText(b))
        return toText(a) + toText(b);
    qint64 result = 0;
    if (isInteger(a) && isInteger(b) && !__builtin_add_overflow(a.toLongLong(), b.toLongLong(), &result))
        return result;
    return a.toDouble() + b.toDouble();
}

bool comparisonHolds(Node::Kind kind, std::optional<int> order)
{
    // Without an order only "not equal" holds, so even null = null is false.
    if (!order)
        return kind == Node::NotEqual;
    if (*order < 0)
        return kind == Node::NotEqual || kind == Node::Less || kind == Node::LessOrEqual;
    if (*order > 0)
        return kind == Node::NotEqual || kind == Node::Greater || kind == Node::GreaterOrEqual;
    return kind == Node::Equal || kind == Node::LessOrEqual || kind == Node::GreaterOrEqual;
}

QVariant valueOf(const Node& node, const Expression::Scope& scope);

QVariant call(const Node& node, const Expression::Scope& scope)
{
    std::vector<Expression::Argument> arguments;
    // A plain variable hands over its name too, so that a function can work on the variable and
    // not just its value.
    for (const Node& operand : node.operands)
        arguments.push_back(
            {operand.kind == Node::Variable ? operand.name : QString(), valueOf(operand, scope)});

    if (node.name == u"SameString" && arguments.size() == 2)
        return toText(arguments[0].value) == toText(arguments[1].value);
    if (node.name == u"Length" && arguments.size() == 1)
        return toText(arguments[0].value).size();
    // Also reached when a built-in name comes with another number of arguments. Without a function
    // in the scope the call is null.
    return scope.function ? scope.function(node.name, arguments) : QVariant();
}

QVariant valueOf(const Node& node, const Expression::Scope& scope)
{
    // Evaluates an operand only when asked, so And and Or skip the right side once the left one
    // decides.
    const auto operand = [&](size_t i) { return valueOf(node.operands[i], scope); };
    switch (node.kind) {
    case Node::Constant:
        return node.constant;
    case Node::Variable:
        // Called without a test, unlike scope.function, so a scope for an expression with
        // variables must provide it.
        return scope.variable(node.name);
    case Node::IsNull:
        return !scope.variable(node.name).isValid();
    case Node::Call:
        return call(node, scope);
    case Node::Not:
        return !isTrue(operand(0));
    case Node::Negate:
        return negated(operand(0));
    case Node::Add:
        return sum(operand(0), operand(1));
    case Node::Subtract:
        // Follows the null rule of sum: 5 - null is 5, and null - 5 is -5.
        return sum(operand(0), negated(operand(1)));
    case Node::And:
        return isTrue(operand(0)) && isTrue(operand(1));
    case Node::Or:
        return isTrue(operand(0)) || isTrue(operand(1));
    // The six comparisons end here, so a new kind of node needs a case of its own above.
    default:
        return comparisonHolds(node.kind, compare(operand(0), operand(1)));
    }
}

void collectEqualities(const Node& node, std::vector<Expression::Argument>& equalities)
{
    // Only And is followed, since an equality below Or or Not need not hold. From "a equals 1, and
    // b equals 2 or c equals 3" only a is taken.
    if (node.kind == Node::And) {
        for (const Node& operand : node.operands)
            collectEqualities(operand, equalities);
    } else if (node.kind == Node::Equal && node.operands[0].kind == Node::Variable) {
        const Node& right = node.operands[1];
        // A negative number is a Negate node over a constant. Neither form reads a variable, so an
        // empty scope is enough.
        if (right.kind == Node::Constant
            || (right.kind == Node::Negate && right.operands[0].kind == Node::Constant))
            equalities.push_back({node.operands[0].name, valueOf(right, {})});
    }
}

} // namespace

std::optional<Expression> Expression::parse(const QString& text)
{
    std::optional<Node> root = Node::parse(text);
    if (!root)
        return std::nullopt;
    Expression expression;
    // The tree is const and shared, so copies of the expression refer to the same nodes.
    expression.m_root = std::make_shared<const Node>(std::move(*root));
    return expression;
}

QVariant Expression::evaluate(const Scope& scope) const
{
    return valueOf(*m_root, scope);
}

bool Expression::holds(const Scope& scope) const
{
    return isTrue(evaluate(scope));
}

std::vector<Expression::Argument> Expression::requiredEqualities() const
{
    std::vector<Argument> equalities;
    collectEqualities(*m_root, equalities);
    return equalities;
}

} // namespace host
