#include "Menus.h"

#include "Icons.h"
#include "host/CVKImport.h"
#include "host/HXVBroadcast.h"
#include "host/HXVControls.h"
#include "host/HXVCore.h"
#include "host/HXVWidgets.h"
#include "host/WNZCommon.h"

#include <QMenuBar>
#include <QToolBar>

namespace host {
namespace {

QString withoutMnemonics(QString text)
{
    return text.replace('&', "&&");
}

} // namespace

Menus::Menus(QMainWindow& window, IHXVMainForm& mainForm)
    : QObject(&window)
    , m_window(window)
    , m_mainForm(mainForm)
    , m_quickAccess(new QToolBar(&window))
{
    QMenuBar* bar = window.menuBar();
    m_quickAccess->setIconSize({16, 16});
    buildFileMenu(bar->addMenu("文件(&F)"));
    buildEditMenu(bar->addMenu("编辑(&E)"));
    add(bar->addMenu("帮助(&H)"), "AboutQt", "关于 Qt", u"info-circle", {},
        [this] { m_mainForm.uiService()->runAction("CVK_AboutQtAc"); });

    setRecentFiles(HXVSystemOptionsMgr::recentFiles());
}

QAction* Menus::add(QMenu* menu, const QString& name, const QString& text, QStringView iconName,
                    const QKeySequence& keys, const std::function<void()>& run)
{
    QAction* action = menu->addAction(icon(iconName), text);
    action->setObjectName(name);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, run);
    return action;
}

void Menus::buildFileMenu(QMenu* menu)
{
    const auto projects = [this] { return m_mainForm.serviceManager(); };
    m_new =
        add(menu, "New", "新建", u"file-earmark-plus", QKeySequence::New, [=] { projects()->newProject(); });
    m_open = add(menu, "Open", "打开…", u"folder2-open", QKeySequence::Open, [this] { openFromDialog(); });
    add(menu, "OpenCVK", "打开CVK工程…", u"box-arrow-in-down", {},
        [] { HXVBroadcastService::send<HXVBroadcastEvent>(TDROpenCVKProjectEventType); });
    m_recent = menu->addMenu(icon(u"clock-history"), "最近的工程");
    m_recent->setObjectName("RecentFiles");
    menu->addSeparator();
    m_projectActions = {
        add(menu, "Save", "保存", u"save", QKeySequence::Save,
            [=] { projects()->save(projects()->currentService()); }),
        add(menu, "SaveAs", "另存为…", u"save2", Qt::CTRL | Qt::SHIFT | Qt::Key_S,
            [=] { projects()->saveAs(projects()->currentService()); }),
        add(menu, "Close", "关闭工程", u"x-square", Qt::CTRL | Qt::Key_W, [=] { projects()->closeOne(); }),
    };
    menu->addSeparator();
    add(menu, "Exit", "退出", u"power", Qt::CTRL | Qt::Key_Q, [this] { m_window.close(); });

    // Copies, because a plug-in may hide what is on the bar, and the menu is to keep it.
    for (QAction* action : {m_new, m_open})
        m_quickAccess->addAction(action->icon(), action->text(), action, &QAction::trigger)
            ->setObjectName("Quick" + action->objectName());
    m_quickAccess->addAction(m_projectActions.first());
}

void Menus::buildEditMenu(QMenu* menu)
{
    const auto log = [this] { return m_mainForm.currentService()->commandLog(); };
    m_undo =
        add(menu, "JUVA_UndoList", {}, u"arrow-counterclockwise", QKeySequence::Undo, [=] { log()->undo(); });
    m_redo = add(menu, "CVK_RedoList", {}, u"arrow-clockwise", {}, [=] { log()->redo(); });
    m_redo->setShortcuts({Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z});
    menu->addSeparator();
    m_delete = add(menu, "Delete", "删除", u"trash", QKeySequence::Delete,
                   [this] { m_mainForm.uiService()->runAction("CVK_DeleteAc"); });
    m_quickAccess->addActions({m_undo, m_redo});

    // Undo works from a tool window too.
    for (QAction* action : {m_undo, m_redo})
        action->setShortcutContext(Qt::ApplicationShortcut);
}

void Menus::openFromDialog()
{
    const QString path = HXVFileDialog::getOpenFileName(
        &m_window, "打开工程", HXVServiceMgr::projectFolder(m_mainForm.serviceManager()->currentService()),
        "翻样工程 (*.TDR4)");
    if (!path.isEmpty())
        m_mainForm.serviceManager()->openProject(path);
}

void Menus::setRecentFiles(const QStringList& paths)
{
    // One of the old entries may be what is running just now.
    for (QAction* old : m_recent->actions()) {
        m_recent->removeAction(old);
        old->deleteLater();
    }
    for (const QString& path : paths)
        m_recent->addAction(withoutMnemonics(path), this,
                            [this, path] { m_mainForm.serviceManager()->openProject(path); });
    m_recent->setEnabled(!paths.isEmpty());
}

void Menus::refresh()
{
    const IHXVService* service = m_mainForm.currentService();
    for (QAction* action : qAsConst(m_projectActions))
        action->setEnabled(service);
    m_delete->setEnabled(service && service->state()->selection()->count() > 0);

    const IHXVCommandLog* log = service ? service->commandLog() : nullptr;
    m_undo->setEnabled(log && log->undoCount() > 0);
    m_redo->setEnabled(log && log->redoCount() > 0);
    m_undo->setText(m_undo->isEnabled() ? withoutMnemonics(log->undoText()) : "撤消");
    // Some commands name only themselves for their redo.
    const QString redo = m_redo->isEnabled() ? withoutMnemonics(log->redoText()) : QString();
    m_redo->setText(redo.isEmpty() ? "恢复" : redo.startsWith("恢复") ? redo : "恢复 " + redo);
}

} // namespace host
