#pragma once

// How drawn objects get onto the screen: each element type has a builder, which is a list of display units.

#include "host/Geometry.h"

#include <QHash>
#include <QTransform>

#include <map>
#include <memory>

class IHXVElementDrawObj;
class IHXVProject;
class IHXVService;
class QPainter;

namespace HXVDisplayMode {
enum : int { Wireframe = 0, Filled = 1 };
}

/// The bits of a display unit's mask. The others belong to views that only a full host has.
namespace HXVDisplayUnitOption {
enum : quint32 { Plan = 0x1 };
}

/// The painter works in pixels.
struct HXVDisplayContext
{
    QPainter& painter;
    IHXVService* service;
    QTransform toScreen;
    int displayMode = HXVDisplayMode::Filled;
    bool inFocus = false; ///< the object is of the kind that the user is working on
    bool selected = false;

    double pixelsPerMillimetre() const { return toScreen.m11(); }
};

/// Draws one aspect of an object. The base draws nothing.
class HXVDisplayUnit
{
public:
    explicit HXVDisplayUnit(quint32 mask)
        : m_mask(mask)
    {
    }
    virtual ~HXVDisplayUnit() = default;

    quint32 mask() const { return m_mask; }
    virtual void draw(const HXVDisplayContext&, IHXVElementDrawObj*) const {}

private:
    quint32 m_mask;
};

/// Draws the object's outline, or its lines.
class HXVGeometryDisplayUnit : public HXVDisplayUnit
{
public:
    using HXVDisplayUnit::HXVDisplayUnit;
    void draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const override;
};

/// Offers points to drawing tools, of which the workbench has none.
class HXVSnapDisplayUnit : public HXVDisplayUnit
{
public:
    HXVSnapDisplayUnit()
        : HXVDisplayUnit(0)
    {
    }
};

using HXVDisplayUnits = std::vector<std::unique_ptr<HXVDisplayUnit>>;

struct HXVDisplayBuilderInit
{
    int layer = 0;
    std::unique_ptr<HXVDisplayUnit> nameUnit;
    std::unique_ptr<HXVDisplayUnit> snapUnit;
    int priority = 1;
};

class HXVDisplayBuilderEx
{
public:
    HXVDisplayBuilderEx(IHXVProject*, HXVDisplayBuilderInit init, HXVDisplayUnits units)
        : m_init(std::move(init))
        , m_units(std::move(units))
    {
    }

    const HXVDisplayUnits& units() const { return m_units; }
    const HXVDisplayUnit* nameUnit() const { return m_init.nameUnit.get(); }

private:
    HXVDisplayBuilderInit m_init;
    HXVDisplayUnits m_units;
};

class HXVDisplayManager
{
public:
    /// Replaces the type's earlier builder.
    void registerBuilder(int elementType, std::unique_ptr<HXVDisplayBuilderEx> builder)
    {
        m_builders[elementType] = std::move(builder);
    }
    /// Null for a type that is not drawn.
    const HXVDisplayBuilderEx* builder(int elementType) const
    {
        const auto found = m_builders.find(elementType);
        return found == m_builders.end() ? nullptr : found->second.get();
    }

private:
    std::map<int, std::unique_ptr<HXVDisplayBuilderEx>> m_builders;
};

/// The things besides drawn objects that the user can hit in a view.
struct HXVDrawObjHitConfig
{
    struct Type
    {
        int tolerance; ///< in pixels
        int priority;
        bool selectable;
    };

    static QHash<QString, Type>& types();
    static void registerDrawObjType(int tolerance, int priority, const QString& name, bool selectable)
    {
        types().insert(name, {tolerance, priority, selectable});
    }
};

/// The points that drawing tools snap to.
struct HXVKeyPointManager
{
    void clear() { points.clear(); }
    QPolygonF points;
};

// The plan is drawn with QPainter, so the settings of the 3-D engine are kept and have no effect.
namespace vtx {

inline void InitRenderEngine() {}

struct CResourceContext
{
    static CResourceContext* GetInstance();
    int gpuMemoryBudget = 0;
};

struct CHardwareBufferManager
{
    static CHardwareBufferManager* GetInstance();
    bool useHardwareBuffers = false;
};

} // namespace vtx
