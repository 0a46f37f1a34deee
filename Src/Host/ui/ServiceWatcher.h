#pragma once

#include "host/HXVService.h"

namespace host {

/// Calls back when the editing state of a service changes, and after each batch of changes to its model.
/// It must not outlive the service.
class ServiceWatcher final : private HXVObserver, private IHXVRelaDataListener
{
public:
    /// Handed to the callback like the HXVNotice codes.
    static constexpr int ModelChanged = -1;

    ServiceWatcher(IHXVService* service, std::function<void(int code)> callback)
        : m_service(service)
        , m_callback(std::move(callback))
    {
        service->state()->observers()->attach(this);
        service->model()->listenerManager()->addListener(this, 0);
    }

    ~ServiceWatcher() override
    {
        m_service->state()->observers()->detach(this);
        m_service->model()->listenerManager()->removeListener(this);
    }

    Q_DISABLE_COPY_MOVE(ServiceWatcher)

private:
    using IHXVRelaDataListener::onNotify;
    void onNotify(int code, void*, void*) override { m_callback(code); }
    void onCalculate() override { m_callback(ModelChanged); }

    IHXVService* m_service;
    std::function<void(int)> m_callback;
};

} // namespace host
