#include "host/FloorCopy.h"
#include "support/WorkbenchTest.h"

#include <QDialogButtonBox>
#include <QTableWidget>

using namespace test;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class FloorSettingsTest : public WorkbenchTest
{
protected:
    void SetUp() override { open(); }

    /// From the bottom up, as "name bottom height".
    QStringList floors()
    {
        QStringList floors;
        for (const IHXVFloor* floor : service()->model()->floors())
            floors << QStringLiteral("%1 %2 %3")
                          .arg(floor->name())
                          .arg(floor->bottomElevation())
                          .arg(floor->height());
        return floors;
    }

    /// Opens the window from the ribbon, lets `edit` change its table, and presses 确定.
    void editInWindow(const std::function<void(QTableWidget*)>& edit)
    {
        user.onDialog = [&](QDialog* dialog) {
            auto* table = dialog->findChild<QTableWidget*>();
            edit(table);
            screenshot(dialog, "floor-settings-edited");
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            if (dialog->isVisible())
                dialog->reject();
        };
        press("CVK_FloorSettingAc");
        user.onDialog = nullptr;
    }

    /// The row of the floor of that name; the window lists them from the top down.
    static int rowOf(QTableWidget* table, const QString& name)
    {
        return table->findItems(name, Qt::MatchExactly).value(0)->row();
    }
};

TEST_F(FloorSettingsTest, AHigherStoreyLiftsTheFloorsAboveItInOneUndoStep)
{
    const QStringList before = floors();
    ASSERT_THAT(before,
                ElementsAre("基础层 -1500 1500", "首层 0 4200", "第2层 4200 3600", "第3层 7800 3600"));
    const QList<IHXVElementDrawObj*> columns =
        service()->model()->floors().at(2)->drawObjs({TElementType::Column});
    ASSERT_FALSE(columns.isEmpty());
    ASSERT_EQ(columns.front()->shape()->box().min.z, 4200);

    editInWindow(
        [](QTableWidget* table) { table->item(rowOf(table, "首层"), 2)->setData(Qt::EditRole, 4500); });
    EXPECT_THAT(floors(),
                ElementsAre("基础层 -1500 1500", "首层 0 4500", "第2层 4500 3600", "第3层 8100 3600"));
    EXPECT_EQ(columns.front()->shape()->box().min.z, 4500);

    // Two storeys at once, one lower and one higher: each floor starts where the one below ends.
    editInWindow([](QTableWidget* table) {
        table->item(rowOf(table, "基础层"), 2)->setData(Qt::EditRole, 1000);
        table->item(rowOf(table, "第2层"), 2)->setData(Qt::EditRole, 3900);
    });
    EXPECT_THAT(floors(),
                ElementsAre("基础层 -1500 1000", "首层 -500 4500", "第2层 4000 3900", "第3层 7900 3600"));

    undo();
    EXPECT_THAT(floors(),
                ElementsAre("基础层 -1500 1500", "首层 0 4500", "第2层 4500 3600", "第3层 8100 3600"));
    undo();
    EXPECT_THAT(floors(), ElementsAreArray(before));
    redo();
    EXPECT_THAT(floors(),
                ElementsAre("基础层 -1500 1500", "首层 0 4500", "第2层 4500 3600", "第3层 8100 3600"));
}

TEST_F(FloorSettingsTest, AStoreyWithoutHeightIsRefusedAndNothingMoves)
{
    const QStringList before = floors();
    const int undoCount = service()->commandLog()->undoCount();
    for (const double height : {0.0, -300.0}) {
        editInWindow([&](QTableWidget* table) {
            table->item(rowOf(table, "首层"), 2)->setData(Qt::EditRole, height);
            table->item(rowOf(table, "第2层"), 2)->setData(Qt::EditRole, 4000);
        });
        EXPECT_THAT(user.takeSeen(), ElementsAre("楼层须有名称，层高须大于0")) << height;
        EXPECT_THAT(floors(), ElementsAreArray(before)) << height;
    }
    EXPECT_EQ(service()->commandLog()->undoCount(), undoCount);
}

} // namespace
