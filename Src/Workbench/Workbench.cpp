#include "Workbench.h"

#include "Actions.h"
#include "project/files/TDRServiceMgr.h"
#include "shell/PluginEntry.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

Workbench::Workbench()
    : m_facade(getUIPluginFacade())
    , m_window(*m_facade, workbenchActions())
    , m_projects(&m_window)
{
    m_window.setServiceManager(&m_projects);
    HXVBroadcastService::addReceiver(&m_defaults);
    HXVBroadcastService::addReceiver(m_facade.get());
    HXVBroadcastService::send<HXVBroadcastEventSplash>();
    m_window.setIdle(true);
}

Workbench::~Workbench()
{
    while (TDRServiceMgr::closeCurrentService(&m_projects)) {
    }
    HXVBroadcastService::removeReceiver(m_facade.get());
    HXVBroadcastService::removeReceiver(&m_defaults);
}

void Workbench::setUpApplication()
{
    QApplication::setStyle("Fusion");
    QFont font("WenQuanYi Micro Hei");
    font.setPixelSize(12);
    QApplication::setFont(font);

    auto* chinese = new QTranslator(qApp);
    if (chinese->load("qtbase_zh_CN", QLibraryInfo::location(QLibraryInfo::TranslationsPath))
        || chinese->load("qt_zh_CN", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(chinese);
}
