#pragma once

// Recalculating stored bars, and summing them up for the reports.

#include "host/TDRModel.h"

/// What the bar containers of a project share.
class ITDRBarStore
{
public:
    void noteFailure(const IHXVElementDrawObj* object) { m_failed.insert(object); }
    /// Ends a round of recalculations. Gives the number of objects that had to keep their old bars.
    int complete() { return std::exchange(m_failed, {}).size(); }

private:
    QSet<const IHXVElementDrawObj*> m_failed;
};

/// One line of a bar container.
class ITDRBar
{
public:
    ITDRBar(ITDRBars* owner, ITDRMainBar::Kind kind)
        : m_owner(owner)
        , m_kind(kind)
    {
    }

    void setOutdated(bool outdated) { m_outdated = outdated; }
    /// Brings an outdated bar into line with the model and the settings, unless its object is locked.
    void recalculate();

private:
    ITDRBars* m_owner;
    ITDRMainBar::Kind m_kind;
    bool m_outdated = false;
};

/// The bars that one drawn object had when the container was made.
class ITDRBars
{
public:
    ITDRBars(ITDRProject& project, ITDRBarStore& store, IHXVElementDrawObj* object);
    Q_DISABLE_COPY_MOVE(ITDRBars)

    int count() const { return int(m_bars.size()); }
    ITDRBar* item(int index) { return &m_bars.at(index); }
    ITDRBarStore* store() const { return &m_store; }

private:
    friend class ITDRBar;
    using Calculator = HXVResult (*)(ITDRProject&, IHXVElementDrawObj*);

    void recalculate(ITDRMainBar::Kind kind);

    ITDRProject& m_project;
    ITDRBarStore& m_store;
    IHXVElementDrawObj* m_object;
    std::vector<ITDRBar> m_bars;
    QVector<Calculator> m_done; ///< each of them works out many bars at once
};

/// Sums the bars of elements by grade and diameter, into the table "ReportData".
class TDRCollectDataUpdateExecutor
{
public:
    TDRCollectDataUpdateExecutor(IHXVService* service, ITDRProject* project, std::vector<qint64> elementIds)
        : m_service(service)
        , m_project(project)
        , m_elementIds(std::move(elementIds))
    {
    }

    void update() const;

private:
    IHXVService* m_service;
    ITDRProject* m_project;
    std::vector<qint64> m_elementIds;
};
