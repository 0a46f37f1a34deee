/*
 * Delivers broadcast events to the registered receivers, and splits an event's add-in text into
 * keys and values.
 */
#include "host/HXVBroadcast.h"

#include "host/Common.h"

#include <QRegularExpression>

namespace {

HXVReceiverList<IHXVBroadcastReceiver>& receivers()
{
    // Created on first use, so receivers may register even while other static objects are being
    // set up.
    static HXVReceiverList<IHXVBroadcastReceiver> list;
    return list;
}

} // namespace

HXVBroadcastEventRequireTempDB::HXVBroadcastEventRequireTempDB(IHXVProjectFile* file, int projectType,
                                                               const QString& addinText)
    : file(file)
    , projectType(projectType)
{
    // A value may be a path, and a path may hold a "?": one that no key follows is no separator.
    static const QRegularExpression separator(R"(\?(?=\w+=|$))");
    // "path=C:/a?b?mode=1" gives path "C:/a?b" and mode "1". The value is all that follows the
    // first "=", so it may contain more of them.
    for (const QString& entry : addinText.split(separator, Qt::SkipEmptyParts))
        addinInfo.insert(entry.section('=', 0, 0), entry.section('=', 1));
}

void HXVBroadcastService::addReceiver(IHXVBroadcastReceiver* receiver)
{
    receivers().add(receiver);
}

void HXVBroadcastService::removeReceiver(IHXVBroadcastReceiver* receiver)
{
    receivers().remove(receiver);
}

void HXVBroadcastService::sendBroadcast(HXVBroadcastEvent* event)
{
    receivers().forEach([event](IHXVBroadcastReceiver* receiver) { receiver->receive(event); });
}
