#pragma once

#include "BeamGrouping.h"
#include "common/Guards.h"
#include "common/TDRToolWindow.h"
#include "query/FormatBrush.h"
#include "query/RememberedIds.h"

class ClassifyController;
class QueryProgress;
class TDRClassifyItemData;
class TDRColumnListDelegate;
class TDRMultiLevelGroupListModel;

/// What the two same-name beam checks share. Beams are grouped by name, and a group whose beams disagree
/// comes first, in red, until the user has made them agree or has marked them as checked.
class TDRBeamCheckFrmBase : public TDRToolWindow, public IHXVRelaDataListener
{
    Q_OBJECT

public:
    /// The host's pick of beams.
    static constexpr char kPickCommand[] = "TDRCMD_EDIT_BEAMSELECT";
    static constexpr int kPickMode = 4;

    ~TDRBeamCheckFrmBase() override;

    static QString beamIconPath(const IHXVElementDrawObj* beam);

    /// Takes first objects of chains. An empty list leaves the groups as they are.
    void loadEdos(const TDRBeams& beams);

    using IHXVRelaDataListener::onNotify;
    void onNotify(int event, IHXVProperties* properties, void* payload, bool replaying) override;
    void onNotify(int event, IHXVElementDrawObj* object, void* payload, bool replaying) override;
    void onCalculate() override;

protected:
    using Tiles = std::vector<TDRClassifyItemData*>;
    using Splitter = std::function<BeamClasses(const TDRBeams&)>;

    /// What sets one check apart from the other, as far as values can say it.
    struct Check
    {
        QStringView checkedProperty;
        GroupOrder groupOrder;
        TDRBeamCheckErrorType (*copy)(IHXVElementDrawObj* source, IHXVElementDrawObj* target, IHXVService*);
        UndoTexts reversalTexts;
    };
    /// The wording of an action that copies one beam onto others. %1 is the number that took the copy.
    struct CopyTexts
    {
        QString progressTitle;
        QString progressText;
        QString resultTitle;
        QString allCopied;
        QString someRefused;
        UndoTexts undo;
    };
    struct Controls
    {
        QAbstractButton* pickUp;
        QAbstractButton* brush;
        QLabel* hint;
        QAbstractButton* forceCheck;
        QAbstractButton* cancelCheck;
        QAbstractButton* refresh;
    };

    TDRBeamCheckFrmBase(IHXVService* service, QWidget* parent, Check check, CopyTexts brushTexts);

    /// To be called once the form is built.
    void setUpCheck(ClassifyController* panel, TDRColumnListDelegate* delegate, const Controls& controls);

    /// Gets the picked beams with all their namesakes, and is to show the window again.
    virtual void onPickResult(const TDRBeams& beams) = 0;
    /// Serves one classification.
    virtual Splitter makeSplitter() const = 0;
    /// The beams that a refresh classifies.
    virtual TDRBeams beamsToRefresh() const;
    virtual void extendMenu(QMenu& menu) = 0;
    virtual void onBeamItemClicked(const QModelIndex& index);
    virtual void setGroupChecked(bool checked, const UndoTexts& texts);

    /// The first object of the chain, which a reversal changes. Null when the beam has left the model.
    IHXVElementDrawObj* findBeam(qint64 id) const;
    Tiles selectedTiles() const;
    Tiles currentTiles() const;
    void clearStatePictures();
    /// To be called within an undo entry. Marks each target with the outcome, and tells the user the sum.
    void copyToTiles(IHXVElementDrawObj* source, const Tiles& targets, const CopyTexts& texts,
                     bool showsProgress);

protected slots:
    void refreshEdos();
    void onChangeBeamDirection();

private slots:
    void onPickUpExecute();
    void onBrushFinishApply();
    void onAfterUndoRedo();

private:
    void pickResultCallback(TDRBeams& beams);
    /// Leaves the panel empty.
    void classifyEdos(const TDRBeams& beams);
    std::vector<TDRClassifyGroupData*> buildGroups(const std::map<QString, TDRBeams>& beamsByKey) const;
    TDRClassifyGroupData* createGroup(const QString& key, const BeamClasses& classes) const;
    void refreshTiles();

    const Check m_check;
    const CopyTexts m_brushTexts;
    ClassifyController* m_pPanel = nullptr;
    TDRMultiLevelGroupListModel* m_pItemsModel;
    std::optional<FormatBrush> m_brush;
    /// Owned, with their tiles.
    std::vector<TDRClassifyGroupData*> m_groups;
    RememberedIds m_edoIds;
    // Noted during a batch of model changes, and acted on at its end.
    bool m_bRefreshIcons = false;
    bool m_bRegroup = false;
};
