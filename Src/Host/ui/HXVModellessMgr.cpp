#include "host/HXVControls.h"

#include <QEvent>

HXVModellessMgr* HXVModellessMgr::getInstance()
{
    static HXVModellessMgr manager;
    return &manager;
}

void HXVModellessMgr::show(QWidget* window)
{
    m_open.removeAll(nullptr);
    m_closed.removeAll(nullptr);
    m_open.append(window);
    window->installEventFilter(this);
    window->show();
}

QWidget* HXVModellessMgr::getCurShowWidget() const
{
    const auto newest =
        std::find_if(m_open.rbegin(), m_open.rend(), [](const QWidget* window) { return window; });
    return newest == m_open.rend() ? nullptr : newest->data();
}

QString HXVModellessMgr::getCurShowWidgetClassName() const
{
    const QWidget* window = getCurShowWidget();
    return window ? window->metaObject()->className() : QString();
}

void HXVModellessMgr::onBeforeClose()
{
    while (!m_open.isEmpty()) {
        if (const QPointer<QWidget> window = m_open.takeLast()) {
            m_closed.append(window);
            window->close();
        }
    }
    // Not later: the project that the windows point into may be gone by then.
    while (!m_closed.isEmpty())
        delete m_closed.takeLast().data();
}

bool HXVModellessMgr::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() != QEvent::Close || !m_open.contains(window))
        return false;
    // The window may refuse to close, as one with changes to store does: it decides first.
    static_cast<QObject*>(window)->event(event);
    if (event->isAccepted() && m_open.removeOne(window))
        m_closed.append(window);
    return true;
}
