#include "ModelNotifier.h"

#include "Host/store/Values.h"
#include "Model.h"

namespace host {
namespace {

bool isIn(HXVDBRecord record, const vtx::CDBTable* root)
{
    return record.table()->RootTable() == root;
}

} // namespace

ModelNotifier::ModelNotifier(Model& model)
    : m_model(model)
    , m_floors(&model.table(u"Floor"))
    , m_elements(&model.table(u"Element"))
    , m_drawObjs(&model.table(u"ElementDrawObjBase"))
    , m_shapes(&model.table(u"Shape"))
{
    Connection::of(*model.database()).observers().add(this);
}

ModelNotifier::~ModelNotifier()
{
    Connection::of(*m_model.database()).observers().remove(this);
}

void ModelNotifier::addListener(IHXVRelaDataListener* listener, int mask)
{
    m_listeners.add(listener);
    m_masks[listener] = mask;
}

void ModelNotifier::removeListener(IHXVRelaDataListener* listener)
{
    m_listeners.remove(listener);
    m_masks.remove(listener);
}

void ModelNotifier::writeQuietly(HXVDBRecord record, QStringView field, const QVariant& value)
{
    m_quietRecord = record;
    record.setValue(field, value);
    m_quietRecord = {};
}

template <class Subject>
void ModelNotifier::notify(int mask, int event, Subject* subject, void* payload)
{
    if (!subject)
        return;
    m_listeners.forEach([&](IHXVRelaDataListener* listener) {
        if (m_masks.value(listener) & mask)
            listener->onNotify(event, subject, payload, m_replaying);
    });
}

void ModelNotifier::batchBegan()
{
    m_listeners.forEach(std::mem_fn(&IHXVRelaDataListener::onBeginEdit));
}

void ModelNotifier::batchEnding()
{
    m_listeners.forEach(std::mem_fn(&IHXVRelaDataListener::onEndEdit));
    m_listeners.forEach(std::mem_fn(&IHXVRelaDataListener::onCalculate));
}

void ModelNotifier::aboutToErase(HXVDBRecord record)
{
    announce(HXVModelEvent::BeforeDelete, record);
}

void ModelNotifier::changed(const Change& change)
{
    keepQueriesCurrent(change);
    if (change.kind == Change::Added)
        announce(HXVModelEvent::AfterAdd, change.record);
    else if (change.kind == Change::Value && change.record == m_quietRecord)
        m_quietRecord = {};
    else if (change.kind == Change::Value)
        announceValue(change.record, change.field->Name());
}

void ModelNotifier::keepQueriesCurrent(const Change& change)
{
    if (isIn(change.record, m_floors))
        return m_model.forgetFloorOrder();
    const auto isChanged = [&](QStringView field) { return sameName(change.field->Name(), field); };
    if (isIn(change.record, m_shapes)) {
        // Places in the plan come from the outlines alone: a shape that only rises or falls keeps them.
        constexpr QStringView kPlanFields[] = {u"ID", u"WorldPoly"};
        if (!change.field || std::any_of(std::begin(kPlanFields), std::end(kPlanFields), isChanged))
            m_model.drawObjs().forgetPlaces();
        return;
    }
    const bool isDrawObj = isIn(change.record, m_drawObjs);
    if (!isDrawObj && !isIn(change.record, m_elements))
        return;

    if (!change.field && isDrawObj) {
        m_model.drawObjs().forgetFloor(change.record.getInt64(u"FloorID", -1));
        return;
    }
    constexpr QStringView kPlacingFields[] = {u"ID", u"FloorID", u"ElementID", u"ElementTypeID"};
    if (!change.field || std::any_of(std::begin(kPlacingFields), std::end(kPlacingFields), isChanged))
        m_model.drawObjs().forgetAllFloors();
}

void ModelNotifier::announce(int event, HXVDBRecord record)
{
    if (isIn(record, m_drawObjs))
        notify(HXVListenTo::DrawObjs, event, m_model.drawObjs().objectOf(record));
    else if (isIn(record, m_elements))
        notify(HXVListenTo::Elements, event, m_model.elements().objectOf(record));
    else if (isIn(record, m_floors))
        notify(HXVListenTo::Floors, event, m_model.floorOf(record));
}

void ModelNotifier::announceValue(HXVDBRecord record, const QString& field)
{
    IHXVEObject* object = nullptr;
    if (isIn(record, m_drawObjs)) {
        object = m_model.drawObjs().objectOf(record);
    } else if (isIn(record, m_elements)) {
        object = m_model.elements().objectOf(record);
    } else if (isIn(record, m_shapes)) {
        QString changed = field;
        notify(HXVListenTo::DrawObjs, HXVModelEvent::ShapeChanged,
               m_model.drawObjs().findById(record.getInt64(u"EDOID", -1)), &changed);
    } else {
        announce(HXVModelEvent::ValueChanged, record);
    }

    if (object && sameName(field, u"Locked")) {
        announce(HXVModelEvent::LockChanged, record);
    } else if (object) {
        Property property(*object->properties(), field);
        notify(HXVListenTo::Properties, HXVModelEvent::ValueChanged, object->properties(),
               static_cast<IHXVProperty*>(&property));
    }
}

} // namespace host
