#include "support/WorkbenchTest.h"

#include "Host/ui/Ribbon.h"
#include "Workbench/Actions.h"
#include "common/HostUtils.h"
#include "host/HXVControls.h"
#include "host/HXVCore.h"

#include <QApplication>
#include <QToolButton>

using namespace test;

namespace {

constexpr char kReturnToBimHost[] = "TDR4SRV_ExportToHalvarcAc";

/// Presses every enabled button of the ribbon, for each kind of element, on the showcase. Each window that
/// opens is photographed when TDR_SCREENSHOTS is set, and then closed.
class EveryButtonTest : public WorkbenchTest
{
protected:
    EveryButtonTest()
    {
        user.onDialog = [](QDialog* dialog) {
            screenshot(dialog, QStringLiteral("dialog-%1").arg(dialog->metaObject()->className()));
            dialog->reject();
        };
    }

    /// The enabled buttons that show for the current kind of element, by action id.
    QMap<QString, int> enabledButtons()
    {
        auto* ribbon = window().findChild<host::Ribbon*>();
        QMap<QString, int> buttons;
        for (int page = 0; page < ribbon->count(); ++page) {
            for (QToolButton* button : ribbon->widget(page)->findChildren<QToolButton*>()) {
                if (button->defaultAction() && button->isEnabled()
                    && button->isVisibleTo(ribbon->widget(page)))
                    buttons.insert(button->defaultAction()->objectName(), page);
            }
        }
        return buttons;
    }

    /// Presses each enabled button once, for each kind of element, and answers the picks that they start.
    /// Adds the action ids of those pressed.
    void pressEveryButton(QSet<QString>& pressed)
    {
        using namespace TElementType;
        const QList<int> kinds{Column,
                               Beam,
                               ShearWall,
                               WallHole,
                               Slab,
                               SlabForceBar,
                               NegReinforcement,
                               SlabHole,
                               OtherColumn,
                               FoundationBeam,
                               RaftFoundation,
                               RaftMainBar,
                               RaftNegReinforcement,
                               SumpPit,
                               FloorSlabBand};
        for (const int kind : kinds) {
            service()->state()->setCurrentElementType(kind);
            settle();
            const QMap<QString, int> buttons = enabledButtons();
            for (auto button = buttons.begin(); button != buttons.end(); ++button) {
                // Hides the workbench for the BIM host; tested on its own.
                if (button.key() == kReturnToBimHost || pressed.contains(button.key()))
                    continue;
                pressed << button.key();
                press(button.key());
                if (QWidget* tool = HXVModellessMgr::getInstance()->getCurShowWidget();
                    tool && tool->isVisible())
                    screenshot(tool, button.key());
                if (plan()->picker().isPicking()) {
                    pickAll();
                    if (QWidget* tool = HXVModellessMgr::getInstance()->getCurShowWidget();
                        tool && tool->isVisible())
                        screenshot(tool, button.key() + "-picked");
                    if (plan()->picker().isPicking())
                        escape();
                }
                if (QWidget* tool = HXVModellessMgr::getInstance()->getCurShowWidget())
                    tool->close();
                settle();
                ASSERT_TRUE(service()) << button.key().toStdString();
                EXPECT_FALSE(window().isBusy()) << button.key().toStdString();
            }
        }
    }
};

/// Notes each modal window that shows, and closes it.
class ModalWatch : public QObject
{
public:
    ModalWatch() { qApp->installEventFilter(this); }

    /// Class and title of each.
    QStringList seen;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = event->type() == QEvent::Show ? qobject_cast<QWidget*>(watched) : nullptr;
        if (widget && widget->isWindow() && widget->isModal()) {
            seen << QStringLiteral("%1 %2").arg(widget->metaObject()->className(), widget->windowTitle());
            QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        }
        return false;
    }
};

TEST_F(EveryButtonTest, EachOpensItsWindowAndLetsItGo)
{
    open();
    QSet<QString> pressed;
    pressEveryButton(pressed);
    // Every action whose command this workbench has is on the ribbon for some kind, but the return to the BIM
    // host, which shows only under it, and the Qt notice, which is in the help menu.
    QStringList missed;
    for (const host::ActionConfig& action : workbenchActions()) {
        const QString id = action.id.toString();
        if (*action.command && !pressed.contains(id) && id != kReturnToBimHost && id != "CVK_AboutQtAc")
            missed << id;
    }
    EXPECT_THAT(missed, testing::IsEmpty());
}

TEST_F(EveryButtonTest, UnderSilentForAllNoneOpensAModalWindow)
{
    setSystemOption("SilentForAll", true);
    open();
    const ModalWatch watch;
    testing::internal::CaptureStderr();
    QSet<QString> pressed;
    pressEveryButton(pressed);
    choose("AboutQt");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(watch.seen, testing::IsEmpty());
    // Those that would have to ask say why they do nothing.
    EXPECT_THAT(said, testing::HasSubstr("静默模式下不能打开箍筋汇总计算"));
    EXPECT_THAT(said, testing::HasSubstr("静默模式下不能导出钢筋数据"));
    EXPECT_THAT(said, testing::HasSubstr("静默模式下不显示关于 Qt"));
    EXPECT_THAT(said, testing::HasSubstr("静默模式下不能打开楼层设置"));
}

TEST_F(EveryButtonTest, EachCommandOfTheTableIsRegistered)
{
    open();
    QStringList unregistered;
    for (const host::ActionConfig& action : workbenchActions()) {
        if (*action.command && !HXVCustomFunctionImp::getInstance()->customFunction(action.command))
            unregistered << action.id.toString();
    }
    EXPECT_THAT(unregistered, testing::IsEmpty());
}

} // namespace
