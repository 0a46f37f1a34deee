/*
 * Copies elements, their drawn objects and bar settings to other floors, and looks up a floor's
 * settings. Clones makes the records under new ids first, then redirects the links among them, and
 * adds them to their tables last, because a link may name a record that is cloned later. Drawn
 * objects are attached to elements that already stand on the target floor, so copyElements() has
 * to come before doCopyData() where those are lacking. doAfterCopy() then cuts column bars from
 * upper bars that are not on the next floor.
 */
#include "host/FloorCopy.h"

#include "Host/model/ElementKinds.h"
#include "Host/store/Records.h"
#include "column/Columns.h"

namespace {

/// A record with the same data under a new id. It is not in its table yet.
HXVDBRecord cloneOf(HXVDBRecord original)
{
    vtx::CDBTable* table = original.table();
    const HXVDBRecord clone = table->NewRecord();
    for (int i = 0; i < table->FieldCount(); ++i) {
        // The clone keeps the number that NewRecord() gave it; copying this field would give it
        // the original's id.
        if (table->GetField(i)->IsAutoNumber())
            continue;
        clone.setValue(i, original.data(i));
        // Such a field has a script besides its value, so both are carried over.
        if (table->GetField(i)->IsScriptField())
            clone.setScript(i, original.getScript(i));
    }
    return clone;
}

/// The records followed by their parts, at any depth, each once.
HXVDBRecords withParts(HXVDBRecords records)
{
    QSet<const vtx::CDBRecord*> seen;
    for (const HXVDBRecord record : records)
        seen << record.address();
    // By index, because push_back() may move the list while it grows. Parts appended here are
    // searched for their own parts in turn, which reaches any depth, and the set of seen records
    // stops repeats and cycles.
    for (size_t i = 0; i < records.size(); ++i) {
        for (const HXVDBRecord part : records[i].table()->RootTable()->Search(u"PID", records[i].id())) {
            if (!seen.contains(part.address())) {
                seen << part.address();
                records.push_back(part);
            }
        }
    }
    return records;
}

/// Copies of records of one family, by the ids of their originals.
class Clones
{
public:
    HXVDBRecord make(HXVDBRecord original)
    {
        const HXVDBRecord clone = m_records.emplace_back(cloneOf(original));
        m_ids.insert(original.id(), clone.id());
        return clone;
    }

    const HXVDBRecords& records() const { return m_records; }

    /// Has the link name the copy of what it named, or nothing when that was not copied.
    void redirect(HXVDBRecord record, QStringView link) const
    {
        // A null link reads as -1, which is expected to be no original's id, and so stays null.
        const auto copy = m_ids.find(record.getInt64(link, -1));
        record.setValue(link, copy == m_ids.end() ? QVariant() : *copy);
    }

    /// The same for a text of items that each begin with an id.
    void redirectItems(HXVDBRecord record, QStringView field, QChar separator) const
    {
        if (record.isNull(field))
            return;
        QStringList items = record.getString(field).split(separator);
        for (QString& item : items) {
            const QString id = item.section(',', 0, 0);
            // Unlike in redirect(), an item whose id was not copied stays as it is. With 7 copied
            // as 31 and 9 not copied, "7,a;9,b" becomes "31,a;9,b".
            if (const auto copy = m_ids.find(id.toLongLong()); copy != m_ids.end())
                item.replace(0, id.size(), QString::number(*copy));
        }
        record.setString(field, items.join(separator));
    }

    void add() const
    {
        for (const HXVDBRecord record : m_records)
            record.add();
    }

private:
    HXVDBRecords m_records;
    QHash<qint64, qint64> m_ids;
};

/// What an element has in common with its copies, and with no other element of its floor.
QString identityOf(HXVDBRecord element)
{
    return QStringList{element.table()->Name(), element.getString(u"RecNo"),
                       element.getString(u"Description")}
        .join('/');
}

} // namespace

void RBQFloorBarSetting::copyCurFloorToOtherFloors(const IHXVFloor* source,
                                                   const QVector<IHXVFloor*>& targets) const
{
    for (const HXVDBRecord setting : m_table.Search(u"FloorID", source->id())) {
        for (const IHXVFloor* target : targets) {
            const HXVDBRecord copy = cloneOf(setting);
            copy.setInt64(u"FloorID", target->id());
            copy.add();
        }
    }
}

std::optional<RBQFloorBarSetting> RBQFloorBarSetting::getInstance(vtx::CDatabase* projectDatabase,
                                                                  qint64 regionId, qint64 floorId)
{
    vtx::CDBTable* table = projectDatabase ? projectDatabase->GetTable(u"RBQConcGradeSetting") : nullptr;
    if (!table)
        return std::nullopt;
    // A setting that names no region is the floor's whatever its region.
    const HXVDBRecords settings = table->Search(u"FloorID", floorId);
    // A region of -1 accepts the settings of every region. Without a fitting setting there is no
    // instance, so callers must check the result.
    const bool hasSettings = std::any_of(settings.begin(), settings.end(), [&](HXVDBRecord setting) {
        return regionId == -1 || setting.isNull(u"RegionID") || setting.getInt64(u"RegionID") == regionId;
    });
    return hasSettings ? std::optional(RBQFloorBarSetting(*table, floorId)) : std::nullopt;
}

int RBQFloorBarSetting::getKZGrade(int type) const
{
    return settingOf(type).getInt(u"AseismicGrade", 0);
}

qint64 RBQFloorBarSetting::getConcreteID(int type) const
{
    return settingOf(type).getInt64(u"ConcGradeID", 0);
}

QString RBQFloorBarSetting::getProtectiveCoat(int type, int defaultValue) const
{
    const HXVDBRecord setting = settingOf(type);
    return setting.isNull(u"ProtectiveLayerThickness") ? QString::number(defaultValue)
                                                       : setting.getString(u"ProtectiveLayerThickness");
}

HXVDBRecord RBQFloorBarSetting::settingOf(int type) const
{
    for (const HXVDBRecord setting : m_table.Search(u"FloorID", m_floorId)) {
        // A missing type reads as -1, so it matches no type from 0 up.
        if (setting.getInt64(u"TypeID", -1) == type)
            return setting;
    }
    // The getters use this result unchecked and count on an empty record to read as having no
    // values, which brings in their defaults.
    return {};
}

void RBQProjSettingMgr::initProjInfo(IHXVModel* model)
{
    const std::vector<HXVFloorList> lists =
        model ? HXVFloorList::listsOf(model) : std::vector<HXVFloorList>();
    // Without a model or floors this is -1, the value that RBQFloorBarSetting::getInstance() takes
    // as any region.
    m_regionId = lists.empty() ? -1 : lists.front().ownerId();
}

const HXVModelDictManager* HXVModelDictManager::getInstance()
{
    static const HXVModelDictManager manager;
    return &manager;
}

bool HXVModelDictManager::isComplexUnitType(int elementType) const
{
    return host::elementKind(elementType).tableStem.endsWith("Unit");
}

QVector<IHXVElement*> subEntitiesOf(IHXVModel* model, const IHXVElement* element)
{
    QVector<IHXVElement*> parts;
    // Finds direct parts only; parts of parts are not followed, unlike in withParts().
    for (const HXVDBRecord part : host::Model::of(model).table(u"Element").Search(u"PID", element->id()))
        parts << host::Model::of(model).elements().objectOf(part);
    return parts;
}

void CVKEntCopyToFloorsOperator::copyElements(const QVector<IHXVElement*>& elements,
                                              const QVector<qint64>& floorIds) const
{
    HXVDBRecords originals;
    for (const IHXVElement* element : elements)
        originals.push_back(element->record());
    // Callers may pass just the owners, for the parts are added here; a part passed along with its
    // owner is still copied once.
    originals = withParts(std::move(originals));

    const host::ScopedEdit edit(*m_model->database());
    for (const qint64 floorId : floorIds) {
        // Fresh for each floor, so that a part is linked to the copy of its owner on the same
        // floor and not to one made for another.
        Clones copies;
        for (const HXVDBRecord original : originals)
            copies.make(original).setInt64(u"FloorID", floorId);
        for (const HXVDBRecord copy : copies.records())
            copies.redirect(copy, u"PID");
        copies.add();
    }
}

bool CVKEDOCopyToFloorsOperator::doCopyData(const std::set<IHXVElementDrawObj*>& objects,
                                            const IHXVFloor* target) const
{
    // The ids of the target's elements differ from those of the source, so a counterpart is found
    // by its identity.
    QHash<QString, qint64> elementIds;
    for (const IHXVElement* element : m_model->elementManager()->query(target->id(), kAnyElementType))
        elementIds.insert(identityOf(element->record()), element->id());

    // The set is ordered by address, which varies between runs. Sorting by id makes the copies
    // come out in the same order each time.
    QList<IHXVElementDrawObj*> sorted(objects.begin(), objects.end());
    host::sortById(sorted);
    HXVDBRecords originals;
    for (const IHXVElementDrawObj* object : qAsConst(sorted))
        originals.push_back(object->record());

    const host::ScopedEdit edit(*m_model->database());
    bool complete = true;
    // Objects and shapes have separate id maps, since an object and a shape may bear the same id.
    Clones copies;
    Clones shapes;
    for (const HXVDBRecord original : withParts(std::move(originals))) {
        const HXVDBRecord element = original.masterRecord(u"ElementID");
        const qint64 elementId = element ? elementIds.value(identityOf(element), -1) : -1;
        // An object without a counterpart of its element on the target is left out and makes the
        // result false, but the others are still copied. Links from them to it become null below.
        if (elementId < 0) {
            complete = false;
            continue;
        }
        const HXVDBRecord copy = copies.make(original);
        host::setValues(copy, {{u"ElementID", elementId}, {u"FloorID", target->id()}});
        for (const HXVDBRecord shape :
             host::Model::of(m_model).table(u"Shape").Search(u"EDOID", original.id()))
            shapes.make(shape).setInt64(u"EDOID", copy.id());
    }

    // Links are redirected only now that both maps are complete; during the loop above a link to a
    // later original would have been lost.
    for (const HXVDBRecord shape : shapes.records())
        shapes.redirect(shape, u"PID");
    for (const HXVDBRecord copy : copies.records()) {
        shapes.redirect(copy, u"ShapeID");
        copies.redirect(copy, u"PID");
        // An object whose next owner was not copied ends its chain here.
        copies.redirect(copy, u"NextOwnerID");
        copies.redirectItems(copy, u"ReinforcementInfo", ';');
        // Split at commas, each item is an id alone, so the whole item is replaced.
        copies.redirectItems(copy, u"DependSlabID", ',');
    }
    // The shapes go first, so that listeners find them.
    shapes.add();
    copies.add();
    return complete;
}

void CVKEDOCopyToFloorsOperator::doAfterCopy() const
{
    host::Model& model = host::Model::of(m_model);
    const host::ScopedEdit edit(*model.database());
    // Sorted once, for a model can have a thousand floors.
    const QList<IHXVFloor*> floors = model.floors();
    for (int i = 0; i < floors.size(); ++i) {
        const IHXVFloor* floor = floors[i];
        // Past the last floor this is null, so on the topmost floor any connection to a column
        // that is found gets cut.
        const IHXVFloor* next = floors.value(i + 1);
        for (const IHXVElementDrawObj* column :
             floor->drawObjs({TElementType::Column, TElementType::OtherColumn})) {
            for (const ITDRColumnStraightBar bar : host::straightBarsOf(column)) {
                const IHXVElementDrawObj* upper = model.drawObjs().findById(bar.above().ownerId());
                // If a column on floor 5 still names an upper bar on floor 3, it is cut, because
                // the next floor is 6. A bar whose upper owner is not found is left alone.
                if (upper && upper->floor() != next)
                    bar.disconnectUp();
            }
        }
    }
}
