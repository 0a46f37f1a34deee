#pragma once

#include "Host/store/Connection.h"
#include "host/ZNModel.h"

#include <QHash>

namespace host {

class Model;

/// Turns the changes of the store into the events of the model's listeners.
class ModelNotifier final : public IHXVListenerManager, private StoreObserver
{
public:
    explicit ModelNotifier(Model& model);
    ~ModelNotifier() override;

    void addListener(IHXVRelaDataListener* listener, int mask) override;
    void removeListener(IHXVRelaDataListener* listener) override;

    void writeQuietly(HXVDBRecord record, QStringView field, const QVariant& value);
    bool isReplaying() const { return m_replaying; }
    void setReplaying(bool replaying) { m_replaying = replaying; }

private:
    void batchBegan() override;
    void batchEnding() override;
    void aboutToErase(HXVDBRecord record) override;
    void changed(const Change& change) override;

    void keepQueriesCurrent(const Change& change);
    void announceValue(HXVDBRecord record, const QString& field);
    void announce(int event, HXVDBRecord record);
    template <class Subject>
    void notify(int mask, int event, Subject* subject, void* payload = nullptr);

    Model& m_model;
    const vtx::CDBTable* m_floors;
    const vtx::CDBTable* m_elements;
    const vtx::CDBTable* m_drawObjs;
    const vtx::CDBTable* m_shapes;
    HXVReceiverList<IHXVRelaDataListener> m_listeners;
    QHash<IHXVRelaDataListener*, int> m_masks;
    HXVDBRecord m_quietRecord;
    bool m_replaying = false;
};

} // namespace host
