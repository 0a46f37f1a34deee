#pragma once

// The bars in the cross-section of a column element.

#include "host/ZNModel.h"

/// A longitudinal bar, which the section shows as a point.
struct RBQSBEPointBarEO
{
    /// Stays the same for as long as the section has a bar in this role.
    int getSBEID() const { return id; }

    int id;
    QPointF offset; ///< from the centre of the section
    int level;      ///< the grade of the steel
    double diameter;
    bool isCorner;
};

struct CVKSBESectionBarEO
{
    /// Anticlockwise, from the bottom-left corner.
    const std::vector<RBQSBEPointBarEO>& getPointBars() const { return pointBars; }
    /// Null when there is none of that id.
    const RBQSBEPointBarEO* getPointBarByID(int id) const;

    std::vector<RBQSBEPointBarEO> pointBars;
};

class CVKSBEAppService
{
public:
    void syncSectionBarData(IHXVEObject* element);
    /// Null when the element has no readable corner bars, or no room for them.
    std::unique_ptr<CVKSBESectionBarEO> getSectionBarEO() const;

private:
    CVKSBESectionBarEO m_section;
};
