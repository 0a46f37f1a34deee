#pragma once

// The service of one open project: its editing state, interactive commands and undo log.

#include "host/HXVProject.h"
#include "host/ViewCore.h"
#include "host/ZNModel.h"

#include <QObject>

class ITDRColumnStraightBar;

/// Which kind of element the host's navigation is on, as commands and windows ask for it.
namespace HostContext {
enum : int {
    FoundationBeam = 2,
    RaftFoundation = 3,
    Column = 11,
    ShearWall = 13,
    WallHole = 18,
    Beam = 23,
    Slab = 28,
    SlabForceBar = 29,
    NegReinforcement = 30,
    SlabHole = 32,
    RaftMainBar = 48,
    FloorSlabBand = 294,
    Raft = 296, ///< the negative bars of a raft
    SumpPit = 303,
};
}

/// The selected drawn objects, in the order of their selection. A deleted object leaves by itself.
class IHXVSelection
{
public:
    virtual ~IHXVSelection() = default;

    virtual int count() const = 0;
    virtual bool contains(const IHXVElementDrawObj* object) const = 0;
    virtual std::vector<IHXVElementDrawObj*> objects() const = 0;

    /// Observers hear of the changes once, when the outermost update ends.
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;
    virtual void add(IHXVElementDrawObj* object) = 0;
    virtual void remove(IHXVElementDrawObj* object) = 0;
    virtual void clear() = 0;
};

class IHXVEditState
{
public:
    virtual ~IHXVEditState() = default;

    /// Null only in a project without floors.
    virtual IHXVFloor* currentFloor() const = 0;
    virtual void setCurrentFloor(IHXVFloor* floor) = 0;
    virtual int currentElementType() const = 0;
    virtual void setCurrentElementType(int elementType) = 0;
    /// A HostContext code; it follows the current element type.
    virtual int contextCode() const = 0;
    virtual IHXVSelection* selection() = 0;
    /// Notified with HXVNotice codes.
    virtual HXVObserverList* observers() = 0;
};

/// What a pick command is started with. The functions after `picked` narrow what can be picked; which of
/// them a command asks is its own matter.
struct HXVPickCallbacks
{
    std::function<void(std::vector<IHXVElementDrawObj*>& objects)> picked;
    std::function<int()> elementType = {};
    std::function<int()> direction = {};
    std::function<int()> subTypeMask = {};
    /// Takes the place of `picked` in a pick of the straight bars of columns.
    std::function<void(std::vector<ITDRColumnStraightBar*>& bars)> pickedBars = {};
};

/// Runs the one interactive command that has the model view at a time.
class IHXVCommandManager
{
public:
    enum Interruption {
        Silently,  ///< the command's caller hears no more of it
        AsIfEscape ///< the caller gets an empty pick, so that a window hidden for the pick comes back
    };

    virtual ~IHXVCommandManager() = default;

    /// Ends the running command first. "ZNCMD_DEFAULT" is plain selecting.
    virtual void runCommand(const QString& name, const HXVPickCallbacks& callbacks = {}, int mode = 0) = 0;
    virtual QString runningCommandName() const = 0;
    virtual void interruptCommand(Interruption how) = 0;
    void endRunningCommand() { interruptCommand(Silently); }
};

/// Brackets writes that belong together but are no step of the undo history, such as settings.
class IHXVGroupCommandLog
{
public:
    virtual ~IHXVGroupCommandLog() = default;
    virtual void beginGroup() = 0;
    virtual void endGroup() = 0;
};

/// The undo history. It records what changes in any of the project's databases while an entry is open, so
/// no feature writes undo code. Nested entries fold into the outermost.
class IHXVCommandLog : public IHXVGroupCommandLog
{
public:
    virtual void beginEntry() = 0;
    virtual void endEntry(const QString& undoText, const QString& redoText) = 0;

    virtual int undoCount() const = 0;
    virtual int redoCount() const = 0;
    virtual QString undoText() const = 0;
    virtual QString redoText() const = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual bool isReplaying() const = 0;
    virtual void clear() = 0;
};

/// The undo log of the current project. Without one, its brackets do nothing.
class HXVCmdLogTool : public QObject
{
    Q_OBJECT

public:
    static HXVCmdLogTool* getInstance();

    void beginCommandLog();
    void endCommandLog(const QString& undoText, const QString& redoText);
    IHXVGroupCommandLog* getCmdLog() const { return m_log; }
    void setCmdLog(IHXVCommandLog* log) { m_log = log; }

signals:
    void afterUndoRedo();

private:
    IHXVCommandLog* m_log = nullptr;
};

class IWNZService
{
public:
    virtual ~IWNZService() = default;
};

class IHXVService : public IWNZService
{
public:
    virtual IHXVProject* project() const = 0;
    virtual IHXVModel* model() const = 0;
    virtual IHXVEditState* state() const = 0;
    virtual IHXVCommandManager* commandManager() const = 0;
    virtual IHXVCommandLog* commandLog() const = 0;
    virtual HXVDisplayManager* displayManager() const = 0;
    virtual HXVKeyPointManager* keyPointManager() const = 0;

    /// The service does not own extra data.
    virtual void registerExtraData(const QString& key, void* data) = 0;
    virtual void unregisterExtraData(const QString& key) = 0;
    virtual void* getExtraData(const QString& key) const = 0;
};

class HXVService final : public IHXVService
{
public:
    explicit HXVService(std::unique_ptr<IHXVProject> project);
    ~HXVService() override;

    IHXVProject* project() const override;
    IHXVModel* model() const override;
    IHXVEditState* state() const override;
    IHXVCommandManager* commandManager() const override;
    IHXVCommandLog* commandLog() const override;
    HXVDisplayManager* displayManager() const override;
    HXVKeyPointManager* keyPointManager() const override;

    void registerExtraData(const QString& key, void* data) override;
    void unregisterExtraData(const QString& key) override;
    void* getExtraData(const QString& key) const override;

private:
    struct Private;
    const std::unique_ptr<Private> d;
};
