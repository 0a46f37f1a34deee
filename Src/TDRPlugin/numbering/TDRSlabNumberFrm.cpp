/*
 * Numbers slabs by way of ranges, which are built from the bottom bars of the picked slabs and the
 * slabs related to those bars. The ranges are first numbered in plan order. When merging is on,
 * equal ranges then share a number, gaps are closed and ranges with the same number are joined;
 * the temperature and distribution bars come last. Merging thus follows the numbering, where
 * numberInOrder() would do it along the way. The start field serves as the counter, and closing
 * the gaps sets it anew.
 */
#include "TDRSlabNumberFrm.h"
#include "ui_TDRSlabNumberFrm.h"

using BoxOrdering::Edge;

namespace {

// Only the first two orders begin at the left, and numberPicked() always passes the left edge for
// the lines. Offering more would need that call to follow the chosen order.
constexpr int kOrderModeCount = 2;
constexpr int kTopDownMode = 0;

int valueOf(const PlaceBarRangeSlab& range)
{
    // Text that is not a whole number gives 0.
    return range.getSlabNumber().toInt();
}

void clearNumber(IHXVProperties* properties, std::initializer_list<QStringView> parts, QStringView whole)
{
    for (const QStringView part : parts)
        properties->setString(part, {}, Notify);
    properties->reset(whole);
}

} // namespace

TDRSlabNumberFrm::TDRSlabNumberFrm(IHXVService* service, IWNZUIService*, QWidget* parent)
    : TDRGridNumberFrmBase(service, parent, TElementType::Slab)
    , ui(std::make_unique<Ui::TDRSlabNumberFrm>())
{
    setUp(*ui, kOrderModeCount);
    // In this form the widget is not a combo box but one that shows text. The cast in the base's
    // setUp() therefore gives null, and no rule index is loaded or saved.
    ui->comboBox_Meger->setText(mergeRules().first());
}

TDRSlabNumberFrm::~TDRSlabNumberFrm() = default;

QString TDRSlabNumberFrm::pickCommandName() const
{
    return isClearing() ? "TDRCMD_CLEAR_SLABNUMBEREDIT" : "TDRCMD_EDIT_SLABNUMBEREDIT";
}

void TDRSlabNumberFrm::clearPickedNumbers(const Edos& picked)
{
    for (IHXVElementDrawObj* slab : picked) {
        if (!isNumbered(slab))
            continue;
        SplitNumber::clear(slab);
        clearNumber(
            slab->properties(),
            {u"SlabTemperatureNumberPre", u"SlabTemperatureBarNumberContent", u"SlabTemperatureNumberAfter"},
            u"SlabTemperatureBarNumber");
        clearNumber(slab->properties(), {u"SlabDistributedBarNumberContent"}, u"SlabDistributedBarNumber");
        // The owner entry on the bars is reset along with the numbers on the slab, for bottom and
        // temperature bars alike.
        for (IHXVElementDrawObj* bar :
             bottomBarsOfSlab(slab) + barsOfSlab(slab, SlabBarPosition::Temperature))
            bar->properties()->reset(u"ReinforcementBarOwnerSlab");
    }
}

void TDRSlabNumberFrm::numberPicked(Edos picked)
{
    removeUncalculatedSlabs(picked);
    Ranges ranges = buildRangeSlabs(picked);

    const bool topDown = ui->comboBox_OrderModel->currentIndex() == kTopDownMode;
    BoxOrdering::Boxes boxes;
    for (const PlaceBarRangeSlab& range : ranges)
        boxes.push_back(range.box());
    // order() yields indices into boxes, which match those of ranges because both were filled in
    // the same sequence. The ranges must not be moved before this loop is done.
    for (const int i : BoxOrdering::order(boxes, Edge::Left, topDown ? Edge::Top : Edge::Bottom, lineWidth()))
        assignRangeNumber(ranges[i]);

    if (ui->checkBox_Meger->isChecked()) {
        // The order of these three matters: sharing creates the equal numbers, closing the gaps
        // sorts them next to each other, and the merge joins only neighbours.
        shareSameRangeNumbers(ranges);
        closeRangeNumberGaps(ranges);
        ranges = mergeRangesByNumber(ranges);
    }
    // Comes after the merge, so that joined ranges are handled as one.
    for (PlaceBarRangeSlab& range : ranges) {
        range.setTemperatureBarNumber(ui->lineEdit_Pre->text(), ui->lineEdit_after->text(), topDown);
        range.setDistributedBarNumber(ui->lineEdit_Pre->text(), ui->lineEdit_after->text(), topDown);
    }
}

TDRNumberFrmBase::Edos TDRSlabNumberFrm::barsOfSlab(IHXVElementDrawObj* slab, int position) const
{
    std::vector<IHXVElementDrawObj*> related;
    RBQReinfInfoOperator(service()).getRelatedReinfEdos(slab, related);
    Edos bars;
    for (IHXVElementDrawObj* bar : related) {
        if (bar->properties()->intValue(u"Position") == position)
            bars << bar;
    }
    return bars;
}

void TDRSlabNumberFrm::removeUncalculatedSlabs(Edos& slabs) const
{
    const auto isUncalculated = [this](IHXVElementDrawObj* slab) {
        const Edos bars = bottomBarsOfSlab(slab);
        // One calculated bottom bar is enough to keep a slab. A slab without bottom bars is
        // dropped too, since none_of is true for an empty list.
        return std::none_of(bars.begin(), bars.end(), [this](auto* bar) { return isCalculated(bar); });
    };
    slabs.erase(std::remove_if(slabs.begin(), slabs.end(), isUncalculated), slabs.end());
}

TDRSlabNumberFrm::Ranges TDRSlabNumberFrm::buildRangeSlabs(const Edos& slabs) const
{
    const RBQReinfInfoOperator relations(service());
    PlaceRangeSlabBuilder::SlabsOfBars slabsOfBars;
    for (IHXVElementDrawObj* slab : slabs) {
        for (IHXVElementDrawObj* bar : bottomBarsOfSlab(slab)) {
            // A bar related to several picked slabs turns up once for each of them, but its slabs
            // need looking up only once.
            if (slabsOfBars.contains(bar))
                continue;
            std::vector<IHXVElementDrawObj*> related;
            relations.getRelatedSlabEdos(bar, related);
            // The related slabs are not checked against the pick, so a range can take in slabs
            // that were not picked. Bars without any slab are left out.
            if (!related.empty())
                slabsOfBars.insert(bar, Edos(related.begin(), related.end()));
        }
    }
    return PlaceRangeSlabBuilder(service()).build(slabsOfBars);
}

void TDRSlabNumberFrm::assignRangeNumber(PlaceBarRangeSlab& range)
{
    const SplitNumber number = takeNextNumber();
    range.setSlabBottomBarNumber(number.content);
    range.setSlabNumberPrevStr(number.prefix);
    range.setSlabNumberNextStr(number.suffix);
    range.setSlabBottomBarNumberIsNull();
}

/// Ranges that count as the same all take the lowest number among them.
void TDRSlabNumberFrm::shareSameRangeNumbers(Ranges& ranges)
{
    // Points into ranges, which is not resized or reordered while the pointers are in use. The
    // first loop finds the lowest range of each sort and the second hands out its number: for 1,
    // 2, 3 with the first and last alike, the result is 1, 2, 1.
    std::vector<const PlaceBarRangeSlab*> lowest; // one of each sort
    const auto lowestLike = [&](const PlaceBarRangeSlab& range) {
        return std::find_if(lowest.begin(), lowest.end(),
                            [&](auto* other) { return range.isSameEntities(other); });
    };
    for (const PlaceBarRangeSlab& range : ranges) {
        if (const auto found = lowestLike(range); found == lowest.end())
            lowest.push_back(&range);
        else if (range.compareSlabNumber(*found) < 0)
            *found = &range;
    }
    for (PlaceBarRangeSlab& range : ranges) {
        if (const auto found = lowestLike(range);
            found != lowest.end() && range.compareSlabNumber(*found) > 0)
            range.setSlabBottomBarNumber((*found)->getSlabNumber());
    }
}

/// Makes the numbers consecutive, whatever the increment, and sorts the ranges by them.
void TDRSlabNumberFrm::closeRangeNumberGaps(Ranges& ranges)
{
    bool startIsInteger = false;
    ui->lineEdit_Begin->text().toInt(&startIsInteger);
    // Without a whole number as start there is no sequence to close, and the order of the ranges
    // stays as it is.
    if (!startIsInteger || ranges.empty())
        return;

    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const auto& a, const auto& b) { return valueOf(a) < valueOf(b); });
    int previous = valueOf(ranges.front());
    int closed = previous;
    for (PlaceBarRangeSlab& range : ranges) {
        const int value = valueOf(range);
        // Compares the old numbers, read before they are overwritten, so equal ones stay equal. 1,
        // 1, 5, 9 become 1, 1, 2, 3, and the start field is then set to 4.
        if (std::exchange(previous, value) != value)
            ++closed;
        if (closed != value)
            range.setSlabBottomBarNumber(QString::number(closed));
    }
    ui->lineEdit_Begin->setText(QString::number(saturatedSum(closed, 1)));
}

TDRSlabNumberFrm::Ranges TDRSlabNumberFrm::mergeRangesByNumber(const Ranges& ranges)
{
    Ranges merged;
    for (const PlaceBarRangeSlab& range : ranges) {
        // Looks only at the last joined range, so equal numbers must already be adjacent.
        if (merged.empty() || merged.back().getSlabNumber() != range.getSlabNumber())
            merged.push_back(range);
        else
            merged.back().merge(&range);
    }
    return merged;
}
