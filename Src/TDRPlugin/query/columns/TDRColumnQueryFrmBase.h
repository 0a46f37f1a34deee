#pragma once

#include "column/panel/TDRColumnClassifyWidget.h"
#include "common/Guards.h"
#include "common/TDRToolWindow.h"

#include <QScopedValueRollback>

/// What the three column queries share: the window hides while the user picks, shows groups of its own in a
/// panel, and notes during a batch of model changes that its tiles have gone stale.
class TDRColumnQueryFrmBase : public TDRToolWindow,
                              public IHXVRelaDataListener,
                              public vtx::CUpdateRecordObserver
{
    Q_OBJECT

public:
    ~TDRColumnQueryFrmBase() override;

    using IHXVRelaDataListener::onNotify;
    /// The tiles go stale when a column comes, goes, or is locked or unlocked.
    void onNotify(int event, IHXVElementDrawObj* object, void* payload, bool replaying) override;
    void AfterUpdateRecord(vtx::CDBTable* table, vtx::CDBField* field, vtx::CDBRecord* record) override;

public slots:
    virtual void onPickUpExecute() = 0;

protected:
    using Columns = std::vector<IHXVElementDrawObj*>;

    /// An action of the window's own: one undo step, during which it neither paints nor listens.
    class OwnChange
    {
    public:
        OwnChange(TDRColumnQueryFrmBase* window, const UndoTexts& texts)
            : m_undo(texts)
            , m_edit(window->service()->model())
            , m_suspended(window->m_pPanel)
            , m_busy(window->m_bBusy, true)
        {
        }

    private:
        const UndoEntry m_undo;
        const ModelEdit m_edit;
        const SuspendedPainting m_suspended;
        const QScopedValueRollback<bool> m_busy;
    };

    using TDRToolWindow::TDRToolWindow;

    /// To be called once the form is built.
    void setUpQuery(TDRColumnClassifyWidget* panel, const QString& title, TDRColumnListModel* tiles);
    /// The tiles also go stale when one of these fields of a straight bar changes.
    void watchBarFields(const QStringList& fields);

    // The hooks of the panel.
    virtual void extendMenu(QMenu& menu) = 0;
    virtual void updateGroupTexts(int index) = 0;

    /// Hides the window, which the callback is to show again.
    void startPick(const QString& command, const HXVPickCallbacks& callbacks, int mode);

    /// Empties the panel, lets `load` change the groups, and shows them with that one current, or else the
    /// last.
    void reload(int current, const std::function<void()>& load);
    void deleteGroups();
    /// Null when the index is out of range.
    TDRClassifyGroupData* groupAt(int index) const;
    void sortTilesByName();
    /// With each tile of every group, and its column or null.
    void forEachTile(const std::function<void(TDRClassifyItemData*, IHXVElementDrawObj*)>& function) const;

    IHXVElementDrawObj* findColumn(qint64 id) const;
    /// The column, or the element of columns, of which one of these properties has changed; else null.
    IHXVEObject* changedColumn(int event, IHXVProperties* properties, void* payload,
                               const QStringList& names) const;

    /// Owned, with their tiles.
    std::vector<TDRClassifyGroupData*> m_groups;
    bool m_bNeedRefresh = false;

private:
    TDRColumnClassifyWidget* m_pPanel = nullptr;
    bool m_bBusy = false;
    vtx::CDBTable* m_pStraightBarTable = nullptr;
    QStringList m_watchedFields;
};
