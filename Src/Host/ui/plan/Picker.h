#pragma once

#include "PickCommands.h"

#include <QRectF>

namespace host {

/// What the user's clicks, boxes and keys in the plan mean: plain selecting, or the running pick.
/// The objects picked so far are the selection. Places are in millimetres.
class Picker
{
public:
    explicit Picker(IHXVService* service)
        : m_service(service)
    {
    }

    bool isPicking() const { return pick(); }
    bool picks(PickCommand::Target target) const { return pick() && pick()->target == target; }
    /// The element type that the user is working on: the pick's, or else the current one.
    int focusType() const;
    /// For the status bar.
    QString prompt() const;

    /// While picking, each click and box adds to the selection, as with `extend`.
    void click(QPointF point, double tolerance, bool extend);
    void selectIn(const QRectF& box, bool extend);
    void selectAll();
    /// Hands the selection to the pick's caller; of a chain, its first object.
    void deliver();
    void cancel();

private:
    const PickCommand::Running& running() const { return CommandManager::of(m_service).running(); }
    const PickCommand* pick() const { return findPickCommand(running().name); }
    QList<IHXVElementDrawObj*> candidates(int elementType) const;
    QList<IHXVElementDrawObj*> accepted(QList<IHXVElementDrawObj*> objects) const;
    IHXVElementDrawObj* objectAt(QPointF point, double tolerance) const;
    /// A pick takes a chain as a whole.
    QList<IHXVElementDrawObj*> withChain(IHXVElementDrawObj* object) const;
    void select(const QList<IHXVElementDrawObj*>& objects, bool extend);

    IHXVService* m_service;
};

} // namespace host
