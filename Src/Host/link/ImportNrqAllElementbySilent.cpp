#include "Host/model/ElementKinds.h"
#include "Host/model/Model.h"
#include "Host/model/ModelBuilder.h"
#include "Host/model/StoreyHeights.h"
#include "Host/store/Files.h"
#include "NrqFile.h"
#include "host/CVKModelDAO.h"
#include "host/HXVService.h"
#include "host/NRQCommon.h"

namespace {

/// Brings a checked model into the project, in one edit. What the id-relation stores know is updated in place
/// as far as the model allows, the rest is added and related.
class NrqImport
{
public:
    explicit NrqImport(IHXVModel* model)
        : m_model(host::Model::of(model))
        , m_floorRelations(model)
        , m_elementRelations(model)
        , m_objectRelations(model)
        , m_builder(model)
    {
    }

    /// Gives the storeys that the file makes higher or lower their heights, with the members at their tops
    /// and the floors above, as the floor settings do; the objects that the file names are placed anew after.
    /// Changes nothing, and gives the storey, when one is too low for the members hung from its top.
    std::optional<host::TooLowStorey> setStoreyHeights(const host::NrqModel& file)
    {
        host::StoreyHeights heights;
        for (const host::NrqFloor& floor : file.floors) {
            if (const IHXVFloor* own = m_model.findFloor(m_floorRelations.findTDRID(floor.id)))
                heights.insert(own->id(), floor.height);
        }
        QSet<qint64> placedAnew;
        for (const host::NrqObject& object : file.objects)
            placedAnew.insert(m_objectRelations.findTDRID(object.id));
        return host::setStoreyHeights(&m_model, heights, placedAnew);
    }

    /// After the heights: a floor that the file describes stands where the file says.
    void importFloor(const host::NrqFloor& floor)
    {
        IHXVFloor* own = m_model.findFloor(m_floorRelations.findTDRID(floor.id));
        if (own) {
            host::setValues(m_model.table(u"Floor").FindByID(own->id()),
                            {{u"Description", floor.name},
                             {u"BottomElev", floor.bottomElevation},
                             {u"Height", floor.height}});
        } else {
            own = m_builder.addFloor(floor.name, floor.bottomElevation, floor.height);
        }
        m_floorRelations.addMapData(floor.id, own->id());
        m_floors.insert(floor.id, own);
    }

    void importElement(const host::NrqElement& element)
    {
        IHXVFloor* floor =
            m_floors.value(element.floorId, m_model.findFloor(m_floorRelations.findTDRID(element.floorId)));
        IHXVElement* own = m_model.elements().findById(m_elementRelations.findTDRID(element.id));
        if (own && own->elementType() == element.kind->elementType)
            host::setValues(own->record(), {{u"Description", element.name}, {u"FloorID", floor->id()}});
        else
            own = m_builder.addElement(floor, element.kind->elementType, element.name);
        for (size_t i = 0; i < element.sizes.size(); ++i)
            own->record().setDouble(element.kind->sizes[i].field, element.sizes[i]);
        m_elementRelations.addMapData(element.id, own->id(), own->floorId());
        m_elements.insert(element.id, {own, element.kind});
    }

    /// The own id of the object.
    qint64 importObject(const host::NrqObject& object)
    {
        const auto [element, kind] = m_elements.value(object.elementId);
        IHXVElementDrawObj* own = m_model.drawObjs().findById(m_objectRelations.findTDRID(object.id));
        // An object of another kind of element, or a part of another object, cannot become what the file
        // says: a new object replaces it and takes over its relation.
        if (own && (own->element()->record().table() != element->record().table() || isChildDrawObj(own))) {
            m_model.drawObjs().remove(own);
            own = nullptr;
        }
        if (own) {
            host::setValues(own->record(), {{u"ElementID", element->id()}, {u"FloorID", element->floorId()}});
            own = m_model.drawObjs().findById(own->id()); // which finds the element anew
            move(own, kind->geometry, object.points);
        } else {
            own = add(element, kind->geometry, object.points);
        }
        m_objectRelations.addMapData(object.id, own->id(), own->floorId());
        return own->id();
    }

private:
    IHXVElementDrawObj* add(const IHXVElement* element, host::NrqGeometry geometry, const QPolygonF& points)
    {
        switch (geometry) {
        case host::NrqGeometry::Center:
            return m_builder.addColumn(element, points[0]);
        case host::NrqGeometry::Axis:
            return m_builder.addLinear(element, {points[0], points[1]});
        case host::NrqGeometry::Outline:
            break;
        }
        return m_builder.addSlab(element, points);
    }

    void move(IHXVElementDrawObj* object, host::NrqGeometry geometry, const QPolygonF& points) const
    {
        switch (geometry) {
        case host::NrqGeometry::Center:
            return m_builder.moveColumn(object, points[0]);
        case host::NrqGeometry::Axis:
            return m_builder.moveLinear(object, {points[0], points[1]});
        case host::NrqGeometry::Outline:
            return m_builder.moveSlab(object, points);
        }
    }

    host::Model& m_model;
    TDRNVAFloorIDReleationManager m_floorRelations;
    TDRNVAElementIDReleationManager m_elementRelations;
    TDRNVAEdoIDReleationManager m_objectRelations;
    host::ModelBuilder m_builder;
    QHash<qint64, IHXVFloor*> m_floors;
    QHash<qint64, QPair<IHXVElement*, const host::NrqKind*>> m_elements;
};

bool derivesFrom(const vtx::CDBTable* table, QStringView ancestor)
{
    for (; table; table = table->ParentTable()) {
        if (table->Name().compare(ancestor, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

/// The first table that the import would write and the model would not find its objects in; empty when
/// there is none. A damaged project may lack one, or the list of tables that ties it to its ancestors.
QString lackingTable(IHXVModel* model, const host::NrqModel& file)
{
    // The shapes, as the model builder adds them.
    constexpr QStringView kShapeTables[] = {u"PointSolidShape", u"LineSolidShape", u"FaceSolidShape"};
    std::vector<std::pair<QString, QStringView>> needed{
        {"Floor", u"Floor"}, {"Region", u"Region"}, {"Shape", u"Shape"}};
    for (const host::NrqElement& element : file.elements) {
        const QString stem = host::elementKind(element.kind->elementType).tableStem;
        needed.insert(needed.end(), {{stem + "Element", u"Element"},
                                     {stem + "Edo", u"ElementDrawObjBase"},
                                     {kShapeTables[int(element.kind->geometry)].toString(), u"Shape"}});
    }
    for (const auto& [name, ancestor] : needed) {
        if (!derivesFrom(model->database()->GetTable(name), ancestor))
            return name;
    }
    return {};
}

} // namespace

bool ImportNrqAllElementbySilent(IHXVService* service, const QString& path, QList<qint64>* importedIds)
{
    if (!service) {
        qWarning().noquote() << "The model exchange file" << printable(path)
                             << "was not imported: no project is open";
        return false;
    }
    IHXVModel* model = service->model();
    const TDRNVAFloorIDReleationManager floorRelations(model);
    const auto isKnownFloor = [&](qint64 nvaId) {
        return bool(model->findFloor(floorRelations.findTDRID(nvaId)));
    };
    QString error;
    const std::optional<host::NrqModel> file = host::readNrqFile(path, isKnownFloor, error);
    if (!file) {
        qWarning().noquote() << "The model exchange file" << printable(path)
                             << "was not imported:" << printable(error);
        return false;
    }

    if (const QString table = lackingTable(model, *file); !table.isEmpty()) {
        qWarning().noquote() << "The model exchange file" << printable(path)
                             << "was not imported: the project's table" << table << "is missing or damaged";
        return false;
    }

    QList<qint64> ids;
    {
        NrqImport import(model);
        if (const auto tooLow = import.setStoreyHeights(*file)) {
            qWarning().noquote() << "The model exchange file" << printable(path)
                                 << "was not imported: the members hung from the top of"
                                 << tooLow->floor->name()
                                 << "would reach below its base under a height of less than"
                                 << tooLow->lowestHeight;
            return false;
        }
        for (const host::NrqFloor& floor : file->floors)
            import.importFloor(floor);
        for (const host::NrqElement& element : file->elements)
            import.importElement(element);
        for (const host::NrqObject& object : file->objects)
            ids << import.importObject(object);
    }
    service->commandLog()->clear();
    if (importedIds)
        *importedIds = ids;
    return true;
}
