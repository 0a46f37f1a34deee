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

/// The specification of a line bar, such as "C8@100/200".
struct RBQSBEBarInfoEO
{
    QString getAsString() const { return text; }
    /// 0 when the text names none.
    double getDiameter() const;

    QString text;
};

/// A hoop or a tie, which the section shows as a line.
struct RBQSBELineBarEO
{
    enum Role { OuterHoop, InnerHoop, Tie };

    const RBQSBEBarInfoEO* getSBEBarInfo() const { return &info; }

    Role role;
    double length; ///< without its hooks
    RBQSBEBarInfoEO info;
};

struct CVKSBESectionBarEO
{
    /// Anticlockwise, from the bottom-left corner.
    const std::vector<RBQSBEPointBarEO>& getPointBars() const { return pointBars; }
    /// Null when there is none of that id.
    const RBQSBEPointBarEO* getPointBarByID(int id) const;
    /// The outer hoop comes first.
    const std::vector<RBQSBELineBarEO>& getLineBars() const { return lineBars; }

    std::vector<RBQSBEPointBarEO> pointBars;
    std::vector<RBQSBELineBarEO> lineBars;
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
