/*
 * Orders strings the way people read them, with runs of digits compared as numbers, and offers
 * small helpers for numeric text and for cutting a prefix and a suffix. The comparison walks both
 * strings together, taking a whole run of digits or a single character from each, and ends at the
 * first difference.
 */
#include "host/TDRBusinessOper.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// Takes the leading digits off the text, and gives them without their leading zeros.
QStringView takeNumber(QStringView& text)
{
    const auto end = std::find_if_not(text.begin(), text.end(), isDigit);
    const QStringView number(std::find_if(text.begin(), end, [](QChar c) { return c != u'0'; }), end);
    text = QStringView(end, text.end());
    return number;
}

} // namespace

int TDRStrCompareOperation::strCompare(const QString& a, const QString& b)
{
    QStringView restA = a;
    QStringView restB = b;
    while (!restA.isEmpty() && !restB.isEmpty()) {
        int order = 0;
        if (isDigit(restA.front()) && isDigit(restB.front())) {
            const QStringView numberA = takeNumber(restA);
            const QStringView numberB = takeNumber(restB);
            // Without leading zeros the longer run is the larger number, so nothing is converted
            // and nothing can overflow: "10" against "9" gives 2 - 1 = 1.
            order = numberA.size() != numberB.size() ? int(numberA.size() - numberB.size())
                                                     : numberA.compare(numberB);
        } else {
            order = restA.front().unicode() - restB.front().unicode();
            restA = restA.mid(1);
            restB = restB.mid(1);
        }
        if (order != 0)
            return order;
    }
    // "a01" and "a1" reach this point with no difference, and the plain comparison then keeps them
    // apart.
    return restA.size() != restB.size() ? int(restA.size() - restB.size()) : a.compare(b);
}

bool TDRStrCompareOperation::isNum(const QString& text)
{
    const QStringView digits = QStringView(text).mid(text.startsWith('-') ? 1 : 0);
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), isDigit);
}

void TDRStrCompareOperation::extractNumber(QString& code, const QString& pre, const QString& after)
{
    if (code.startsWith(pre))
        code.remove(0, pre.size());
    // The suffix is looked for in what the prefix has left, so no character counts for both.
    if (code.endsWith(after))
        code.chop(after.size());
}
