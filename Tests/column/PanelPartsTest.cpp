/*
 * Checks the parts of the column panel one by one, without the window around them: the list models
 * with their delegates, the model of the cards, the choice of pictures, the building of folders
 * and the collapsing frame. The tests share six columns and hand groups of tiles to the models by
 * pointer. One group often goes to several models in turn, so a model must leave the group's own
 * tiles as they are. Each model is put under watch() before it gets its first group, so that this
 * reset is checked as well.
 */
#include "PanelTest.h"
#include "column/panel/TDRCalcResultGroupListDelegate.h"
#include "column/panel/TDRColumnClassifyListModel.h"
#include "column/panel/TDRColumnClassifyOrderNames.h"
#include "column/panel/TDRColumnDragListModel.h"
#include "column/panel/TDRExpandCollapseFrame.h"
#include "column/panel/TDRMultiLevelGroupListDelegate.h"
#include "column/panel/TDRMultiLevelGroupListModel.h"
#include "host/TDRHoopBarCounts.h"
#include "host/TDRModel.h"

using namespace test;

namespace {

using PanelPartsTest = PanelTest;

TEST_F(PanelPartsTest, ModelsAnswerTheirRoles)
{
    TDRClassifyGroupData* group = addGroup("A", {{0, 0}, {1, 0}});
    initClassifyItemData(group->items()[0], columns[0]->id(), "KZ1", {}, "a", "b", "c", "d", "e", "f");
    // The tile outlives its column: it still knows the name KZ2 and shows it with a mark for the
    // deletion, while the number, which the column carried, reads as not assigned.
    service()->model()->drawObjManager()->remove(columns[1]);
    const auto texts = [](const QModelIndex& index, int firstRole, int lastRole) {
        QStringList answers;
        for (int role = firstRole; role <= lastRole; ++role)
            answers << index.data(role).toString();
        return answers.join(' ');
    };

    TDRColumnListModel plain;
    TDRColumnDragListModel draggable;
    TDRGroupColumnListModel grouped;
    for (TDRColumnListModel* model : std::vector<TDRColumnListModel*>{&plain, &draggable, &grouped}) {
        watch(model);
        model->setGroup(group);
        EXPECT_EQ(model->index(0).data(3000), columns[0]->id());
        // The third and fourth texts answer in the opposite order to that in which they were
        // passed, so "c", "d" comes out as "d c". The last two roles give the name and the number,
        // and the first column has number 6 - 0.
        EXPECT_EQ(texts(model->index(0), 3001, 3008), "a b d c e f KZ1 Z6");
        EXPECT_EQ(texts(model->index(1), 3007, 3008), "KZ2[已删除] 未编号");
        EXPECT_EQ(model->index(0).data(Qt::BackgroundRole).isValid(), model != &grouped);
        EXPECT_EQ(model->index(0).flags().testFlag(Qt::ItemIsDragEnabled), model == &draggable);

        // A view may hold on to an index across a reset. Asked about row 1 when the group is gone,
        // the model has to answer with no flags and no data instead of reaching for the tile.
        const QModelIndex stale = model->index(1);
        model->setGroup(nullptr);
        EXPECT_EQ(model->rowCount(), 0);
        EXPECT_FALSE(stale.flags());
        EXPECT_FALSE(stale.data().isValid());
    }

    TDRColumnClassifyListModel cards;
    watch(&cards);
    cards.setGroups(&groups);
    const QModelIndex card = cards.index(0);
    // The roles run in another order than the arguments in addGroup(): first the number of tiles,
    // then "0/0", then the name and last the "-1.5".
    EXPECT_EQ(texts(card, 3000, 3003), "2 0/0 A -1.5");
    cards.setGroups(nullptr);
    EXPECT_FALSE(card.flags());
    EXPECT_FALSE(card.data(3002).isValid());
}

TEST_F(PanelPartsTest, SeparatorsStandBetweenSubGroups)
{
    // The second number is the sub-group, so the one-level model puts separators after KZ2 and
    // after KZ4. The loop below also splits KZ3 from KZ4, which share sub-group 1, by giving them
    // different parents.
    TDRClassifyGroupData* group = addGroup("A", {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}});
    for (int i = 0; i < 5; ++i) {
        auto* tile = static_cast<TDRGroupClassifyItemData*>(group->items()[i]);
        tile->m_nParentGroupIndex = i < 3 ? 0 : 1;
        tile->m_nSeparatorWidth = 300;
    }

    TDRGroupColumnListModel oneLevel;
    watch(&oneLevel);
    oneLevel.setGroup(group);
    // Setting the same group again must not double the separators, nor may they end up in the
    // group, which keeps its five tiles.
    oneLevel.setGroup(group);
    EXPECT_EQ(rows(oneLevel), "KZ1 KZ2 | KZ3 KZ4 | KZ5");
    EXPECT_EQ(group->items().size(), 5u);
    // A separator is 50 narrower than the width it goes by: 250 for the 300 set on the tiles here,
    // and 350 for the 400 of the view below.
    EXPECT_EQ(TDRGroupColumnListDelegate().sizeHint({}, oneLevel.index(2)), QSize(250, 10));
    EXPECT_EQ(TDRCalcResultGroupListDelegate().sizeHint({}, oneLevel.index(2)), QSize(250, 6));

    QWidget view;
    view.resize(400, 100);
    TDRMultiLevelGroupListModel twoLevels;
    watch(&twoLevels);
    twoLevels.m_pView = &view;
    twoLevels.setGroup(group);
    EXPECT_EQ(rows(twoLevels), "KZ1 KZ2 | KZ3 | KZ4 | KZ5");
    // A separator between two parents carries -1000 and one between sub-groups of the same parent
    // -1. Row 4 stands between KZ3 and KZ4, where the parent changes from 0 to 1.
    for (const auto& [row, mark] : {std::pair(2, -1), {4, -1000}, {6, -1}})
        EXPECT_EQ(static_cast<TDRGroupClassifyItemData*>(tileAt(twoLevels.index(row)))->m_nParentGroupIndex,
                  mark);
    EXPECT_EQ(TDRMultiLevelGroupListDelegate().sizeHint({}, twoLevels.index(2)), QSize(350, 15));
}

TEST_F(PanelPartsTest, PicturesTellHoopSettingsAndLocks)
{
    TDRProject* project = GetTDRProjectExtra(service());
    TDRSetLocationHoopBarCountContainer* location = project->getTDRSetLocationHoopBarCountContainer();
    // The two loops spread the settings like the bits of the index: column 0 has none, 1 has the
    // first kind, 2 the second and 3 both. That makes the index the row in the table of names.
    for (const int i : {1, 3})
        location->create(columns[i]->id(), "100", "1", "0", "0", "0", "0", "0", {});
    for (const int i : {2, 3})
        project->getTDRSetNodeHoopBarCountContainer()->create(columns[i]->id(), "100", 4);

    const char* const names[][2] = {{"Column", "ColumnLock"},
                                    {"Foundation", "Foundation_Lock"},
                                    {"CoreArea", "CoreArea_Lock"},
                                    {"Foundation_CoreArea", "Foundation_CoreArea_Lock"}};
    for (int i = 0; i < 4; ++i) {
        // Locked comes first, so that the second round shows the picture changing back, and so
        // that all columns are unlocked for the check on the other project.
        for (const bool locked : {true, false}) {
            columns[i]->setLocked(locked);
            const QString picture = TDRColumnHoopHelper::columnIconPath(service(), columns[i]);
            EXPECT_EQ(picture, QString(":/PluginRes/images/%1.png").arg(names[i][locked]));
            // A picture missing from the resources would load as an empty image, so the size
            // proves that the path leads to a real one.
            EXPECT_EQ(QImage(picture).size(), QSize(32, 32));
        }
    }

    const auto withoutProjectData = openProject(writeProject(sample::gridBuilder(1, 1), "Bare.TDR4"));
    // This column has both settings in its own project, but the service passed here has no project
    // data, so the plain picture is expected.
    EXPECT_EQ(TDRColumnHoopHelper::columnIconPath(withoutProjectData.get(), columns[3]),
              ":/PluginRes/images/Column.png");
    service()->model()->drawObjManager()->remove(columns[3]);
    EXPECT_EQ(location->getLocationHoopBarListSize(columns[3]->id()), 0);
}

TEST_F(PanelPartsTest, ARebuiltSetKeepsTheUsersFolders)
{
    columns[0]->properties()->setString(u"ColumnHoopClassification", "B", Notify);
    columns[2]->properties()->setString(u"ColumnHoopClassification", "B", Notify);
    TDRClassifyGroupData* group = addGroup("A", {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    service()->model()->drawObjManager()->remove(columns[3]);

    // Three columns are left, two in folder B and one in none. Remembered folders keep their order
    // even when empty, and a folder that was not remembered follows at the end. In "Renamed\nB"
    // the part after the line break decides which columns belong there.
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "B:2 未分类:1"},
        {{"未分类", "Empty", "B"}, "未分类:1 Empty:0 B:2"},
        {{"Empty", "B"}, "Empty:0 B:2 未分类:1"},
        {{"Empty", "Renamed\nB", "未分类"}, "Empty:0 B:2 未分类:1"},
    };
    for (const auto& [remembered, expected] : cases) {
        TDRColumnClassifyOrderNames order;
        order.resize(1);
        *order.item(0) = remembered;
        // Resizing to the size it already has must keep the remembered names.
        order.resize(1);
        const auto set = TDRColumnHoopHelper::createHoopClassification(service(), group);
        set->setTempClassificationNames(order.item(0));
        set->syncClassificationIndexFromTemp();
        QStringList folders;
        for (int i = 0; i < set->size(); ++i)
            folders << set->name(i) + ':' + QString::number(set->item(i)->items().size());
        EXPECT_EQ(folders.join(' '), expected);
    }
}

TEST(ExpandCollapseFrameTest, TheButtonHidesAndShowsTheContent)
{
    TDRExpandCollapseFrame frame;
    // There is no content to hide yet, so the call has no effect.
    frame.setCollapsed(true);
    EXPECT_FALSE(frame.isCollapsed());

    auto* content = new QLabel;
    auto* button = frame.findChild<QPushButton*>();
    frame.setContentWidget(content, "图\n元");
    // isVisible() is true only when the parents are shown too, so the frame has to be on the
    // screen before the clicks.
    frame.show();
    for (const bool collapsed : {true, false}) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(frame.isCollapsed(), collapsed);
        EXPECT_EQ(content->isVisible(), !collapsed);
        EXPECT_EQ(button->text(), collapsed ? "图\n元" : "<<");
    }
}

} // namespace
