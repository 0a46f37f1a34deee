#pragma once

#include "host/TDRModel.h"

namespace host {

/// In kilograms, for bars of that diameter and total length in millimetres.
constexpr double steelWeight(double diameter, double length)
{
    return 0.00617e-3 * diameter * diameter * length;
}

/// The calculated bars, in the table "MainBar".
class BarStore final : public ITDRBarCommandModel
{
public:
    explicit BarStore(vtx::CDatabase& database)
        : m_table(*database.GetTable(u"MainBar"))
    {
    }

    std::vector<ITDRMainBar> bars(qint64 objectId) const override;
    void setBars(qint64 objectId, ITDRMainBar::Kind kind, const std::vector<ITDRMainBar>& bars) override;
    void removeBars(qint64 objectId) override;
    TDRBarSelection* selection() override { return &m_selection; }

private:
    vtx::CDBTable& m_table;
    TDRBarSelection m_selection;
};

} // namespace host
