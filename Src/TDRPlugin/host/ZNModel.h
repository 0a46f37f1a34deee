#pragma once

// The building: floors, elements (definitions such as the column "KZ1") and the objects drawn from them.
// It is a view over the project database. Ids are those of the records; lengths are millimetres.

#include "host/Geometry.h"
#include "host/KSTW.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <memory>

class IHXVEObject;
class IHXVElementDrawObj;
class IHXVProperties;

/// The values of "ElementTypeID".
namespace TElementType {
enum : int {
    ShearWall = 0,
    WallHole = 7,
    Beam = 15,
    Slab = 19,
    SlabForceBar = 22,
    NegReinforcement = 23,
    SlabHole = 24,
    Column = 25,
    OtherColumn = 26,
    FoundationBeam = 47,
    RaftFoundation = 48,
    RaftMainBar = 49,
    RaftNegReinforcement = 50,
    SumpPit = 56,
    FloorSlabBand = 76,
};
}

// In a query.
constexpr int kAnyElementType = -1;
constexpr qint64 kAnyFloor = -1;

/// Whether a write is passed on to the model's listeners. Undo records it either way.
enum HXVNotifyMode { Quiet, Notify };

class IHXVPropertySchema
{
public:
    virtual ~IHXVPropertySchema() = default;
    virtual QString name() const = 0;
    virtual bool hasDefaultValue() const = 0;
    virtual QString defaultValue() const = 0;
    /// What the property is computed from while it has no value; may be empty.
    virtual QString formula() const = 0;
};

class IHXVProperty
{
public:
    virtual ~IHXVProperty() = default;
    virtual IHXVProperties* owner() const = 0;
    virtual const IHXVPropertySchema* schema() const = 0;
    virtual QString valueText() const = 0;
    virtual int intValue() const = 0;

    virtual void setValue(const QString& text, HXVNotifyMode mode) = 0;
    virtual void setIntValue(int value, HXVNotifyMode mode) = 0;
    /// As the user would: an empty text stands for the default value.
    virtual void setValueText(const QString& text) = 0;
    virtual void resetValue() = 0;
};

/// A drawn object shows its element's value of each property for which it has none of its own.
/// A property that does not exist reads as false, 0 or empty, and ignores writes.
class IHXVProperties
{
public:
    virtual ~IHXVProperties() = default;

    virtual IHXVEObject* object() const = 0;
    virtual bool has(QStringView name) const = 0;
    /// Null when there is no such property.
    virtual std::shared_ptr<IHXVProperty> property(QStringView name) = 0;

    virtual bool boolValue(QStringView name) const = 0;
    virtual int intValue(QStringView name) const = 0;
    virtual double doubleValue(QStringView name) const = 0;
    virtual QString stringValue(QStringView name) const = 0;

    virtual void setBool(QStringView name, bool value, HXVNotifyMode mode) = 0;
    virtual void setInt(QStringView name, int value, HXVNotifyMode mode) = 0;
    virtual void setString(QStringView name, const QString& value, HXVNotifyMode mode) = 0;
    /// Drops the object's own value, so that a computed property is computed again.
    virtual void reset(QStringView name) = 0;
};

/// What the user sets for a storey, apart from its name.
struct HXVFloorValues
{
    double height = 0;
    double slabThickness = 0;
    double buildingArea = 0;
    QString remark;
};

class IHXVFloor
{
public:
    virtual ~IHXVFloor() = default;

    virtual qint64 id() const = 0;
    virtual QString name() const = 0;
    virtual double bottomElevation() const = 0;
    virtual double height() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual HXVFloorValues values() const = 0;
    virtual void setValues(const HXVFloorValues& values) = 0;
    /// More than 1 in a standard floor, which stands for that many equal storeys.
    virtual int standardCount() const = 0;
    virtual void setStandardCount(int count) = 0;
    virtual QList<IHXVElementDrawObj*> drawObjs(const QSet<int>& elementTypes) const = 0;
};

class IHXVShape
{
public:
    virtual ~IHXVShape() = default;

    virtual vtx::CBox3d box() const = 0;
    /// The outline in the plan; empty for a bare line.
    virtual QPolygonF outline() const = 0;
    /// The axis of a beam, a wall or a bar; null for other shapes.
    virtual QLineF line() const = 0;
};

/// A solid that stands on a point, as a column does.
class IHXVPointSolidShape : public IHXVShape
{
public:
    virtual vtx::CCoordinates3d placement() const = 0;
    /// Along the solid, in the placement's coordinates.
    virtual vtx::CVector3d direction() const = 0;
};

/// An element or a drawn object. It keeps its address until the project closes, even when it is deleted.
class IHXVEObject
{
public:
    enum ObjectType { ElementObject = 0, DrawObject = 1 };

    virtual ~IHXVEObject() = default;

    virtual qint64 id() const = 0;
    virtual ObjectType objectType() const = 0;
    virtual int elementType() const = 0;
    /// -1 when the object is on no floor.
    virtual qint64 floorId() const = 0;
    virtual IHXVProperties* properties() = 0;
    virtual HXVDBRecord record() const = 0;
    virtual bool isDeleted() const = 0;
    virtual bool isLocked() const = 0;
    virtual void setLocked(bool locked) = 0;
};

class IHXVElement : public IHXVEObject
{
public:
    virtual QString name() const = 0;
    virtual QList<IHXVElementDrawObj*> drawObjs() const = 0;
};

/// A beam or a wall may be drawn as a chain of objects, its "owners".
class IHXVElementDrawObj : public IHXVEObject
{
public:
    /// Never null.
    virtual IHXVElement* element() const = 0;
    virtual IHXVFloor* floor() const = 0;
    /// Never null; it is empty when the shape's record is missing.
    virtual const IHXVShape* shape() const = 0;

    virtual IHXVElementDrawObj* firstOwner() = 0;
    /// Null at the end of the chain.
    virtual IHXVElementDrawObj* nextOwner() = 0;
    virtual IHXVElementDrawObj* lastOwner() = 0;
};

bool isColumnElementType(const IHXVEObject* object);
bool isBeamElementType(const IHXVEObject* object);
/// False for an element that is on no floor.
bool isValidElement(const IHXVElement* element);
/// Whether the object is a part of another, and goes wherever that one does.
bool isChildDrawObj(const IHXVElementDrawObj* object);

/// Lists are in id order.
class IHXVDrawObjManager
{
public:
    virtual ~IHXVDrawObjManager() = default;

    /// Null when the object does not exist, or no longer does.
    virtual IHXVElementDrawObj* findById(qint64 id) const = 0;
    virtual QList<IHXVElementDrawObj*> query(qint64 floorId, int elementType) const = 0;
    virtual QList<IHXVElementDrawObj*> query(qint64 floorId, const QSet<int>& elementTypes) const = 0;
    virtual int count() const = 0;
    /// Deletes the object with its shapes and its dependents.
    virtual void remove(IHXVElementDrawObj* object) = 0;
};

class IHXVElementManager
{
public:
    virtual ~IHXVElementManager() = default;

    virtual IHXVElement* findById(qint64 id) const = 0;
    virtual QList<IHXVElement*> query(qint64 floorId, int elementType) const = 0;
};

/// The events of IHXVListener::onNotify().
namespace HXVModelEvent {
enum : int {
    AfterAdd = 1,
    BeforeDelete = 2,
    LockChanged = 3,
    ValueChanged = 4, ///< for properties, the payload is the IHXVProperty
    ShapeChanged = 5, ///< the payload is the name of the shape's field that changed, a const QString
};
}

inline bool isRealAfterEdoAdd(int event, const void*)
{
    return event == HXVModelEvent::AfterAdd;
}
inline bool isBeforeEdoDelete(int event, const void*)
{
    return event == HXVModelEvent::BeforeDelete;
}
inline bool isEdoLockStateChanged(int event, const void*)
{
    return event == HXVModelEvent::LockChanged;
}

/// What a listener hears about.
namespace HXVListenTo {
enum : int { Floors = 2, Elements = 4, DrawObjs = 8, Properties = 16, Everything = 255 };
}

/// `replaying` is true during undo and redo, which bring back derived data by themselves: a listener that
/// writes must then stay still.
class IHXVListener
{
public:
    virtual ~IHXVListener() = default;

    virtual void onNotify(int /*event*/, IHXVProperties*, void* /*payload*/, bool /*replaying*/) {}
    virtual void onNotify(int /*event*/, IHXVElementDrawObj*, void* /*payload*/, bool /*replaying*/) {}
    virtual void onNotify(int /*event*/, IHXVElement*, void* /*payload*/, bool /*replaying*/) {}
    virtual void onNotify(int /*event*/, IHXVFloor*, void* /*payload*/, bool /*replaying*/) {}
};

/// Also follows batches. A batch is the outermost open edit or undo entry, or else a single write.
class IHXVRelaDataListener : public IHXVListener
{
public:
    virtual void onBeginEdit() {}
    /// The place to bring derived data up to date: writes still belong to the batch and its undo entry.
    virtual void onEndEdit() {}
    /// After every listener's onEndEdit(): the place to show the result.
    virtual void onCalculate() {}
};

/// A listener may remove itself, or another, while it is notified.
class IHXVListenerManager
{
public:
    virtual ~IHXVListenerManager() = default;

    virtual void addListener(IHXVRelaDataListener* listener, int mask) = 0;
    virtual void removeListener(IHXVRelaDataListener* listener) = 0;
};

/// Knows which objects cannot stay when another is deleted.
class IHXVLinkage
{
public:
    virtual ~IHXVLinkage() = default;
    virtual QList<IHXVElementDrawObj*> dependents(const IHXVElementDrawObj* object) const = 0;
};

/// Which of the registered validity rules the checks apply.
class IHXVCheckOperator
{
public:
    void setRuleEnabled(const QString& rule, bool enabled) { m_rules.insert(rule, enabled); }
    bool isRuleEnabled(const QString& rule) const { return m_rules.value(rule); }

private:
    QHash<QString, bool> m_rules;
};

class IHXVModel
{
public:
    virtual ~IHXVModel() = default;

    virtual vtx::CDatabase* database() const = 0;
    virtual IHXVDrawObjManager* drawObjManager() = 0;
    virtual IHXVElementManager* elementManager() = 0;
    virtual IHXVListenerManager* listenerManager() = 0;
    virtual IHXVCheckOperator* checkOperator() = 0;
    virtual void addLinkage(std::unique_ptr<IHXVLinkage> linkage) = 0;

    /// From the bottom up.
    virtual QList<IHXVFloor*> floors() = 0;
    virtual IHXVFloor* findFloor(qint64 id) = 0;

    /// Edits nest.
    virtual void beginEdit() = 0;
    virtual void endEdit() = 0;
};
