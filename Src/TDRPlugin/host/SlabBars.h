#pragma once

// The bars that lie in slabs, and the ranges of slabs that their bottom bars tie together.

#include "host/TDRModel.h"

#include <QMultiMap>

/// The values of a slab bar's "Position".
namespace SlabBarPosition {
enum : int { Bottom = 0, Middle = 1, Top = 2, Temperature = 3 };
}

/// Each function appends to its vector, and passes over objects that no longer exist.
class RBQReinfInfoOperator
{
public:
    explicit RBQReinfInfoOperator(IHXVService* service)
        : m_objects(service->model()->drawObjManager())
    {
    }

    void getRelatedReinfEdos(IHXVElementDrawObj* slab, std::vector<IHXVElementDrawObj*>& bars) const;
    void getRelatedSlabEdos(IHXVElementDrawObj* bar, std::vector<IHXVElementDrawObj*>& slabs) const;

private:
    IHXVDrawObjManager* m_objects;
};

/// Slabs that get one number. The setters write to every one of them.
class PlaceBarRangeSlab
{
public:
    PlaceBarRangeSlab(IHXVService* service, const QList<IHXVElementDrawObj*>& slabs);

    void merge(const PlaceBarRangeSlab* other);
    vtx::CBox3d box() const;
    /// Whether the calculated bottom bars are the same. A range without any is like no other.
    bool isSameEntities(const PlaceBarRangeSlab* other) const;

    /// Without prefix and suffix; empty until it has been set.
    QString getSlabNumber() const { return m_number; }
    /// By integer value, in which any other text counts as 0.
    int compareSlabNumber(const PlaceBarRangeSlab* other) const;
    void setSlabBottomBarNumber(const QString& number);
    void setSlabNumberPrevStr(const QString& prefix);
    void setSlabNumberNextStr(const QString& suffix);
    /// Has the whole number computed from its parts again.
    void setSlabBottomBarNumberIsNull();

    // The different sets of such bars in the slabs of range 7 become "7-1", "7-2" and so on, counted from the
    // top down or from the bottom up. A slab that has none gets no number.
    void setTemperatureBarNumber(const QString& prefix, const QString& suffix, bool topDown);
    void setDistributedBarNumber(const QString& prefix, const QString& suffix, bool topDown);

private:
    /// Calculated bars in a form that is equal when they are.
    using Result = QStringList;

    struct Slab
    {
        IHXVElementDrawObj* object;
        vtx::CBox3d box;
        /// Those that name the slab in their "ReinforcementBarOwnerSlab".
        QList<IHXVElementDrawObj*> ownedBars = {};
        Result temperatureBars = {};
        Result distributionBars = {};
    };

    void writeToSlabs(QStringView property, const QString& text) const;
    void writeOwnerToBars() const;
    /// One for each slab.
    QStringList subNumbers(Result Slab::*bars, bool topDown) const;

    QVector<Slab> m_slabs;
    Result m_bottomBars;
    QString m_number;
};

class PlaceRangeSlabBuilder
{
public:
    using SlabsOfBars = QMultiMap<IHXVElementDrawObj*, QList<IHXVElementDrawObj*>>;

    explicit PlaceRangeSlabBuilder(IHXVService* service)
        : m_service(service)
    {
    }

    /// Slabs that share a bar, directly or through others, form one range. In the order of the slabs' ids.
    std::vector<PlaceBarRangeSlab> build(const SlabsOfBars& slabsOfBars) const;

private:
    IHXVService* m_service;
};
