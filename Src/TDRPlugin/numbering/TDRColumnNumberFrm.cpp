/*
 * Feeds the boxes of the picked columns to BoxOrdering::order(), with the edges and line width
 * chosen in the window, and numbers the columns in the resulting order.
 */
#include "TDRColumnNumberFrm.h"
#include "ui_TDRColumnNumberFrm.h"

namespace {

// The base class reads this many rows of kOrderModes, so it must not exceed the size of that
// table.
constexpr int kOrderModeCount = 8;

} // namespace

TDRColumnNumberFrm::TDRColumnNumberFrm(IHXVService* service, IWNZUIService*, QWidget* parent)
    : TDRGridNumberFrmBase(service, parent, TElementType::Column)
    , ui(std::make_unique<Ui::TDRColumnNumberFrm>())
{
    setUp(*ui, kOrderModeCount);
}

TDRColumnNumberFrm::~TDRColumnNumberFrm() = default;

QStringList TDRColumnNumberFrm::mergeRules() const
{
    return {"同名柱纵筋结果相同，同编号", "同名柱纵筋加箍筋结果相同，同编号"};
}

void TDRColumnNumberFrm::numberPicked(Edos picked)
{
    BoxOrdering::Boxes boxes;
    // One box for each column, in the same sequence: the indexes that order() returns are used on
    // picked.
    for (const IHXVElementDrawObj* edo : qAsConst(picked))
        boxes.push_back(edo->shape()->box());
    Edos ordered;
    for (const int i : BoxOrdering::order(boxes, orderMode().lineEdge, orderMode().crossEdge, lineWidth()))
        ordered << picked[i];
    numberInOrder(ordered);
}
