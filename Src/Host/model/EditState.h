/*
 * Declares the user's working state, which belongs to a project and refers to it throughout its
 * life. It listens to the model from construction to destruction, so the project's model must
 * outlive it.
 */
#pragma once

#include "Selection.h"

namespace host {

class Project;

/// Where the user is working. It starts where the project was last left.
class EditState final : public IHXVEditState, private IHXVRelaDataListener
{
public:
    explicit EditState(Project& project);
    ~EditState() override;

    IHXVFloor* currentFloor() const override;
    void setCurrentFloor(IHXVFloor* floor) override;
    int currentElementType() const override;
    void setCurrentElementType(int elementType) override;
    int contextCode() const override;
    IHXVSelection* selection() override { return &m_selection; }
    HXVObserverList* observers() override;

private:
    using IHXVRelaDataListener::onNotify;
    void onNotify(int event, IHXVElementDrawObj* object, void*, bool) override;
    void onEndEdit() override;

    Project& m_project;
    Selection m_selection;
    // True from the first removal in an edit until onEndEdit, which pairs beginUpdate with one
    // endUpdate.
    bool m_updatingSelection = false;
};

} // namespace host
