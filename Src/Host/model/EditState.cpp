/*
 * Tracks the current floor, element type and selection. Floor and type are stored in the project's
 * place, so they outlast this object; a change of either clears the selection before observers are
 * told. As a listener to the model, it also takes objects out of the selection before they are
 * deleted.
 */
#include "EditState.h"

#include "ElementKinds.h"
#include "Project.h"

namespace host {

EditState::EditState(Project& project)
    : m_project(project)
    , m_selection(project.observers())
{
    project.model()->listenerManager()->addListener(this, HXVListenTo::DrawObjs);
}

EditState::~EditState()
{
    m_project.model()->listenerManager()->removeListener(this);
}

IHXVFloor* EditState::currentFloor() const
{
    // The stored id may name a floor that is gone. Of floors at -3, 0.5 and 4, the one at 0.5 is
    // then chosen; with no floors at all, the result is null.
    if (IHXVFloor* floor = m_project.model()->findFloor(m_project.place().floorId))
        return floor;

    // The ground floor, or the nearest to it.
    const QList<IHXVFloor*> floors = m_project.model()->floors();
    const auto ground =
        std::min_element(floors.begin(), floors.end(), [](const IHXVFloor* a, const IHXVFloor* b) {
            return std::abs(a->bottomElevation()) < std::abs(b->bottomElevation());
        });
    return ground == floors.end() ? nullptr : *ground;
}

void EditState::setCurrentFloor(IHXVFloor* floor)
{
    if (!floor || floor == currentFloor())
        return;
    m_project.place().floorId = floor->id();
    m_selection.clear();
    observers()->notify(HXVNotice::CurrentFloorChanged, this);
}

int EditState::currentElementType() const
{
    return m_project.place().elementType;
}

void EditState::setCurrentElementType(int elementType)
{
    if (elementType == currentElementType())
        return;
    m_project.place().elementType = elementType;
    m_selection.clear();
    observers()->notify(HXVNotice::CurrentElementTypeChanged, this);
}

int EditState::contextCode() const
{
    return elementKind(currentElementType()).contextCode;
}

HXVObserverList* EditState::observers()
{
    return &m_project.observers();
}

void EditState::onNotify(int event, IHXVElementDrawObj* object, void*, bool)
{
    if (event != HXVModelEvent::BeforeDelete || !m_selection.contains(object))
        return;
    // The first selected object to go opens the update and onEndEdit closes it, so deleting ten
    // objects makes one selection update.
    if (!std::exchange(m_updatingSelection, true))
        m_selection.beginUpdate();
    m_selection.remove(object);
}

void EditState::onEndEdit()
{
    if (std::exchange(m_updatingSelection, false))
        m_selection.endUpdate();
}

} // namespace host
