#pragma once

#include "host/HXVBroadcast.h"

namespace host {

/// The host's own answers to broadcasts. They let every flow pass; a receiver that is added later has the
/// last word.
class DefaultReceiver final : public IHXVBroadcastReceiver
{
public:
    QString receiverName() const override { return "Host"; }
    void receive(HXVBroadcastEvent* event) override;
};

} // namespace host
