/*
 * Holds what the column queries share: the groups with their tiles, the panel that shows them, and
 * the watch on the model. setUpQuery has to run before anything else, since reload and the
 * destructor use the panel it stores. Derived classes fill m_groups inside reload. The listeners
 * here change no tiles; they raise m_bNeedRefresh, on which the derived class acts in onCalculate.
 */
#include "TDRColumnQueryFrmBase.h"

#include "column/panel/TDRColumnDataSort.h"

namespace {

constexpr QSize kPreferredSize(660, 550);
constexpr QSize kMinimumSize(450, 420);

} // namespace

TDRColumnQueryFrmBase::~TDRColumnQueryFrmBase()
{
    if (m_pStraightBarTable)
        m_pStraightBarTable->UnregisterUpdateRecordObserver(this);
    service()->model()->listenerManager()->removeListener(this);
    // The panel has to let go of the groups before they are deleted. As a child widget it still
    // exists here, though the derived class and its ui member are already destroyed.
    m_pPanel->setGroups(nullptr, -1);
    deleteGroups();
}

void TDRColumnQueryFrmBase::setUpQuery(TDRColumnClassifyWidget* panel, const QString& title,
                                       TDRColumnListModel* tiles)
{
    setUpFrame(kPreferredSize, kMinimumSize, RefitsOnResize | FollowsPrimaryScreen | HoldsHostPanels);
    m_pPanel = panel;
    panel->setTitle(title);
    panel->setService(service());
    panel->setMenuFunc([this](QMenu& menu) { extendMenu(menu); });
    panel->setEdosRemovedFunc([this](int index) { updateGroupTexts(index); });
    panel->setItemListModel(tiles);
    service()->model()->listenerManager()->addListener(this, HXVListenTo::Elements | HXVListenTo::DrawObjs
                                                                 | HXVListenTo::Properties);
}

// Called only by queries that depend on bar records. Without the table the query still works, but
// bar edits no longer raise a refresh.
void TDRColumnQueryFrmBase::watchBarFields(const QStringList& fields)
{
    m_watchedFields = fields;
    m_pStraightBarTable = service()->model()->database()->GetTable(u"ColumnStraightBar");
    if (m_pStraightBarTable)
        m_pStraightBarTable->RegisterUpdateRecordObserver(this);
}

void TDRColumnQueryFrmBase::startPick(const QString& command, const HXVPickCallbacks& callbacks, int mode)
{
    service()->commandManager()->runCommand(command, callbacks, mode);
    // The window stays hidden until the callback for the result shows it again.
    hide();
}

void TDRColumnQueryFrmBase::reload(int current, const std::function<void()>& load)
{
    const SuspendedPainting suspended(m_pPanel);
    // Detached first, so that load may delete groups and tiles freely.
    m_pPanel->setGroups(nullptr, -1);
    load();
    // Checked against the new list: index 4 with three groups left becomes 2. The cast comes
    // before the subtraction, so an empty list gives -1.
    m_pPanel->setGroups(&m_groups, groupAt(current) ? current : int(m_groups.size()) - 1);
}

void TDRColumnQueryFrmBase::deleteGroups()
{
    // The member is emptied before the deletion starts, so it never holds pointers to freed
    // groups.
    qDeleteAll(std::exchange(m_groups, {}));
}

TDRClassifyGroupData* TDRColumnQueryFrmBase::groupAt(int index) const
{
    // Gives null for -1 as well, the index used when there is no current group.
    return index >= 0 && index < int(m_groups.size()) ? m_groups[index] : nullptr;
}

void TDRColumnQueryFrmBase::sortTilesByName()
{
    const TDRColumnDataSort sorter(service());
    // Sorts the tiles within each group; the order of the groups is left alone.
    for (TDRClassifyGroupData* group : m_groups)
        group->sortOn(
            [&](TDRClassifyItemData* a, TDRClassifyItemData* b) { return sorter.compareByName(a, b); });
}

void TDRColumnQueryFrmBase::forEachTile(
    const std::function<void(TDRClassifyItemData*, IHXVElementDrawObj*)>& function) const
{
    // The function gets a null column when the column is gone. It must not add or remove tiles or
    // groups, as these loops run over the lists themselves.
    for (const TDRClassifyGroupData* group : m_groups) {
        for (TDRClassifyItemData* tile : group->items())
            function(tile, findColumn(tile->edoId()));
    }
}

IHXVElementDrawObj* TDRColumnQueryFrmBase::findColumn(qint64 id) const
{
    return service()->model()->drawObjManager()->findById(id);
}

IHXVEObject* TDRColumnQueryFrmBase::changedColumn(int event, IHXVProperties* properties, void* payload,
                                                  const QStringList& names) const
{
    if (m_bBusy || event != HXVModelEvent::ValueChanged || !isColumnElementType(properties->object()))
        return nullptr;
    // The payload is read as a property only after the event has proved to be ValueChanged.
    return names.contains(static_cast<IHXVProperty*>(payload)->schema()->name()) ? properties->object()
                                                                                 : nullptr;
}

void TDRColumnQueryFrmBase::onNotify(int event, IHXVElementDrawObj* object, void* payload, bool)
{
    if (!m_bBusy && isColumnElementType(object)
        && (isEdoLockStateChanged(event, payload) || isRealAfterEdoAdd(event, payload)
            || isBeforeEdoDelete(event, payload)))
        m_bNeedRefresh = true;
}

void TDRColumnQueryFrmBase::AfterUpdateRecord(vtx::CDBTable*, vtx::CDBField* field, vtx::CDBRecord*)
{
    // Hears of updates to any record of the table; only the name of the field decides, and an
    // update without a field is ignored.
    if (field && m_watchedFields.contains(field->Name()))
        m_bNeedRefresh = true;
}
