/*
 * Checks what the plugin brings to the host's window: its actions, the ribbon's groups, settings
 * and scrolling, the plan's display mode and the quick access bar. Tests on the fixture mostly
 * open a sample project, then change the element type or the page and read the outcome from the
 * live widgets. Others need less: one registers the plugin on a project without a window, and some
 * call the dialog, the version comparison or the picture drawing directly. Sizes are compared in
 * device pixels, so the screen's ratio enters into several expectations.
 */
#include "Host/model/ModelBuilder.h"
#include "Host/ui/Ribbon.h"
#include "Host/ui/RibbonGroup.h"
#include "Host/ui/RibbonPage.h"
#include "common/HostUtils.h"
#include "common/Pictures.h"
#include "host/TDRModel.h"
#include "shell/ColumnDisplayBuilders.h"
#include "shell/TDRTextInfoDlg.h"
#include "shell/TDRUIPlugin.h"
#include "shell/TDRUIPluginFacade.h"
#include "shell/TDRUIPluginRegister.h"
#include "support/WorkbenchTest.h"

#include <QtTest/qtestspontaneevent.h>

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PluginTest : public WorkbenchTest
{
protected:
    host::Ribbon* ribbon() { return window().findChild<host::Ribbon*>(); }

    /// The captions of the groups that the page shows, from the left.
    QString groupsOn(const QString& page)
    {
        showPage(page);
        // The map sorts by x, so the names come out from left to right whatever order
        // findChildren() gives. Hidden groups are left out, as a stale position of theirs could
        // displace a visible group with the same key.
        QMap<int, QString> byPosition;
        for (const auto* group : ribbon()->currentWidget()->findChildren<host::RibbonGroup*>()) {
            if (group->isVisible())
                byPosition[group->x()] = group->objectName();
        }
        return byPosition.values().join(' ');
    }

    // The ribbon page and the plan's display mode both react to this state, so tests need no
    // further call to switch them.
    void workOn(int elementType) { service()->state()->setCurrentElementType(elementType); }
};

TEST_F(PluginTest, CreatesItsActionsWithTheHostsTextsAndIcons)
{
    open();
    const auto& actions = static_cast<host::UIService*>(window().uiService())->actions();
    QStringList ofTheHostsClass;
    // Only the first 64 actions are held to the plugin's own class, with two named exceptions in
    // this order. at() throws if there are fewer, so a short list fails here before actions[63] is
    // read.
    for (size_t i = 0; i < 64; ++i) {
        if (!qobject_cast<TDRAction*>(actions.at(i).get()))
            ofTheHostsClass << actions[i]->id();
    }
    EXPECT_THAT(ofTheHostsClass, ElementsAre("CVK_GatherCalcAc", "RBQ_Bar3DAc"));
    EXPECT_EQ(actions[63]->id(), "TDR_EditWallNumberAc");
    for (const auto& action : actions) {
        EXPECT_FALSE(action->text().isEmpty() || action->icon().isNull()) << action->id();
        // An action may be disabled, but then its tooltip has to say why.
        EXPECT_TRUE(action->isEnabled() || action->toolTip().contains("需要完整的建模平台")) << action->id();
    }
    EXPECT_EQ(workbench().facade().plugin()->name, "TDRUIPlugin");

    // Drawn at the size shown, at the screen's pixel ratio, and in grey when disabled.
    const QIcon icon = actions.front()->icon();
    const QImage normal = icon.pixmap(20, QIcon::Normal).toImage();
    // pixmap() takes a logical size and returns device pixels: at a ratio of 100/96, 20 becomes
    // 20.83, which QSize rounds to 21.
    EXPECT_EQ(normal.size(), QSize(20, 20) * qApp->devicePixelRatio());
    EXPECT_NE(icon.pixmap(20, QIcon::Disabled).toImage(), normal);
}

TEST_F(PluginTest, TheCalculationPageFollowsTheKindOfElement)
{
    open();
    EXPECT_EQ(groupsOn("楼层及轴网"), "选择 通用操作 识别楼层");
    EXPECT_EQ(groupsOn("导出"), "导出 校核");
    EXPECT_EQ(groupsOn("工程设置"), "钢筋设置");

    // Each string is appended to the three groups that stay for every type tested, hence the
    // leading space. The empty string for OtherColumn means that only those three are shown.
    const std::pair<int, QString> cases[] = {
        {TElementType::Column, " 输出 自动 手动 取消 插筋锚固 高低桩 综合查询 计算 其他"},
        {TElementType::Beam, " 校核 梁输出 梁其他"},
        {TElementType::FoundationBeam, " 基础梁校核 基础梁输出 基础梁其他"},
        {TElementType::RaftNegReinforcement, " 筏板负筋其他 筏板负筋输出"},
        {TElementType::ShearWall, " 剪力墙输出 墙其他"},
        {TElementType::OtherColumn, ""},
    };
    for (const auto& [elementType, groups] : cases) {
        workOn(elementType);
        EXPECT_EQ(groupsOn("计算"), "通用 实验室 钢筋" + groups);
    }
}

TEST_F(PluginTest, OnlyUnderTheBimHostIsThereAButtonToReturnToIt)
{
    for (const int type : {0, 1}) {
        // Set before open(), so that the ribbon is built under the run type being tested.
        setSystemOption("TDR4RunType", type);
        open(sample::gridBuilder(1, 1));
        const auto* first = ribbon()->findChild<host::RibbonGroup*>("通用")->findChild<QToolButton*>();
        EXPECT_EQ(first->defaultAction()->objectName(),
                  type == 1 ? "TDR4SRV_ExportToHalvarcAc" : "CVK_GatherCalcAc");
        // Closes the project so that the next pass opens one under its own run type.
        choose("Close");
    }
}

TEST_F(PluginTest, TheRibbonsControlsKeepTheirSettingsInTheProject)
{
    open();
    // Both lambdas search for the control at each call, so nothing after saveAndReopen() relies on
    // a pointer taken before it.
    const auto range = [this] { return ribbon()->findChild<QSpinBox*>("SpanBoxAutoConnectRange"); };
    const auto wholeFloor = [this](const char* group) {
        return ribbon()->findChild<host::RibbonGroup*>(group)->findChild<QCheckBox*>();
    };
    EXPECT_EQ(range()->value(), 50);
    // Filling the controls with their stored values must not count as an edit.
    EXPECT_FALSE(service()->project()->isModified());

    // QSpinBox clamps to its maximum, so 9999 becomes 500, and that is the value expected after
    // reopening.
    range()->setValue(9999);
    wholeFloor("基础梁校核")->click();
    EXPECT_TRUE(window().isWindowModified());
    saveAndReopen();

    EXPECT_EQ(range()->value(), 500);
    // The two check boxes are stored apart: the click cleared the one in its own group and left
    // this one checked.
    EXPECT_TRUE(wholeFloor("校核")->isChecked());
    EXPECT_FALSE(wholeFloor("基础梁校核")->isChecked());
}

TEST_F(PluginTest, TheWheelScrollsARibbonTooWideForTheWindowAndChangesAFieldOnlyWithTheFocus)
{
    open();
    // Narrow enough for the page to overflow; the assertion on the bar's maximum below guards
    // this, as nothing could scroll otherwise.
    window().resize(1366, 768);
    showPage("计算");
    auto* page = static_cast<host::RibbonPage*>(ribbon()->currentWidget());
    const QScrollBar* bar = page->horizontalScrollBar();
    const auto arrows = [page] {
        return std::pair(page->findChild<QToolButton*>("scrollBack")->isEnabled(),
                         page->findChild<QToolButton*>("scrollForward")->isEnabled());
    };
    const auto turnWheel = [](QWidget* over, int notches) {
        // Qt counts 120 units to a notch. Positive notches give a negative delta, which scrolls
        // the page forward; -1 gives +120, which scrolls back or steps a focused spin box up.
        QWheelEvent turn(QPointF(5, 5), over->mapToGlobal(QPoint(5, 5)), {}, {0, -120 * notches},
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from a real pointer, to which Qt gives a field the focus that the wheel asks for.
        QSpontaneKeyEvent::setSpontaneous(&turn);
        // QApplication::notify() offers an ignored wheel event to the parent widgets in turn,
        // which is how a turn over a button reaches the page.
        qApp->notify(over, &turn);
    };
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(arrows(), std::pair(false, true));

    turnWheel(ribbon()->findChild<host::RibbonGroup*>("通用")->findChild<QToolButton*>(), 2);
    const int scrolled = bar->value();
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(arrows(), std::pair(true, true));

    auto* range = ribbon()->findChild<QSpinBox*>("SpanBoxAutoConnectRange");
    turnWheel(range, -1);
    // Without the focus the field leaves the event to the page: the value stays at 50 and the page
    // goes back one of the two notches it had moved.
    EXPECT_EQ(range->value(), 50);
    EXPECT_FALSE(window().isWindowModified());
    EXPECT_LT(bar->value(), scrolled);

    page->findChild<QToolButton*>("scrollForward")->click();
    EXPECT_GT(bar->value(), scrolled);

    // A widget gets the keyboard focus only in the active window, so the window is activated
    // before setFocus().
    QApplication::setActiveWindow(&window());
    range->setFocus();
    turnWheel(range, -1);
    // The same turn that scrolled the page before now steps the field from 50 to 51.
    EXPECT_EQ(range->value(), 51);
}

TEST_F(PluginTest, AClickWhereARibbonArrowStandsRunsNoTool)
{
    open();
    window().resize(1280, 720); // 1920 × 1080 at a scale of 1.5
    showPage("计算");
    auto* page = static_cast<host::RibbonPage*>(ribbon()->currentWidget());
    const QScrollBar* bar = page->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    int run = 0;
    // Counts triggers of every action the host holds, so a click that falls through the arrow to
    // any tool is noticed. With the page as context, the connections end when it is destroyed.
    for (const auto& action : static_cast<host::UIService*>(window().uiService())->actions())
        QObject::connect(action.get(), &QAction::triggered, page, [&run] { ++run; });

    const auto* forward = page->findChild<QToolButton*>("scrollForward");
    // Taken once in window coordinates: the page's content moves beneath this point while the
    // arrow stays where it is.
    const QPoint place = forward->mapTo(&window(), forward->rect().center());
    // Clicking goes on until the page has reached its end, where a vanished arrow would expose the
    // button below to the next click.
    for (int click = 0; click < 3; ++click) {
        // Where a real pointer's click goes: to what stands there.
        QWidget* under = window().childAt(place);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&window(), place));
        settle();
    }
    EXPECT_EQ(run, 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    // At the end of the range the arrow is disabled but not hidden, so it still covers the buttons
    // under it.
    EXPECT_TRUE(forward->isVisible());
    EXPECT_FALSE(forward->isEnabled());
}

TEST_F(PluginTest, TheRibbonsArrowsStandExactlyWhileThePageIsTooNarrowForItsButtons)
{
    open();
    showPage("计算");
    auto* page = static_cast<host::RibbonPage*>(ribbon()->currentWidget());
    const auto* forward = page->findChild<QToolButton*>("scrollForward");
    // The least width at which all buttons fit. At exactly this width, offset 0, there must be no
    // arrow; at offset -2 there must be one.
    const int buttons = page->widget()->minimumSizeHint().width();
    // Across the width of the buttons, by a few pixels and by larger jumps, as a window's edge is dragged.
    for (const int offset : {-20, -16, -8, -4, 0, 4, 8, 16, 20, 40, 10, 20, 40, -30, 5, 25, -2, 2, -40}) {
        const int width = buttons + offset;
        page->resize(width, page->height());
        settle();
        EXPECT_EQ(forward->isVisible(), width < buttons) << width << " for buttons of " << buttons;
        // The scroll range has to agree with the arrows, or an arrow would stand with nothing to
        // scroll, or the reverse.
        EXPECT_EQ(page->horizontalScrollBar()->maximum() > 0, width < buttons) << width;
    }
}

TEST(ScreenTest, QtScalesToTheScreenAndPicturesAreDrawnAtItsPixelRatio)
{
    // Qt reads this attribute when the application object is created, so it has to be set before
    // then and cannot be put right in a test.
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling));
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
    // Not rounded up to 2 on a laptop of 157 dpi; and so the tests' screen, of 100 dpi, has a ratio other
    // than 1, which shows a picture drawn without it.
    EXPECT_EQ(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
              Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The fixed ratio holds only for the offscreen platform; on a real screen it depends on the
    // display.
    if (QGuiApplication::platformName() == "offscreen") {
        EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 100.0 / 96);
    }

    const QString path = ":/PluginRes/images/folder.png";
    const QPixmap built(path);
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QPixmap picture = pictureOf(path, built.size(), ratio);
        // QPixmap::size() is in device pixels, so it grows with the ratio while the logical size
        // stays that of the built picture.
        EXPECT_EQ(picture.size(), built.size() * ratio) << ratio;
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        // Drawn anew, not the built picture made larger.
        if (ratio > 1) {
            const QImage drawn = picture.toImage();
            // Size and format are made equal first, because images that differ in either compare
            // as unequal and the check would pass without looking at the pixels.
            EXPECT_NE(drawn, built.scaled(picture.size()).toImage().convertToFormat(drawn.format()));
        }
    }
    EXPECT_EQ(pictureOf(path, {29, 27}, 2).size(), QSize(58, 54));
}

TEST_F(PluginTest, TheCalculationPageShowsColumnsAsAWireframe)
{
    using namespace HXVDisplayMode;
    open();
    showPage("计算");
    // Holds right after opening, with no call to workOn(), so columns are the type a project
    // starts with.
    EXPECT_EQ(plan()->displayMode(), Wireframe);
    workOn(TElementType::Beam);
    EXPECT_EQ(plan()->displayMode(), Filled);
    workOn(TElementType::Column);
    EXPECT_EQ(plan()->displayMode(), Wireframe);
    // Leaving the page brings back the filled display even though columns are still the current
    // type.
    showPage("梁");
    EXPECT_EQ(plan()->displayMode(), Filled);

    // Each project starts afresh, and a mode that the user chose is not the page's to take back.
    choose("Close");
    open();
    // Chosen before the page is shown, so the page finds its own mode already in place and has
    // nothing to restore on leaving; the backup stays at -1.
    plan()->setDisplayMode(Wireframe);
    showPage("计算");
    showPage("梁");
    EXPECT_EQ(plan()->displayMode(), Wireframe);
    EXPECT_EQ(TDRUIPlugin::m_backupDisplayMode, -1);
}

TEST_F(PluginTest, TrimsTheQuickAccessBar)
{
    open();
    QStringList shown;
    for (const QAction* action : window().quickAccessBar()->actions()) {
        if (action->isVisible())
            shown << action->objectName();
    }
    EXPECT_THAT(shown, ElementsAre("Save", "JUVA_UndoList", "CVK_RedoList"));
    // The action itself must stay visible: it is missing from the bar, but hiding it would take it
    // away everywhere else as well.
    EXPECT_TRUE(window().findChild<QAction*>("Open")->isVisible());
}

TEST_F(PluginTest, TheRegistrarLeavesNothingInTheModel)
{
    const auto headless = openProject(writeProject(sample::gridBuilder(1, 2)));
    auto* registrar = new TDRUIPluginRegister(headless.get());
    registerTDRUIPluginRegister(registrar);
    registrar->registerListeners();
    // This and the next two checks show that registration took effect; without them, finding
    // nothing after unregistering would prove little.
    ASSERT_TRUE(GetTDRProjectExtra(headless.get()));
    EXPECT_EQ(headless->displayManager()->builder(TElementType::OtherColumn)->units().size(), 33u);
    EXPECT_FALSE(headless->model()->checkOperator()->isRuleEnabled("TDRColumnMarkRule"));

    // Has to come before the call below, after which the registrar no longer exists.
    registrar->unRegisterExtraData();
    unRegisterTDRUIPluginRegister(registrar);

    EXPECT_FALSE(GetTDRProjectExtra(headless.get()));
    // A listener that was left behind would be called here, after its deletion.
    headless->model()->drawObjManager()->remove(
        headless->model()->drawObjManager()->query(kAnyFloor, TElementType::Column).first());
}

TEST_F(PluginTest, TellsInclinedColumns)
{
    open(sample::gridBuilder(1, 2));
    IHXVElementDrawObj* column = objects(TElementType::Column).first();
    // The test is exact, with no tolerance: an x of 1e-15 already counts as inclined. The sign and
    // length of z do not matter, and a zero vector counts as upright.
    const std::pair<std::vector<double>, bool> cases[] = {{{0, 0, 1}, false},
                                                          {{0, 0, -5}, false},
                                                          {{0, 0, 0}, false},
                                                          {{1e-15, 0, 1}, true},
                                                          {{0, 1, 0}, true}};
    for (const auto& [direction, inclined] : cases) {
        // The direction is written to the master record that ShapeID refers to, not to the
        // column's own record.
        column->record().masterRecord(u"ShapeID").setStream(u"Direction", vtx::toStream(direction));
        EXPECT_EQ(isInclinedColumn(column), inclined) << testing::PrintToString(direction);
    }
    EXPECT_FALSE(isInclinedColumn(objects(TElementType::Beam).first()));
}

TEST_F(PluginTest, TheQtNoticeOpensFromTheMenuWithoutAProject)
{
    QString shown;
    // Collects the title and all label texts while the dialog is open, then rejects it so that
    // choose() can return. It must be in place before the menu entry is chosen.
    user.onDialog = [&](QDialog* notice) {
        shown = notice->windowTitle();
        for (const QLabel* label : notice->findChildren<QLabel*>())
            shown += label->text();
        screenshot(notice, "qt-notice");
        notice->reject();
    };
    choose("AboutQt");

    for (const char* text : {"关于 Qt", "LGPL", "href='https://", "//LICENSE.GPLv3'", "//LICENSE.LGPLv3'"})
        EXPECT_THAT(shown.toStdString(), HasSubstr(text));
    // The notice refers to a licence text that has to lie beside the executable.
    EXPECT_TRUE(fileExists(QCoreApplication::applicationDirPath() + "/LICENSE.LGPLv3.txt"));
}

TEST(TextInfoTest, ShowsMarkupFormatted)
{
    TDRTextInfoDlg dialog;
    // If the text were taken literally, toPlainText() would give the tags back too.
    dialog.setText("<b>KZ1</b>");
    EXPECT_EQ(dialog.findChild<QTextBrowser*>("textBrowser")->toPlainText(), "KZ1");
}

TEST(VersionTest, OnlyAWellFormedLowerVersionIsOlder)
{
    // Parts compare as numbers: 999 is below 1191, though as text it would sort after it. 0.9 may
    // be shorter because its first part already decides.
    for (const char* older : {"TDR 1.0.1.1190", "TDR 1.0.1.999", "TDR 0.9"})
        EXPECT_TRUE(TDRUIPluginFacade::isOlderVersion(older, "TDR 1.0.1.1191")) << older;
    // False covers equal, newer and unusable input alike. 1.0.1 agrees in all the parts it has and
    // so is not older; five parts, another product name, a letter for a number and an empty string
    // are not well formed, even where the numbers are lower.
    for (const char* other :
         {"TDR 1.0.1.1191", "TDR 1.0.2.5", "TDR 1.0.1", "TDR 1.0.1.1190.9", "CVK 1.0.1.1", "TDR 1.0.x.1", ""})
        EXPECT_FALSE(TDRUIPluginFacade::isOlderVersion(other, "TDR 1.0.1.1191")) << other;
}

} // namespace
