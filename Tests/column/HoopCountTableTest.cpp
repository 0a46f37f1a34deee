/*
 * Covers the rules behind the table of locating hoop counts without opening a project: how a
 * spacing is read from hoop text, how records are grouped and sorted into rows, and which edits a
 * row accepts. A row stands for all records of one spacing, so an edit goes to each of them. The
 * last test covers the order of the thickness groups.
 */
#include "column/hoops/LocatingTypes.h"
#include "column/hoops/TDRColumnSetHoopBarCountBaseModel.h"
#include "support/Support.h"

#include <QAbstractItemModelTester>

using testing::ElementsAre;

namespace {

using Record = TDRLocationHoopBarCountRecord;

// Splitting at the empty string also yields an empty part at each end, which is skipped, leaving
// nine headers.
const QStringList kHeaders = QString("012345678").split("", Qt::SkipEmptyParts);

TEST(HoopSpecTest, TheSpacingIsTakenFromASpecification)
{
    // With one @ the spacing is what follows it, up to a bracket. With two, the text stays whole
    // if it has a slash, and otherwise the middle part counts. Text without @ is returned as it
    // is.
    const std::pair<const char*, const char*> cases[] = {
        {"A8@100", "100"},
        {"A8@100(2*2)", "100"},
        {"A10@100/200(4*4)", "100/200"},
        {"A8@100@200", "100"},
        {"A10@100/A8@200", "A10@100/A8@200"},
        {"A10@8@100/200", "A10@8@100/200"},
        {"A10@100/150/200(3*3)", "A10@100/150/200"},
        {"100/200", "100/200"},
        {"A8", "A8"},
    };
    for (const auto& [text, spacing] : cases)
        EXPECT_EQ(normalizeHoopSpacing(text), spacing) << text;
}

TEST(HoopCountTableTest, HasOneRowPerSpacingInOrder)
{
    std::vector<Record> records{{{"A8"}},
                                {{"A12@100/A8@200", "", 12}},
                                {{"100/200"}},
                                {{"150"}},
                                {{"A10@100/A8@200", "", 10}},
                                {{"80/150"}},
                                {{"100/150"}},
                                {{"90"}},
                                {{"150"}}};
    TDRColumnSetHoopBarCountBaseModel model(kHeaders);
    // Watches the model through the whole test and aborts on a breach of the item model rules.
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<Record*> shown;
    for (Record& record : records) {
        EXPECT_FALSE(compareHoopSpecs(&record, &record));
        shown << &record;
    }
    model.setDatas(shown);

    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, 1).data().toString();
    // Nine records give eight rows, as 150 occurs twice. Single spacings come first, then pairs,
    // then mixed bars by diameter, then text without a spacing. Numbers decide, so 80/150 precedes
    // 100/150.
    EXPECT_THAT(rows, ElementsAre("90", "150", "80/150", "100/150", "100/200", "A10@100/A8@200",
                                  "A12@100/A8@200", "A8"));
}

TEST(HoopCountTableTest, OnlyAValidEditChangesAndSavesTheRecordsOfItsRow)
{
    Record a{{"100", "north"}, "2"};
    Record b{{"100", "south"}, "3"};
    Record other{{"200"}};
    TDRColumnSetHoopBarCountBaseModel model(kHeaders);
    int saves = 0;
    QObject::connect(&model, &TDRColumnSetHoopBarCountBaseModel::saveHoopBarCount, [&] { ++saves; });
    // Row 0 holds both records at 100, although another one stands between them in the list.
    model.setDatas({&a, &other, &b});
    const QModelIndex count = model.index(0, 2);

    for (const char* refused : {"30001", "-1", "1.5", "1,000", "", "abc"})
        EXPECT_FALSE(model.setData(count, refused)) << refused;
    // The question mark is what a row shows when its records differ. Entering it is accepted but
    // changes and saves nothing.
    EXPECT_TRUE(model.setData(count, "?"));
    EXPECT_TRUE(model.setData(model.index(0, 8), "?"));
    EXPECT_EQ(count.data().toString(), "?");
    EXPECT_EQ(a.outerHoopBaseInside + b.outerHoopBaseInside + b.remark, "23south");
    EXPECT_EQ(saves, 0);

    // The largest count allowed. One edit sets both records, so they agree again, and is saved
    // once.
    EXPECT_TRUE(model.setData(count, "30000"));
    EXPECT_EQ(count.data().toString(), "30000");
    EXPECT_EQ(other.outerHoopBaseInside, "0");
    EXPECT_EQ(saves, 1);
}

TEST(ThicknessGroupsTest, ThinnerComesFirstAndThenHigher)
{
    CardGroups groups;
    const auto card = [&](const char* thickness, const char* elevation) {
        return groups.add(innerCreateClassifyData(thickness, elevation, {}, {}, 0, nullptr));
    };
    // As text 1000 would come before 800, and -1.5 is higher than -2. Comparing all pairs also
    // shows that no group precedes itself.
    const TDRClassifyGroupData* sorted[] = {card("800", "-1.5"), card("800", "-2"), card("1000", "0")};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(compareThicknessGroups(sorted[i], sorted[j]), i < j) << i << j;
    }
}

} // namespace
