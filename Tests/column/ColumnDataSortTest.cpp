/*
 * Builds nine columns in a host model, keeps one tile of id and name for each, and sorts row
 * indices with the two comparators of the sorter. The expected lists are therefore row numbers of
 * the table. Two columns are removed once their tiles exist, so the comparators must also cope
 * with ids whose column is gone.
 */
#include "Host/model/ModelBuilder.h"
#include "column/panel/TDRColumnDataSort.h"
#include "common/SplitNumber.h"
#include "support/Support.h"

using namespace test;
using testing::ElementsAre;

namespace {

using ColumnDataSortTest = FolderTest;

TEST_F(ColumnDataSortTest, TilesByNameAndByNumber)
{
    struct Column
    {
        int type;
        const char* name;
        SplitNumber number;
        bool deleted = false;
    };
    const Column columns[] = {
        /* 0 */ {0, "KZ10", {"Z", "5", "a"}},
        /* 1 */ {0, "KZ2", {"", "12", ""}},
        /* 2 */ {0, "KZ2", {"", "3", ""}},
        /* 3 */ {1, "KZ1", {"", "3", ""}},
        /* 4 */ {0, "KZ2", {}},
        /* 5 */ {0, "KZ2", {"", "Z5a", ""}},
        /* 6 */ {0, "KZ2", {"", "A7", ""}},
        /* 7 */ {0, "A10", {"", "1", ""}, true},
        /* 8 */ {0, "A9", {"", "2", ""}, true},
    };
    const auto service = openProject(writeProject(sample::gridBuilder(1, 1)));
    host::ModelBuilder builder(service->model());
    std::vector<TDRClassifyItemData> tiles;
    for (const Column& column : columns) {
        const IHXVElement* element = builder.addElement(
            service->state()->currentFloor(), TElementType::Column, column.name, {{u"Type", column.type}});
        IHXVElementDrawObj* edo = builder.addColumn(element, {});
        column.number.writeTo(edo);
        tiles.emplace_back(edo->id(), column.name);
        if (column.deleted)
            service->model()->drawObjManager()->remove(edo);
    }

    const TDRColumnDataSort sorter(service.get());
    const auto sorted = [&](auto before) {
        std::vector<int> order(tiles.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return (sorter.*before)(&tiles[a], &tiles[b]); });
        // std::stable_sort needs a strict ordering, so no tile may come before itself.
        for (TDRClassifyItemData& tile : tiles)
            EXPECT_FALSE((sorter.*before)(&tile, &tile));
        return order;
    };
    // Type outranks name, which puts KZ1 of type 1 after KZ10; KZ2 precedes KZ10 numerically, and
    // equal names fall back on the number.
    EXPECT_THAT(sorted(&TDRColumnDataSort::compareByName), ElementsAre(2, 1, 6, 5, 4, 0, 3, 8, 7));
    EXPECT_THAT(sorted(&TDRColumnDataSort::compareByNumber), ElementsAre(2, 3, 0, 1, 6, 5, 4, 8, 7));
    // A double holds 1e15 + 0.5 exactly, so the arguments do differ, and still count as equal.
    EXPECT_EQ(TDRColumnDataSort::compareDouble(1e15, 1e15 + 0.5, 0.0), 0);
}

} // namespace
