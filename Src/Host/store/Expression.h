#pragma once

#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace host {

struct ExpressionNode;

/// A parsed filter, computed field or property constraint.
///
///     expression  ||  &&  == != < <= > >=  + -  and the prefixes ! -, from the loosest to the tightest
///     operand     12  3.5  "text"  true  false  Name  Name.IsNull()  Function(a, b)  (expression)
///
/// `+` joins when either side is a text. Null equals nothing, and adds nothing to a sum.
/// `SameString` and `Length` are built in.
class Expression
{
public:
    struct Argument
    {
        QString variable; ///< the name, when the argument is nothing but a name
        QVariant value;
    };

    /// What the names in an expression stand for.
    struct Scope
    {
        std::function<QVariant(const QString& name)> variable;
        std::function<QVariant(const QString& name, const std::vector<Argument>&)> function = {};
    };

    /// Nothing when the text is malformed.
    static std::optional<Expression> parse(const QString& text);

    QVariant evaluate(const Scope& scope) const;
    bool holds(const Scope& scope) const;

    /// Each `Name == constant` without which the expression cannot hold; these let a filter use an index.
    std::vector<Argument> requiredEqualities() const;

private:
    std::shared_ptr<const ExpressionNode> m_root;
};

} // namespace host
