#pragma once

// The listeners that keep the straight bars, beam heights and foundation thicknesses of columns current.

#include "host/TDRListeners.h"

#include <QRectF>

/// Notes columns during a batch, and brings each up to date once, when the batch ends.
class TDRColumnListener : public TDRModelListener
{
public:
    using TDRModelListener::TDRModelListener;
    void onEndEdit() override;

protected:
    void note(IHXVElementDrawObj* column) { m_columnIds.push_back(column->id()); }
    virtual void update(IHXVElementDrawObj* column) = 0;

private:
    std::vector<qint64> m_columnIds;
};

/// A new column gets its straight bars, and a deleted one loses them.
class TDRColumnBuildStraightBarListener : public TDRColumnListener
{
public:
    using TDRColumnListener::onNotify;
    using TDRColumnListener::TDRColumnListener;
    void onNotify(int event, IHXVElementDrawObj* object, void* payload, bool replaying) override;

private:
    void update(IHXVElementDrawObj* column) override;
};

/// A column that is moved loses its marks; one that is only made taller or shorter keeps them.
class TDRColumnClearStraightBarMarkListener : public TDRColumnListener
{
public:
    using TDRColumnListener::onNotify;
    using TDRColumnListener::TDRColumnListener;
    void onNotify(int event, IHXVElementDrawObj* object, void* payload, bool replaying) override;

private:
    void update(IHXVElementDrawObj* column) override;
};

/// The straight bars and their piles follow the section.
class TDRColumnRebuildStraightBarPileStateListener : public TDRColumnListener
{
public:
    using TDRColumnListener::onNotify;
    using TDRColumnListener::TDRColumnListener;
    void onNotify(int event, IHXVProperties* properties, void* payload, bool replaying) override;

private:
    void update(IHXVElementDrawObj* column) override;
};

/// Updates a column when it, or a beam or raft at its place, comes, goes or changes its shape.
class TDRColumnSurroundingsListener : public TDRColumnListener
{
public:
    using TDRColumnListener::onNotify;
    using TDRColumnListener::TDRColumnListener;
    void onNotify(int event, IHXVElementDrawObj* object, void* payload, bool replaying) override;
    void onEndEdit() override;

private:
    QHash<qint64, QVector<QRectF>> m_areasByFloor;
    QSet<qint64> m_wholeFloors;
};

class TDRColumnUpdateBeamHeightListener : public TDRColumnSurroundingsListener
{
public:
    using TDRColumnSurroundingsListener::TDRColumnSurroundingsListener;

private:
    void update(IHXVElementDrawObj* column) override;
};

class TDRColumnUpdateFoundationThicknessListener : public TDRColumnSurroundingsListener
{
public:
    using TDRColumnSurroundingsListener::TDRColumnSurroundingsListener;

private:
    void update(IHXVElementDrawObj* column) override;
};
