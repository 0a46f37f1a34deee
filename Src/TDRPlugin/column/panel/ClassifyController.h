#pragma once

#include "TDRColumnClassifyListDelegate.h"
#include "TDRColumnClassifyListModel.h"
#include "TDRColumnListDelegate.h"
#include "TDRColumnListModel.h"
#include "TDRMultiSelectListView.h"

#include <QPointer>

class QLabel;
class QMenu;

/// Runs a list of group cards beside a list of tiles: shows the current group, has the host's selection
/// follow the tiles, and zooms, sorts, locks and removes. Whatever has such a pair of lists derives from it.
///
/// An owner calls setService() and setItemListModel() once, and setGroups() after each classification.
class ClassifyController
{
public:
    /// Beams are locked as whole chains, stay in their owner's order, and cannot be sorted or removed.
    enum class Subject { Columns, Beams };

    virtual ~ClassifyController() = default;

    void setTitle(const QString& title);
    /// Reaches the built-in tile delegate, but not one given to setItemDelegate().
    virtual void setService(IHXVService* service);
    void setItemListModel(TDRColumnListModel* model);
    void setItemDelegate(QAbstractItemDelegate* delegate);
    /// The vector and its groups stay the caller's, and must live for as long as they are shown.
    void setGroups(std::vector<TDRClassifyGroupData*>* groups, int current);

    /// Gets the context menu before it is shown.
    void setMenuFunc(std::function<void(QMenu&)> func) { m_menuFunc = std::move(func); }
    /// Gets the index of the group that tiles were removed from.
    void setEdosRemovedFunc(std::function<void(int)> func) { m_edosRemovedFunc = std::move(func); }
    void setSelectionChangedFunc(std::function<void()> func) { m_selectionChangedFunc = std::move(func); }
    /// Takes over selecting a tile's object in the host, and unselecting it.
    void setSelectEdoFunc(std::function<void(const QModelIndex&, bool)> func)
    {
        m_selectEdoFunc = std::move(func);
    }

    int currentIndex() const { return m_nCurrentIndex; }
    void resetCurrentIndex() { m_nCurrentIndex = -1; }
    /// Null when the current index is out of range.
    virtual TDRClassifyGroupData* currentGroup() const;
    QListView* classifyView() const { return m_views.cards; }
    TDRMultiSelectListView* itemsView() const { return m_views.tiles; }
    QModelIndexList selectedIndexes() const;

    /// Sorts the current group the way that the user last chose for its objects.
    void restoreSortOrder();
    /// Adds the tiles of these objects to the selected ones.
    void selectEdos(const QList<IHXVElementDrawObj*>& edos);

    /// Gets each removed tile before it is deleted.
    std::function<void(TDRClassifyItemData*)> m_itemRemovedFunc;

protected:
    struct Views
    {
        QLabel* title = nullptr;
        QListView* cards = nullptr;
        TDRMultiSelectListView* tiles = nullptr;
        /// Takes the keyboard focus when a tile's object is selected; may be null.
        QWidget* focusTaker = nullptr;
    };

    explicit ClassifyController(Subject subject);

    /// The subclass decides which signal of the card list leads to onItemChanged().
    void attach(const Views& views, const QSize& cardSize);
    void onItemChanged(const QModelIndex& index);
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void clearHostSelection();

    virtual void afterRemoveEdos() {}
    virtual void afterLockChanged() {}

    IHXVService* m_pService = nullptr;
    QPointer<TDRColumnListModel> m_pItemsModel;
    int m_nCurrentIndex = -1;

private:
    /// The values of the property "SortType".
    enum SortType { ByName = 0, ByNumber = 1 };

    TDRClassifyGroupData* groupAt(int index) const;
    IHXVElementDrawObj* edoAt(const QModelIndex& index) const;
    void selectEdo(const QModelIndex& index, bool select);
    void moveToEdo(const QModelIndex& oIndex);

    void showContextMenu(const QPoint& e);
    void lockEdos();
    void unlockEdos();
    void setSelectedLocked(bool locked, const UndoTexts& texts);
    void sortByName();
    void sortByNumber();
    void sortAndRemember(SortType type, const UndoTexts& texts);
    void sortTiles(TDRClassifyGroupData* group, SortType type);
    void removeEdos();

    const Subject m_subject;
    Views m_views;
    TDRColumnClassifyListModel m_classifyModel;
    TDRColumnClassifyListDelegate m_classifyDelegate;
    TDRColumnListDelegate m_itemDelegate;
    std::vector<TDRClassifyGroupData*>* m_pGroups = nullptr;

    std::function<void(QMenu&)> m_menuFunc;
    std::function<void(int)> m_edosRemovedFunc;
    std::function<void()> m_selectionChangedFunc;
    std::function<void(const QModelIndex&, bool)> m_selectEdoFunc;

    /// The receiver of the connections, which so end with the controller.
    QObject m_receiver;
};
