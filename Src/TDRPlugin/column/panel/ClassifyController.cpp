/*
 * Connects a list of group cards, a list of tiles and the host's selection. Choosing a card makes
 * its group current and hands it to the tile model; changes of the tile selection then run through
 * selectEdo() to the host, or to the callback that replaces that step. Sorting and removing
 * rearrange the caller's groups in place, inside resets of the tile model, while locking writes to
 * the host's objects. attach() has to come first, since the view setters work on the views it
 * stores, and setGroups() needs both the service and the tile model.
 */
#include "ClassifyController.h"

#include "TDRColumnDataSort.h"
#include "TDRGroupClassifyItemData.h"
#include "host/ViewManager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

namespace {

constexpr QStringView kSortType = u"SortType";

/// The box with enough of its surroundings to tell where it is.
vtx::CBox3d withSurroundings(vtx::CBox3d box)
{
    for (const auto axis : {&vtx::CVector3d::x, &vtx::CVector3d::y, &vtx::CVector3d::z}) {
        // Each side grows by 2.05 times the extent, so an axis from 0 to 10 becomes -20.5 to 30.5.
        // An axis without extent gets no margin.
        const double margin = (box.max.*axis - box.min.*axis) * 4.1 * 0.5;
        box.min.*axis -= margin;
        box.max.*axis += margin;
    }
    return box;
}

bool isBeam(const IHXVElementDrawObj* edo)
{
    return edo->elementType() == TElementType::Beam || edo->elementType() == TElementType::FoundationBeam;
}

/// Equal for all tiles of a list that has no sub-groups.
std::pair<int, int> subGroupOf(const TDRClassifyItemData* tile)
{
    const auto* grouped = dynamic_cast<const TDRGroupClassifyItemData*>(tile);
    // Pairs compare by the parent group first and by the group second, so (0, 5) comes before (1,
    // 2).
    return grouped ? std::pair(grouped->m_nParentGroupIndex, grouped->m_nGroupIndex) : std::pair(0, 0);
}

} // namespace

ClassifyController::ClassifyController(Subject subject)
    : m_subject(subject)
{
}

void ClassifyController::attach(const Views& views, const QSize& cardSize)
{
    m_views = views;
    m_classifyDelegate.setItemSize(cardSize);
    // A Qt view takes no ownership of its model or delegate, so these stay members of the
    // controller.
    views.cards->setModel(&m_classifyModel);
    views.cards->setItemDelegate(&m_classifyDelegate);
    views.tiles->setItemDelegate(&m_itemDelegate);

    QObject::connect(views.tiles, &QWidget::customContextMenuRequested, &m_receiver,
                     [this](const QPoint& position) { showContextMenu(position); });
    QObject::connect(views.tiles, &QListView::doubleClicked, &m_receiver,
                     [this](const QModelIndex& index) { moveToEdo(index); });
}

void ClassifyController::setTitle(const QString& title)
{
    m_views.title->setText(title);
}

void ClassifyController::setService(IHXVService* service)
{
    m_pService = service;
    m_itemDelegate.setService(service);
}

void ClassifyController::setItemListModel(TDRColumnListModel* model)
{
    // setModel() gives the view a new selection model without deleting the old one, whose signals
    // must no longer arrive here. Before the first model there is none to disconnect.
    if (const QItemSelectionModel* previous = m_views.tiles->selectionModel())
        previous->disconnect(&m_receiver);
    m_pItemsModel = model;
    m_views.tiles->setModel(model);
    // Has to follow setModel(), because the connection belongs to the selection model made there.
    QObject::connect(m_views.tiles->selectionModel(), &QItemSelectionModel::selectionChanged, &m_receiver,
                     [this](const QItemSelection& selected, const QItemSelection& deselected) {
                         selectionChanged(selected, deselected);
                     });
}

void ClassifyController::setItemDelegate(QAbstractItemDelegate* delegate)
{
    m_views.tiles->setItemDelegate(delegate);
}

void ClassifyController::setGroups(std::vector<TDRClassifyGroupData*>* groups, int current)
{
    // Index and vector are both set before restoreSortOrder(), which finds its group through
    // currentGroup().
    m_nCurrentIndex = current;
    m_pGroups = groups;
    m_pItemsModel->setGroup(nullptr);
    m_classifyModel.setGroups(groups);
    // With a current of -1 the index is invalid, so no card is highlighted, and groupAt() below
    // yields null.
    m_views.cards->setCurrentIndex(m_classifyModel.index(current));
    // Sorted first, since a grouped model shows a copy.
    restoreSortOrder();
    m_pItemsModel->setGroup(groupAt(current));
    clearHostSelection();
}

TDRClassifyGroupData* ClassifyController::currentGroup() const
{
    return groupAt(m_nCurrentIndex);
}

TDRClassifyGroupData* ClassifyController::groupAt(int index) const
{
    return m_pGroups && index >= 0 && index < int(m_pGroups->size()) ? (*m_pGroups)[index] : nullptr;
}

void ClassifyController::onItemChanged(const QModelIndex& index)
{
    clearHostSelection();
    TDRClassifyGroupData* group = groupAt(index.row());
    // An invalid index has row -1 and so resets the current index, while the tile model keeps the
    // group it was showing.
    m_nCurrentIndex = group ? index.row() : -1;
    if (group)
        m_pItemsModel->setGroup(group);
}

// Selecting

QModelIndexList ClassifyController::selectedIndexes() const
{
    const QItemSelectionModel* selection = m_views.tiles->selectionModel();
    return selection ? selection->selectedIndexes() : QModelIndexList();
}

IHXVElementDrawObj* ClassifyController::edoAt(const QModelIndex& index) const
{
    return edoOfTile(m_pService, tileAt(index));
}

void ClassifyController::clearHostSelection()
{
    SelectionUpdate(m_pService)->clear();
}

void ClassifyController::selectEdo(const QModelIndex& index, bool select)
{
    // For a tile without an object neither the focus moves nor m_selectEdoFunc runs.
    IHXVElementDrawObj* edo = edoAt(index);
    if (!edo)
        return;
    if (m_views.focusTaker)
        m_views.focusTaker->setFocus(Qt::MouseFocusReason);

    if (m_selectEdoFunc)
        m_selectEdoFunc(index, select);
    else if (select)
        SelectionUpdate(m_pService)->add(edo);
    else
        SelectionUpdate(m_pService)->remove(edo);
}

void ClassifyController::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Stays open across both loops and the callback, so the updates that selectEdo() makes are
    // nested in this one.
    const SelectionUpdate update(m_pService);
    for (const QModelIndex& index : selected.indexes())
        selectEdo(index, true);
    for (const QModelIndex& index : deselected.indexes())
        selectEdo(index, false);
    if (m_selectionChangedFunc)
        m_selectionChangedFunc();
}

void ClassifyController::selectEdos(const QList<IHXVElementDrawObj*>& edos)
{
    if (!m_pItemsModel)
        return;
    QSet<qint64> ids;
    for (const IHXVElementDrawObj* edo : edos)
        ids.insert(edo->id());

    // Neighbours share a range: the selection model's work grows with the square of their number.
    QItemSelection selection;
    for (int row = 0; row < m_pItemsModel->rowCount(); ++row) {
        const QModelIndex index = m_pItemsModel->index(row);
        if (!ids.contains(tileAt(index)->edoId()))
            continue;
        // With matches in rows 2, 3 and 5, row 3 takes back the range 2-2 and puts in 2-3. Row 5
        // finds a last bottom of 3 instead of 4 and starts a range of its own.
        const bool continues = !selection.isEmpty() && selection.last().bottom() == row - 1;
        selection.select(continues ? QModelIndex(selection.takeLast().topLeft()) : index, index);
    }
    if (!selection.isEmpty())
        m_views.tiles->selectionModel()->select(selection, QItemSelectionModel::Select);
}

void ClassifyController::moveToEdo(const QModelIndex& oIndex)
{
    if (!tileAt(oIndex))
        return;
    // The host's selection is emptied even when the tile's object turns out to be gone.
    const SelectionUpdate selection(m_pService);
    selection->clear();
    const IHXVElementDrawObj* edo = edoAt(oIndex);
    if (!edo)
        return;
    // Without an active model viewer only the zoom is left out; the object still gets selected.
    if (HXVModelViewer* view =
            g_pHXVMainForm ? g_pHXVMainForm->viewerManager()->activeModelViewer() : nullptr)
        view->viewer()->ZoomToBox(withSurroundings(edo->shape()->box()));
    // A double click on a tile that is already selected changes nothing in the selection model, so
    // no signal would bring the object back after the clear() above.
    selectEdo(oIndex, true);
}

// The context menu

void ClassifyController::showContextMenu(const QPoint& e)
{
    QMenu menu;
    menu.setToolTipsVisible(true);
    const auto addEntry = [&](const QString& text, void (ClassifyController::*run)()) {
        menu.addAction(text, &m_receiver, [this, run] { (this->*run)(); });
    };
    if (m_subject == Subject::Columns) {
        addEntry("按名称排序", &ClassifyController::sortByName);
        addEntry("按编号排序", &ClassifyController::sortByNumber);
        menu.addSeparator();
    }
    addEntry("锁定", &ClassifyController::lockEdos);
    addEntry("解锁", &ClassifyController::unlockEdos);
    if (m_subject == Subject::Columns)
        addEntry("剔除", &ClassifyController::removeEdos);
    // Runs before the check for a multiple selection, so it is also called for a menu that does
    // not open.
    if (m_menuFunc)
        m_menuFunc(menu);

    // The right click that ends a multiple selection opens no menu.
    if (!std::exchange(m_views.tiles->m_bMultiSelect, false))
        menu.exec(m_views.tiles->mapToGlobal(e));
}

void ClassifyController::lockEdos()
{
    setSelectedLocked(true,
                      {QCoreApplication::translate("TDRClassifyQuery", "撤消 <分类查询> [锁定] 的操作"),
                       QCoreApplication::translate("TDRClassifyQuery", "恢复 <分类查询> [锁定] 的操作")});
}

void ClassifyController::unlockEdos()
{
    setSelectedLocked(false,
                      {QCoreApplication::translate("TDRClassifyQuery", "撤消 <分类查询> [解锁] 的操作"),
                       QCoreApplication::translate("TDRClassifyQuery", "恢复 <分类查询> [解锁] 的操作")});
}

void ClassifyController::setSelectedLocked(bool locked, const UndoTexts& texts)
{
    const QModelIndexList indexes = selectedIndexes();
    if (indexes.isEmpty())
        return;
    {
        // These scopes end in reverse order: the model edit first, then the suspended painting,
        // then the undo entry. All three are over before afterLockChanged() runs.
        const UndoEntry undo(texts);
        const SuspendedPainting suspended(m_views.tiles);
        const ModelEdit edit(m_pService->model());
        for (const QModelIndex& index : indexes) {
            IHXVElementDrawObj* edo = edoAt(index);
            if (!edo)
                continue;
            if (m_subject == Subject::Columns) {
                edo->setLocked(locked);
            } else {
                // The lock is written along the chain of owners and not through the selected beam.
                // Without a first owner nothing is written.
                for (IHXVElementDrawObj* owner = edo->firstOwner(); owner; owner = owner->nextOwner())
                    owner->setLocked(locked);
            }
        }
    }
    afterLockChanged();
}

void ClassifyController::sortByName()
{
    sortAndRemember(ByName, {"撤消 按名称排序 的操作", "恢复 按名称排序 的操作"});
}

void ClassifyController::sortByNumber()
{
    sortAndRemember(ByNumber, {"撤消 按编号排序 的操作", "恢复 按编号排序 的操作"});
}

void ClassifyController::sortAndRemember(SortType type, const UndoTexts& texts)
{
    TDRClassifyGroupData* group = currentGroup();
    if (!group)
        return;
    const UndoEntry undo(texts);
    const ModelEdit edit(m_pService->model());
    // sortTiles() opens a reset of its own inside this one. The views see a single reset, which
    // also covers the setGroup() below.
    const ModelReset reset(m_pItemsModel);
    sortTiles(group, type);
    // A grouped model shows a copy, which has to be taken again.
    if (m_pItemsModel->rowCount() > 0)
        m_pItemsModel->setGroup(group);
    // Every live object gets the choice, because restoreSortOrder() asks only the first one, and
    // sorting changes which one that is.
    for (IHXVElementDrawObj* edo : liveEdosOf(m_pService, group))
        edo->properties()->setInt(kSortType, type, Notify);
}

void ClassifyController::restoreSortOrder()
{
    TDRClassifyGroupData* group = currentGroup();
    if (!group)
        return;
    // value(0) gives null for an empty list, so a group without live objects is sorted by name
    // below.
    IHXVElementDrawObj* first = liveEdosOf(m_pService, group).value(0);
    // Only real beams keep their order here; other elements in a beam list are still sorted.
    if (first && m_subject == Subject::Beams && isBeam(first))
        return;
    // A stored 0 sorts by name, and any other value, such as 1, by number.
    sortTiles(group, first && first->properties()->intValue(kSortType) != ByName ? ByNumber : ByName);
}

void ClassifyController::sortTiles(TDRClassifyGroupData* group, SortType type)
{
    const TDRColumnDataSort sorter(m_pService);
    const ModelReset reset(m_pItemsModel);
    group->sortOn([&](TDRClassifyItemData* a, TDRClassifyItemData* b) {
        // Sub-groups stay together whatever the sort type: a tile of (0, 1) precedes each tile of
        // (1, 0), and names or numbers decide only within one pair.
        if (const auto first = subGroupOf(a), second = subGroupOf(b); first != second)
            return first < second;
        return type == ByName ? sorter.compareByName(a, b) : sorter.compareByNumber(a, b);
    });
}

void ClassifyController::removeEdos()
{
    // By tile and not by row, since separators shift the rows.
    QSet<const TDRClassifyItemData*> selected;
    for (const QModelIndex& index : selectedIndexes())
        selected.insert(tileAt(index));
    TDRClassifyGroupData* group = currentGroup();
    if (selected.isEmpty() || !group)
        return;

    {
        const ModelReset reset(m_pItemsModel);
        std::vector<TDRClassifyItemData*>& tiles = group->items();
        // Both halves keep their order. With B and D selected, A B C D becomes A C B D and leaving
        // points at B. The callback then gets D before B, and only afterwards are the two deleted
        // and cut off the vector.
        const auto leaving =
            std::stable_partition(tiles.begin(), tiles.end(),
                                  [&](const TDRClassifyItemData* tile) { return !selected.contains(tile); });
        if (m_itemRemovedFunc)
            std::for_each(tiles.rbegin(), std::make_reverse_iterator(leaving), std::cref(m_itemRemovedFunc));
        qDeleteAll(leaving, tiles.end());
        tiles.erase(leaving, tiles.end());
        // Set again inside the reset, so that the model does not go on with tiles that have just
        // been deleted.
        m_pItemsModel->setGroup(group);
    }
    if (m_edosRemovedFunc) {
        // The callback runs within a reset of the card model, so the cards are read afresh after
        // whatever it changes in the groups.
        const ModelReset reset(&m_classifyModel);
        m_edosRemovedFunc(m_nCurrentIndex);
    }
    // The reset has taken the highlight off the card.
    m_views.cards->setCurrentIndex(m_classifyModel.index(m_nCurrentIndex));
    afterRemoveEdos();
    // A model reset drops the tile selection without emitting selectionChanged(), so the host has
    // to be cleared explicitly.
    clearHostSelection();
}
