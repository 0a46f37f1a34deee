/*
 * Builds tabbed pages of button groups on demand and addresses them by their titles. Callers name
 * a page and a group; the helpers look these up and create what is missing, so buttons can be
 * added in any order without preparing their place. Actions come from the UIService by ID, the
 * layout inside a group is left to RibbonGroup, and each added button or widget is also handed to
 * its RibbonPage for wheel handling.
 */
#include "Ribbon.h"

#include "RibbonGroup.h"
#include "RibbonPage.h"
#include "UIService.h"

#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace host {
namespace {

constexpr int kHeight = 140;

constexpr char kStyle[] = R"(
    QTabWidget::pane { border: 0; border-top: 1px solid #c9cfd8; border-bottom: 1px solid #c9cfd8; }
    QTabBar::tab { padding: 5px 14px; border: 0; border-bottom: 2px solid transparent; }
    QTabBar::tab:selected { color: #1f63ad; border-bottom-color: #1f63ad; }
    #page { background: #fbfcfd; }
    #page > QFrame { border: 0; border-right: 1px solid #c9cfd8; }
    #separator { background: #e8ebef; }
    #caption { color: #6b7480; }
    #scrollBack, #scrollForward { background: #e8ebef; border: 0; }
    #scrollBack:hover, #scrollForward:hover { background: #d5dbe3; }
)";

} // namespace

Ribbon::Ribbon(UIService& actions)
    : m_actions(actions)
{
    setFixedHeight(kHeight);
    setStyleSheet(kStyle);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        // The index is -1 once no page is left, and there is no title to send then.
        if (index >= 0)
            HXVBroadcastService::send<HXVBroadcastEventRibbonTabChanged>(tabText(index));
    });
}

int Ribbon::indexOfPage(const QString& page) const
{
    for (int i = 0; i < count(); ++i) {
        if (tabText(i) == page)
            return i;
    }
    return -1;
}

void Ribbon::addPage(const QString& page, const QString& referencePage)
{
    // A page that exists keeps its place, whatever the reference says.
    if (indexOfPage(page) >= 0)
        return;

    auto* content = new QWidget;
    content->setObjectName("page");
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignLeft);

    const int reference = indexOfPage(referencePage);
    // Goes right behind the reference, or to the end without one: among three tabs, a reference at
    // 0 gives 1, and an unknown one gives 3.
    insertTab(reference < 0 ? count() : reference + 1, new RibbonPage(content), page);
}

RibbonPage* Ribbon::pageOf(const QString& page)
{
    addPage(page, {});
    // The cast relies on each tab having been inserted by addPage(), which makes them all
    // RibbonPages.
    return static_cast<RibbonPage*>(widget(indexOfPage(page)));
}

QBoxLayout* Ribbon::pageLayout(const QString& page)
{
    return static_cast<QBoxLayout*>(pageOf(page)->widget()->layout());
}

RibbonGroup* Ribbon::findGroup(const QString& page, const QString& group)
{
    // An empty name returns before pageLayout() can create the page, which lets addGroup() be
    // called without a reference. Only direct children are searched, so a widget inside a group
    // that bears the same name is not considered.
    return group.isEmpty()
               ? nullptr
               : pageLayout(page)->parentWidget()->findChild<RibbonGroup*>(group, Qt::FindDirectChildrenOnly);
}

RibbonGroup* Ribbon::ensureGroup(const QString& page, const QString& group)
{
    addGroup(page, group, {});
    return findGroup(page, group);
}

void Ribbon::addGroup(const QString& page, const QString& group, const QString& referenceGroup)
{
    RibbonGroup* reference = findGroup(page, referenceGroup);
    // A reference at position 2 puts the group at 3; -1 makes the box layout append it.
    insertGroup(page, group, reference ? pageLayout(page)->indexOf(reference) + 1 : -1);
}

void Ribbon::insertGroup(const QString& page, const QString& group, int index)
{
    if (!findGroup(page, group))
        pageLayout(page)->insertWidget(index, new RibbonGroup(group));
}

QToolButton* Ribbon::newButton(const QString& page, const QString& group, ButtonStyle style)
{
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (style == Large) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize({32, 32});
        ensureGroup(page, group)->addLarge(button);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        ensureGroup(page, group)->addSmall(button);
    }
    pageOf(page)->passWheelOf(button);
    return button;
}

void Ribbon::addButton(const QString& page, const QString& group, const QString& actionId, ButtonStyle style,
                       bool textOnly)
{
    QToolButton* button = newButton(page, group, style);
    button->setDefaultAction(m_actions.action(actionId));
    // Has to follow newButton(), which sets a style with an icon.
    if (textOnly)
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void Ribbon::addWidget(const QString& page, const QString& group, QWidget* widget)
{
    ensureGroup(page, group)->addSmall(widget);
    pageOf(page)->passWheelOf(widget);
}

void Ribbon::addSeparator(const QString& page, const QString& group)
{
    ensureGroup(page, group)->addSeparator();
}

void Ribbon::addPopupButton(const QString& page, const QString& group, const QString& name, ButtonStyle style)
{
    QToolButton* button = newButton(page, group, style);
    // addPopupAction() finds the button by this name.
    button->setObjectName(name);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(new QMenu(button));
}

void Ribbon::addPopupAction(const QString& page, const QString& group, const QString& popupName,
                            const QString& actionId)
{
    // An unknown popup name adds no action, though the page and the group are created by the
    // search.
    auto* button = ensureGroup(page, group)->findChild<QToolButton*>(popupName);
    if (!button)
        return;
    QAction* action = m_actions.action(actionId);
    button->menu()->addAction(action);
    // The first action lends the button its text and icon; later ones appear only in the menu. In
    // InstantPopup mode a press opens the menu and does not trigger that action.
    if (!button->defaultAction())
        button->setDefaultAction(action);
}

void Ribbon::registerGroup(int elementType, const QString& page, const QString& group)
{
    ensureGroup(page, group)->addElementType(elementType);
}

void Ribbon::showGroupsFor(int elementType)
{
    for (RibbonGroup* group : findChildren<RibbonGroup*>())
        group->showFor(elementType);
}

void Ribbon::showPage(const QString& page)
{
    // For an unknown page the index is -1, which QTabWidget ignores, so the current page stays.
    setCurrentIndex(indexOfPage(page));
}

void Ribbon::removePages()
{
    // Each deletion may move the current tab, and without the blocker those moves would be
    // broadcast as page changes.
    const QSignalBlocker noPageChanges(this);
    while (count() > 0)
        delete widget(0);
}

} // namespace host
