#pragma once

// The display units of columns and their straight bars.

#include "host/ViewCore.h"

#include <functional>

/// Draws the name of the element.
class CVKEdoNameDisplayUnit : public HXVDisplayUnit
{
public:
    using HXVDisplayUnit::HXVDisplayUnit;
    void draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const override;
};

/// Draws the element number, "CodeNumber".
class TDREdoNumberDisplayUnit : public HXVDisplayUnit
{
public:
    using HXVDisplayUnit::HXVDisplayUnit;
    void draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const override;
};

/// Draws the section, tinted with its "FillColor" and crossed when the column leans.
class TDRColumnDisplayUnit : public HXVGeometryDisplayUnit
{
public:
    using Filter = std::function<bool(IHXVElementDrawObj*)>;

    TDRColumnDisplayUnit(Filter isInclined, quint32 mask)
        : HXVGeometryDisplayUnit(mask)
        , m_isInclined(std::move(isInclined))
    {
    }
    void draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const override;

private:
    Filter m_isInclined;
};

/// Draws a high pile as a full dot, and a low one as a hollow dot.
struct TDRColumnStraightBarDisplayUnit : HXVDisplayUnit
{
    using HXVDisplayUnit::HXVDisplayUnit;
    void draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const override;
};

/// Rings the bars that are connected upwards.
struct TDRColumnStraightBarConnectDisplayUnit : HXVDisplayUnit
{
    using HXVDisplayUnit::HXVDisplayUnit;
    void draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const override;
};

/// Draws the bends of the bars that end at the top.
struct TDRColumnStraightBarTopBendDisplayUnit : HXVDisplayUnit
{
    using HXVDisplayUnit::HXVDisplayUnit;
    void draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const override;
};

/// Boxes the bars that stand on dowels.
struct TDRColumnStraightBarDowelDisplayUnit : HXVDisplayUnit
{
    using HXVDisplayUnit::HXVDisplayUnit;
    void draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const override;
};

/// Writes the diameters of the bars.
struct TDRColumnStraightBarDiamDisplayUnit : HXVDisplayUnit
{
    using HXVDisplayUnit::HXVDisplayUnit;
    void draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const override;
};

/// Puts a padlock beside a locked column.
struct TDRColumnLockMrakDisplayUnit : HXVDisplayUnit
{
    using HXVDisplayUnit::HXVDisplayUnit;
    void draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const override;
};

/// Puts a tick beside a fully marked column.
struct TDRColumnFullMrakDisplayUnit : HXVDisplayUnit
{
    using HXVDisplayUnit::HXVDisplayUnit;
    void draw(const HXVDisplayContext& context, IHXVElementDrawObj* object) const override;
};

// clang-format off

// These draw just what their bases do.
struct CVKColumnNameDisplayUnit : CVKEdoNameDisplayUnit { using CVKEdoNameDisplayUnit::CVKEdoNameDisplayUnit; };
struct CVKGeoDisplayUnitForBarLine3D : HXVGeometryDisplayUnit { using HXVGeometryDisplayUnit::HXVGeometryDisplayUnit; };
struct TDRColumnNumberDisplayUnit : TDREdoNumberDisplayUnit { using TDREdoNumberDisplayUnit::TDREdoNumberDisplayUnit; };

// These have nothing to draw in the workbench.
struct TDRColumnStraightBarUpDiamDisplayUnit : HXVDisplayUnit { using HXVDisplayUnit::HXVDisplayUnit; };
struct TDRColumnStraightBarDownDiamDisplayUnit : HXVDisplayUnit { using HXVDisplayUnit::HXVDisplayUnit; };
struct TDRColumnStraightBarDowelAnchorDisplayUnit : HXVDisplayUnit { using HXVDisplayUnit::HXVDisplayUnit; };
struct TDRColumnStraightBarPileStateChangedDisplayUnit : HXVDisplayUnit { using HXVDisplayUnit::HXVDisplayUnit; };
struct TDRColumnStraightBarPostionNoDisplayUnit : HXVDisplayUnit { using HXVDisplayUnit::HXVDisplayUnit; };
struct TDRColumnStraightBarBreakLengthDisplayUnit : HXVDisplayUnit { TDRColumnStraightBarBreakLengthDisplayUnit(int /*end*/, quint32 mask) : HXVDisplayUnit(mask) {} };
struct TDRColumnStraightBarDetailLengthDisplayUnit : HXVDisplayUnit { TDRColumnStraightBarDetailLengthDisplayUnit(int /*end*/, int /*segment*/, quint32 mask) : HXVDisplayUnit(mask) {} };
struct TDRColumnBottomLeftPileStateMrakDisplayUnit : HXVDisplayUnit { using HXVDisplayUnit::HXVDisplayUnit; };
struct TDRColumnPileStateCopyMrakDisplayUnit : HXVDisplayUnit { using HXVDisplayUnit::HXVDisplayUnit; };
struct TDRColumnStraightClassificationMrakDisplayUnit : HXVDisplayUnit { using HXVDisplayUnit::HXVDisplayUnit; };
struct TDRColumnHoopClassificationMrakDisplayUnit : HXVDisplayUnit { using HXVDisplayUnit::HXVDisplayUnit; };

// clang-format on
