/*
 * Drives the workbench window as a user would, with clicks, box drags, keys, the wheel and menu
 * commands, then checks the selection, docks, plan and model behind it. Positions for clicks and
 * boxes are given in plan coordinates. The last test needs no window and starts the program as a
 * separate process.
 */
#include "common/HostUtils.h"
#include "host/TDRModel.h"
#include "support/WorkbenchTest.h"

using namespace test;
using testing::ElementsAre;

namespace {

class PlanViewTest : public WorkbenchTest
{
protected:
    void SetUp() override { open(); }
    std::vector<IHXVElementDrawObj*> selected() { return service()->state()->selection()->objects(); }

    // Without a recursive flag findItems() looks at top-level rows only. "no row" keeps a missing
    // label apart from an empty value.
    QString shownProperty(const QString& label)
    {
        const auto rows = window()
                              .findChild<QDockWidget*>("DockProperties")
                              ->findChild<QTreeWidget*>()
                              ->findItems(label, Qt::MatchExactly);
        return rows.isEmpty() ? "no row" : rows.first()->text(1);
    }
};

TEST_F(PlanViewTest, ClicksAndBoxesSelectAndThePropertiesFollow)
{
    const auto columns = objects(TElementType::Column);
    clickAt({0, 0});
    EXPECT_THAT(selected(), ElementsAre(columns[0]));
    EXPECT_EQ(shownProperty("名称"), "KZ1");

    // Control adds to the selection. The two names differ, so the row shows "?", and a row that
    // does not fit both objects disappears.
    clickAt({3000, 0}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_THAT(selected(), ElementsAre(columns[0], objects(TElementType::Beam)[0]));
    EXPECT_EQ(shownProperty("名称"), "?");
    EXPECT_EQ(shownProperty("角筋"), "no row");

    // A box without Control replaces the selection.
    dragBox({QPointF(5000, -800), QPointF(13000, 800)});
    EXPECT_THAT(selected(), ElementsAre(columns[1], columns[2]));
    // With nothing selected the dock describes the floor instead.
    escape();
    EXPECT_EQ(shownProperty("楼层"), "首层");
}

TEST_F(PlanViewTest, DeletingTakesBarsAndChildrenAlongAndIsUndone)
{
    const auto columns = objects(TElementType::Column);
    ITDRBarCommandModel* bars = GetTDRProjectExtra(service())->barCommandModel();
    bars->setBars(columns[0]->id(), ITDRMainBar::Hoop, {{ITDRMainBar::Hoop, "hoop", 3, 8, 30, 2000}});
    // Makes the second column a child of the first, so deleting the first must take both.
    columns[1]->record().setInt64(u"PID", columns[0]->id());
    // Counted after setBars(), so undo has to restore the added hoop as well.
    const size_t barCount = bars->bars(columns[0]->id()).size();
    clickAt({0, 0});

    // A locked column stops the deletion with one message. The selection survives, so the second
    // Delete needs no new click.
    columns[0]->setLocked(true);
    choose("Delete");
    EXPECT_EQ(user.takeSeen().size(), 1);
    EXPECT_EQ(objects(TElementType::Column), columns);

    columns[0]->setLocked(false);
    choose("Delete");
    EXPECT_EQ(objects(TElementType::Column), columns.mid(2));
    EXPECT_TRUE(bars->bars(columns[0]->id()).empty());

    undo();
    EXPECT_EQ(objects(TElementType::Column), columns);
    EXPECT_EQ(bars->bars(columns[0]->id()).size(), barCount);
    redo();
    EXPECT_EQ(objects(TElementType::Column), columns.mid(2));
}

TEST_F(PlanViewTest, TheDockChoosesTheFloorAndTheKind)
{
    // Taken before the floor changes, to prove that the plan is redrawn.
    const QImage ground = plan()->grab().toImage();
    const auto* dock = window().findChild<QDockWidget*>("DockElementList");
    QTest::keyClick(dock->findChild<QComboBox*>(), Qt::Key_Down);
    EXPECT_EQ(service()->state()->currentFloor()->name(), "基础层");
    EXPECT_NE(plan()->grab().toImage(), ground);

    auto* kinds = dock->findChild<QTreeWidget*>();
    // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not to
    // the tree.
    QTest::mouseClick(kinds->viewport(), Qt::LeftButton, {},
                      kinds->visualItemRect(kinds->findItems("筏板负筋", Qt::MatchExactly).first()).center());
    EXPECT_EQ(service()->state()->contextCode(), HostContext::Raft);

    setHostEditPanelsEnabled(service(), false);
    // Holds only if both panels are disabled.
    EXPECT_FALSE(dock->isEnabled()
                 || static_cast<QWidget*>(service()->getExtraData("PropEditorViewer"))->isEnabled());
}

TEST_F(PlanViewTest, TheWheelZoomsAboutThePointer)
{
    const QTransform fitted = plan()->toScreen();
    const QPointF pointer = fitted.map(QPointF(6000, 6000));
    // 240 is two notches of 120. The global position is left empty, so only the local one can
    // steer the zoom.
    QWheelEvent wheel(pointer, {}, {}, {0, 240}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(plan(), &wheel);

    EXPECT_GT(plan()->toScreen().m11(), fitted.m11());
    // Compared as whole pixels, because scaling leaves small rounding differences.
    EXPECT_EQ(plan()->toScreen().map(QPointF(6000, 6000)).toPoint(), pointer.toPoint());
    press("CVK_ZoomAllAc");
    EXPECT_EQ(plan()->toScreen(), fitted);
}

TEST(CommandLineTest, ExplainsItselfWithoutADisplay)
{
    const auto run = [](const QStringList& arguments) {
        QProcess workbench;
        // Replaces the whole environment, so the child inherits no DISPLAY.
        workbench.setEnvironment({"LANG=C.UTF-8"});
        // Output and errors are read as one stream, whichever the text goes to.
        workbench.setProcessChannelMode(QProcess::MergedChannels);
        workbench.start(QCoreApplication::applicationDirPath() + "/tdr-workbench", arguments);
        workbench.waitForFinished();
        return workbench.readAll().toStdString();
    };
    // Help and a malformed option are answered before a display is needed; a plain start names
    // xvfb-run instead.
    EXPECT_THAT(run({"--help"}), testing::HasSubstr("--option <KEY=VALUE>"));
    EXPECT_THAT(run({"--option", "Silent"}), testing::HasSubstr("takes KEY=VALUE"));
    EXPECT_THAT(run({}), testing::HasSubstr("xvfb-run"));
}

} // namespace
