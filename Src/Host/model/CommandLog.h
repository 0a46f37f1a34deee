/*
 * Declares the undo history of a model, which hears of changes as a private observer of the
 * store's connection. Changes go from the recording list into a step on the done stack, and from
 * there to the undone stack and back.
 */
#pragma once

#include "Host/store/Connection.h"
#include "host/HXVService.h"

namespace host {

class Model;

class CommandLog final : public IHXVCommandLog, private StoreObserver
{
public:
    CommandLog(Model& model, const HXVObserverList& observers);
    ~CommandLog() override;

    // A group only batches edits. It opens no entry, so changes made in a group alone leave no
    // undo step.
    void beginGroup() override { m_connection.beginEdit(); }
    void endGroup() override { m_connection.endEdit(); }
    void beginEntry() override;
    void endEntry(const QString& undoText, const QString& redoText) override;
    /// Leaves the history alone when nothing has changed.
    void endEntryUnlessEmpty(const QString& undoText, const QString& redoText);

    int undoCount() const override { return int(m_done.size()); }
    int redoCount() const override { return int(m_undone.size()); }
    QString undoText() const override { return m_done.empty() ? QString() : m_done.back().undoText; }
    QString redoText() const override { return m_undone.empty() ? QString() : m_undone.back().redoText; }
    void undo() override { replay(m_done, m_undone, Backward); }
    void redo() override { replay(m_undone, m_done, Forward); }
    bool isReplaying() const override;
    void clear() override;

private:
    enum Direction { Backward, Forward };
    struct Entry
    {
        QString undoText;
        QString redoText;
        // In the order they were made; undo depends on it.
        std::vector<Change> changes;
    };

    void changed(const Change& change) override;
    void replay(std::vector<Entry>& from, std::vector<Entry>& to, Direction direction);
    static void apply(const Change& change, Direction direction);

    Model& m_model;
    Connection& m_connection;
    const HXVObserverList& m_observers;
    std::vector<Entry> m_done;
    std::vector<Entry> m_undone;
    // Shared by nested entries and emptied when the outermost one becomes a step.
    std::vector<Change> m_recorded;
    // Counts open entries; changes are recorded only while it is above 0.
    int m_entryDepth = 0;
};

} // namespace host
