#pragma once

#include <QVariant>

#include <optional>
#include <vector>

namespace host {

/// The syntax tree of an Expression.
struct ExpressionNode
{
    enum Kind {
        Constant,
        Variable,
        IsNull,
        Call,
        Not,
        Negate,
        Add,
        Subtract,
        Equal,
        NotEqual,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        And,
        Or
    };

    /// Nothing when the text is malformed.
    static std::optional<ExpressionNode> parse(const QString& text);

    Kind kind = Constant;
    QString name = {};
    QVariant constant = {};
    std::vector<ExpressionNode> operands = {};
};

} // namespace host
