/*
 * Turns filter text into a tree by recursive descent, with no separate token list: each step takes
 * what it recognises off the front of one shared view. Operators are grouped by climbing
 * precedence, and operands recurse for prefixes, parentheses and call arguments. A failure sets a
 * flag and empties the view, so that the recursion unwinds by itself and the outermost step alone
 * reports it.
 */
#include "ExpressionNode.h"

namespace host {
namespace {

using Node = ExpressionNode;

struct Operator
{
    QStringView symbol;
    Node::Kind kind;
    int precedence;
};

// A symbol stands before those that it begins with.
constexpr Operator kOperators[] = {
    {u"||", Node::Or, 0},       {u"&&", Node::And, 1},         {u"==", Node::Equal, 2},
    {u"!=", Node::NotEqual, 2}, {u"<=", Node::LessOrEqual, 2}, {u">=", Node::GreaterOrEqual, 2},
    {u"<", Node::Less, 2},      {u">", Node::Greater, 2},      {u"+", Node::Add, 3},
    {u"-", Node::Subtract, 3},
};

// Expressions come from files, and both parsing and evaluating recurse.
constexpr int kMostOperands = 500;

class Parser
{
public:
    explicit Parser(QStringView text)
        : m_rest(text)
    {
    }

    std::optional<Node> parse()
    {
        Node root = expression(0);
        if (m_failed || !m_rest.trimmed().isEmpty())
            return std::nullopt;
        return root;
    }

private:
    // Reading the right side one level tighter makes operators of equal precedence group to the
    // left: in `a - b - c` the right side of the first `-` is read from precedence 4, so it is
    // just `b`, and the loop then wraps `a - b` as the left side of the second.
    Node expression(int lowestPrecedence)
    {
        Node left = operand();
        while (const Operator* op = takeOperator(lowestPrecedence)) {
            Node parent{op->kind};
            parent.operands.push_back(std::move(left));
            parent.operands.push_back(expression(op->precedence + 1));
            left = std::move(parent);
        }
        return left;
    }

    const Operator* takeOperator(int lowestPrecedence)
    {
        for (const Operator& op : kOperators) {
            if (op.precedence >= lowestPrecedence && take(op.symbol))
                return &op;
        }
        return nullptr;
    }

    Node operand()
    {
        // Counts over the whole text, prefixes and parentheses included, so that `((((` or `!!!!`
        // cannot nest deeper than the limit either.
        if (++m_operands > kMostOperands)
            return fail();
        if (take(u"!"))
            return prefixed(Node::Not);
        if (take(u"-"))
            return prefixed(Node::Negate);
        if (take(u"\""))
            return text();
        if (take(u"(")) {
            Node inner = expression(0);
            return take(u")") ? std::move(inner) : fail();
        }
        // The failed takes above have already trimmed the view, so its front is the first
        // character of the operand.
        return !m_rest.isEmpty() && m_rest.front().isDigit() ? number() : named();
    }

    Node prefixed(Node::Kind kind)
    {
        Node node{kind};
        node.operands.push_back(operand());
        return node;
    }

    Node text()
    {
        QString content = QStringLiteral("");
        for (qsizetype i = 0; i < m_rest.size(); ++i) {
            if (m_rest[i] == u'"') {
                m_rest = m_rest.mid(i + 1);
                return {Node::Constant, {}, content};
            }
            // Only `\"` and `\\` are escapes; before any other character the backslash stays in
            // the text.
            if (m_rest.mid(i).startsWith(u"\\\"") || m_rest.mid(i).startsWith(u"\\\\"))
                ++i;
            content += m_rest[i];
        }
        return fail();
    }

    Node number()
    {
        // Takes `1.2.3` whole, so that the conversion refuses it, as it does an integer too large
        // for 64 bits.
        const QString digits = takeWhile([](QChar c) { return c.isDigit() || c == u'.'; });
        bool ok = false;
        const QVariant value =
            digits.contains(u'.') ? QVariant(digits.toDouble(&ok)) : QVariant(digits.toLongLong(&ok));
        return ok ? Node{Node::Constant, {}, value} : fail();
    }

    Node named()
    {
        const QString name = takeWhile([](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
        if (name.isEmpty())
            return fail();
        if (name == u"true" || name == u"false")
            return {Node::Constant, {}, name == u"true"};
        if (take(u".IsNull()"))
            return {Node::IsNull, name};
        if (!take(u"("))
            return {Node::Variable, name};

        Node call{Node::Call, name};
        // expression(0) would fail on the `)` of an empty argument list.
        if (take(u")"))
            return call;
        do
            call.operands.push_back(expression(0));
        while (take(u","));
        return take(u")") ? std::move(call) : fail();
    }

    bool take(QStringView symbol)
    {
        m_rest = m_rest.trimmed();
        if (!m_rest.startsWith(symbol))
            return false;
        m_rest = m_rest.mid(symbol.size());
        return true;
    }

    QString takeWhile(bool (*accepts)(QChar))
    {
        const qsizetype length = std::find_if_not(m_rest.begin(), m_rest.end(), accepts) - m_rest.begin();
        const QString taken = m_rest.left(length).toString();
        m_rest = m_rest.mid(length);
        return taken;
    }

    Node fail()
    {
        m_failed = true;
        // With nothing left, no take() succeeds and the loops end; since an empty view also looks
        // like a complete parse, parse() needs m_failed as well.
        m_rest = {};
        return {};
    }

    QStringView m_rest;
    int m_operands = 0;
    bool m_failed = false;
};

} // namespace

std::optional<ExpressionNode> ExpressionNode::parse(const QString& text)
{
    return Parser(text).parse();
}

} // namespace host
