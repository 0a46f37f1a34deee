/*
 * Runs a fixed table of checks over the columns and turns each failure into a line with the
 * column's name, its position and the finding. A check is a plain function that returns true when
 * the column fails, so a further one takes a function and a row in kChecks. A column can give
 * several lines, in the order of the table.
 */
#include "ColumnChecks.h"

#include "Columns.h"

namespace host {
namespace {

struct Check
{
    bool (*fails)(IHXVElementDrawObj* column);
    QStringView finding;
};

bool lacksBars(IHXVElementDrawObj* column)
{
    return straightBarsOf(column).empty();
}

bool lacksNetHeight(IHXVElementDrawObj* column)
{
    using Heights = TDRColumnAutoCalcBeamHeight;
    return Heights::calcNetHeight(column, Heights::GetBeamHeight(column)) <= 0;
}

bool overlapsAnother(IHXVElementDrawObj* column)
{
    // The search by area only narrows the candidates, and the column itself can be among them. The
    // outlines then decide.
    const auto near = columnsIn(Model::of(column), column->floor(), footprintOf(column));
    return std::any_of(near.begin(), near.end(), [column](const IHXVElementDrawObj* other) {
        return other != column && other->shape()->outline().intersects(column->shape()->outline());
    });
}

bool breaksMarkRule(IHXVElementDrawObj* column)
{
    // With the rule switched off an incomplete column raises no finding here, but
    // calculateColumnIn still refuses it.
    return Model::of(column).checkOperator()->isRuleEnabled("TDRColumnMarkRule") && !isFullyMarked(column);
}

constexpr Check kChecks[] = {
    {lacksBars, u"没有纵筋，请检查截面和角筋"},
    {lacksNetHeight, u"梁高不小于柱高"},
    {overlapsAnother, u"与其他柱重叠"},
    {breaksMarkRule, u"纵筋未完全标记"},
};

} // namespace

QStringList checkColumns(const std::vector<IHXVElementDrawObj*>& columns)
{
    QStringList findings;
    for (IHXVElementDrawObj* column : columns) {
        for (const Check& check : kChecks) {
            if (!check.fails(column))
                continue;
            const QPointF place = footprintOf(column).center();
            // All texts go in through one call of arg, so a name that contains something like %2
            // is not taken for a placeholder.
            findings << QStringLiteral("%1（%2, %3）：%4")
                            .arg(column->element()->name(), QString::number(place.x(), 'f', 0),
                                 QString::number(place.y(), 'f', 0), check.finding);
        }
    }
    return findings;
}

} // namespace host
