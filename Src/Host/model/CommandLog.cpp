/*
 * Records store changes as undo steps and plays them back. While an entry is open, changes
 * reported by the connection pile up in one list; the outermost endEntry turns it into a step on
 * the done stack and drops the redo steps. Undo and redo move a step between the two stacks and
 * write its changes to the records, with the notifier marked as replaying so that they are not
 * recorded again. HXVCmdLogTool passes begin and end calls on to the log that is set.
 */
#include "CommandLog.h"

#include "Model.h"

namespace host {

CommandLog::CommandLog(Model& model, const HXVObserverList& observers)
    : m_model(model)
    , m_connection(Connection::of(*model.database()))
    , m_observers(observers)
{
    // Ahead of the listeners, so that a change is recorded before those that they make in answer to it.
    m_connection.observers().addFirst(this);
}

CommandLog::~CommandLog()
{
    m_connection.observers().remove(this);
    // Another log may have been set in the meantime; that one must stay.
    if (HXVCmdLogTool::getInstance()->getCmdLog() == this)
        HXVCmdLogTool::getInstance()->setCmdLog(nullptr);
}

void CommandLog::beginEntry()
{
    ++m_entryDepth;
    m_connection.beginEdit();
}

void CommandLog::endEntry(const QString& undoText, const QString& redoText)
{
    // The entry is still open while the batch ends, so it takes in what the listeners derive.
    m_connection.endEdit();
    // An inner entry leaves its changes to the outer one: after two begins, the first end only
    // lowers the depth from 2 to 1, and the second pushes the step.
    if (--m_entryDepth > 0 || isReplaying())
        return;
    m_done.push_back({undoText, redoText, std::exchange(m_recorded, {})});
    m_undone.clear();
    m_observers.notify(HXVNotice::CommandLogChanged, this);
}

void CommandLog::endEntryUnlessEmpty(const QString& undoText, const QString& redoText)
{
    if (!m_recorded.empty())
        return endEntry(undoText, redoText);
    // The depth drops before the batch ends, so unless an outer entry is open, what endEdit brings
    // is not recorded.
    --m_entryDepth;
    m_connection.endEdit();
}

bool CommandLog::isReplaying() const
{
    return m_model.notifier().isReplaying();
}

void CommandLog::clear()
{
    m_done.clear();
    m_undone.clear();
    m_observers.notify(HXVNotice::CommandLogChanged, this);
}

void CommandLog::changed(const Change& change)
{
    if (m_entryDepth > 0 && !isReplaying())
        m_recorded.push_back(change);
}

void CommandLog::replay(std::vector<Entry>& from, std::vector<Entry>& to, Direction direction)
{
    if (from.empty() || m_connection.isEditing())
        return;

    Entry entry = std::move(from.back());
    from.pop_back();
    // Set before the batch opens and reset after it closes, so that changes reported while it ends
    // count as replayed too.
    m_model.notifier().setReplaying(true);
    m_connection.beginEdit();
    const size_t count = entry.changes.size();
    // Undo goes backwards: where a step added a record and then set a value, the value is put back
    // first and the record erased last.
    for (size_t i = 0; i < count; ++i)
        apply(entry.changes[direction == Forward ? i : count - 1 - i], direction);
    m_connection.endEdit();
    m_model.notifier().setReplaying(false);

    to.push_back(std::move(entry));
    m_observers.notify(HXVNotice::CommandLogChanged, this);
    emit HXVCmdLogTool::getInstance()->afterUndoRedo();
}

/// A record that has been erased outside the log ignores the writes.
void CommandLog::apply(const Change& change, Direction direction)
{
    // Redoing an addition and undoing an erasure both call add; the two opposite cases call erase.
    const QVariant& value = direction == Forward ? change.after : change.before;
    if (change.kind == Change::Value)
        change.record.setValue(change.field->Index(), value);
    else if (change.kind == Change::Script)
        change.record.setScript(change.field->Index(), value.toString());
    else if ((change.kind == Change::Added) == (direction == Forward))
        change.record.add();
    else
        change.record.erase();
}

} // namespace host

HXVCmdLogTool* HXVCmdLogTool::getInstance()
{
    static HXVCmdLogTool tool;
    return &tool;
}

void HXVCmdLogTool::beginCommandLog()
{
    if (m_log)
        m_log->beginEntry();
}

void HXVCmdLogTool::endCommandLog(const QString& undoText, const QString& redoText)
{
    if (m_log)
        m_log->endEntry(undoText, redoText);
}
