#include "Host/model/ElementKinds.h"
#include "Host/model/Model.h"
#include "Host/model/ModelBuilder.h"
#include "Host/model/StoreyHeights.h"
#include "Host/store/Files.h"
#include "NrqFile.h"
#include "host/CVKModelDAO.h"
#include "host/FloorCopy.h"
#include "host/HXVService.h"
#include "host/NRQCommon.h"

namespace {

/// Why a file was refused: in English for the log, and in the user's words for the BIM host.
struct Refusal
{
    QString log;
    QString text;
};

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

    /// Works out where each storey stands, without writing: in each region that the file touches the storeys
    /// follow each other from the lowest up, as the floor settings keep them. The file's base of the lowest
    /// storey of a region is taken; the base of a storey above must be the top of the one below. A floor that
    /// the project lacks joins the first region: on its top, under its base, or between two storeys where it
    /// starts at the top of one, which takes those above it up. Gives the reason when the file's elevations
    /// cannot be taken so.
    std::optional<Refusal> placeFloors(const host::NrqModel& file)
    {
        Described described;
        std::vector<const host::NrqFloor*> added;
        for (const host::NrqFloor& floor : file.floors) {
            if (const IHXVFloor* own = m_model.findFloor(m_floorRelations.findTDRID(floor.id)))
                described.insert(own->id(), &floor);
            else
                added.push_back(&floor);
        }
        std::stable_sort(added.begin(), added.end(), [](const host::NrqFloor* a, const host::NrqFloor* b) {
            return a->bottomElevation < b->bottomElevation;
        });

        const qint64 newRegion = added.empty() ? -1 : m_model.table(u"Region").GetPropRecord().id();
        bool joined = added.empty();
        for (const HXVFloorList& list : HXVFloorList::listsOf(&m_model)) {
            const QList<IHXVFloor*>& floors = list.floors();
            const bool joins = list.ownerId() == newRegion;
            if (!joins && std::none_of(floors.begin(), floors.end(), [&](const IHXVFloor* floor) {
                    return described.contains(floor->id());
                }))
                continue;
            joined = joined || joins;
            if (auto refusal = stack(floors, described, joins ? added : std::vector<const host::NrqFloor*>()))
                return refusal;
        }
        return joined ? std::nullopt : stack({}, described, added);
    }

    /// Gives the storeys that the file makes higher or lower their heights, with the members at their tops
    /// and the floors above, as the floor settings do; the objects that the file names are placed anew after.
    /// Changes nothing, and gives the storey, when one is too low for what its height would do to a member.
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

    /// After the heights: every storey of a region that the file touches stands where `placeFloors` put it,
    /// whose members keep their places on it.
    void placeStoreys()
    {
        for (auto base = m_bases.begin(); base != m_bases.end(); ++base) {
            const IHXVFloor* floor = m_model.findFloor(base.key());
            if (floor && floor->bottomElevation() != *base)
                m_model.table(u"Floor").FindByID(floor->id()).setDouble(u"BottomElev", *base);
        }
    }

    void importFloor(const host::NrqFloor& floor)
    {
        IHXVFloor* own = m_model.findFloor(m_floorRelations.findTDRID(floor.id));
        if (own)
            host::setValues(m_model.table(u"Floor").FindByID(own->id()),
                            {{u"Description", floor.name}, {u"Height", floor.height}});
        else
            own = m_builder.addFloor(floor.name, m_newBases.value(floor.id), floor.height);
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
    using Described = QHash<qint64, const host::NrqFloor*>; ///< the file's floors, by their own ids

    /// Stacks the storeys of one region and the new floors that join it, which come sorted from the bottom
    /// up.
    std::optional<Refusal> stack(const QList<IHXVFloor*>& floors, const Described& described,
                                 const std::vector<const host::NrqFloor*>& joining)
    {
        const auto nameOf = [&](const IHXVFloor* floor) {
            const host::NrqFloor* named = described.value(floor->id());
            return named ? named->name : floor->name();
        };
        const auto at = [](double elevation, double level) {
            return std::abs(elevation - level) <= host::kLevelTolerance;
        };

        double base = joining.empty() ? 0 : joining.front()->bottomElevation;
        if (!floors.isEmpty()) {
            const host::NrqFloor* first = described.value(floors.front()->id());
            base = first ? first->bottomElevation : floors.front()->bottomElevation();
        }
        const double lowest = base;
        // New floors that start below the lowest storey go under it; the others where they start.
        const auto under = std::find_if(joining.begin(), joining.end(), [&](const host::NrqFloor* floor) {
            return floor->bottomElevation >= lowest - host::kLevelTolerance;
        });
        auto next = under;
        QString below; // the name of the storey that ends at the base
        const auto placeNewFloors = [&] {
            for (; next != joining.end() && at((*next)->bottomElevation, base); ++next) {
                m_newBases.insert((*next)->id, base);
                base += (*next)->height;
                below = (*next)->name;
            }
        };

        for (int i = 0; i < floors.size(); ++i) {
            if (i > 0)
                placeNewFloors();
            const host::NrqFloor* named = described.value(floors[i]->id());
            if (named && i > 0 && !at(named->bottomElevation, base))
                return Refusal{
                    QStringLiteral("the storey %1 would start at %2, where %3 below it ends at %4")
                        .arg(named->name, elevation(named->bottomElevation), below, elevation(base)),
                    QStringLiteral("%1的底标高%2与其下%3的层顶%4不符")
                        .arg(named->name, elevation(named->bottomElevation), below, elevation(base))};
            m_bases.insert(floors[i]->id(), base);
            base += (named ? named->height : floors[i]->height()) * floors[i]->standardCount();
            below = nameOf(floors[i]);
        }
        placeNewFloors();

        double bottom = lowest;
        for (auto floor = std::make_reverse_iterator(under); floor != joining.rend() && next == joining.end();
             ++floor) {
            if (!at((*floor)->bottomElevation + (*floor)->height, bottom)) {
                next = std::prev(floor.base());
                break;
            }
            bottom -= (*floor)->height;
            m_newBases.insert((*floor)->id, bottom);
        }
        if (next == joining.end())
            return std::nullopt;
        const host::NrqFloor& stray = **next;
        const QString from = elevation(stray.bottomElevation);
        const QString to = elevation(stray.bottomElevation + stray.height);
        const QString lowestName = floors.isEmpty() ? joining.front()->name : nameOf(floors.front());
        return Refusal{
            QStringLiteral("the new storey %1 from %2 to %3 overlaps the others or leaves a gap: it "
                           "must start at the top of a storey or end at the base of %4 at %5")
                .arg(stray.name, from, to, lowestName, elevation(lowest)),
            QStringLiteral("新楼层%1的标高%2至%3与其他楼层重叠或脱开，须始于某层的层顶或止于%4的底标高%5")
                .arg(stray.name, from, to, lowestName, elevation(lowest))};
    }

    /// Elevations in reasons as they are typed, however large.
    static QString elevation(double value) { return QString::number(value, 'g', 12); }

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
    QHash<qint64, double> m_bases;    ///< of the own floors, by their ids
    QHash<qint64, double> m_newBases; ///< of the new floors, by the file's ids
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

/// What a storey too low would do, for the log.
QString inEnglish(const host::TooLowStorey& tooLow)
{
    const char* harm = "";
    switch (tooLow.harm) {
    case host::TooLowStorey::HungBelowBase:
        harm = "the members hung from the top of %1 would reach below its base";
        break;
    case host::TooLowStorey::StandsUpsideDown:
        harm = "a column or wall standing halfway up %1 would have its top at or below its foot";
        break;
    case host::TooLowStorey::StaysAboveTop:
        harm = "a member that keeps its place in %1 would reach above its top";
        break;
    }
    return QString(harm).arg(tooLow.floor->name())
           + QStringLiteral(" under a height of less than %1").arg(QString::number(tooLow.lowestHeight));
}

} // namespace

bool ImportNrqAllElementbySilent(IHXVService* service, const QString& path, QList<qint64>* importedIds,
                                 QString* reason)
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
        std::optional<Refusal> refusal = import.placeFloors(*file);
        if (const auto tooLow = refusal ? std::nullopt : import.setStoreyHeights(*file))
            refusal = Refusal{inEnglish(*tooLow), tooLow->text()};
        if (refusal) {
            qWarning().noquote() << "The model exchange file" << printable(path)
                                 << "was not imported:" << printable(refusal->log);
            if (reason)
                *reason = refusal->text;
            return false;
        }
        import.placeStoreys();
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
