#pragma once

// What the exports write: the stored bars of members, as a bar table, as diagrams or as a cutting table.
// See Docs/exports.md.

#include "Host/ui/bars/BarElevation.h"
#include "host/TDRBusinessOperExports.h"

namespace host {

/// A member as it is exported.
struct ExportedMember
{
    QString floor;
    QString name;
    /// Tells apart members of one name; empty when the member has none yet.
    QString number;
    std::vector<ITDRMainBar> bars;
    /// The supports of a beam, or the bottom and the top of the storey of a column or a wall.
    std::vector<BarElevation::Level> levels;
    /// All but columns and walls lie, and their diagrams run from left to right.
    bool lies = false;
};

/// Those drawn objects that still exist, in the given order.
std::vector<ExportedMember> exportedMembers(IHXVService* service, ITDRProject& project,
                                            const std::vector<qint64>& ids);

/// UTF-8 text, a line to each bar.
QByteArray barTableCsv(const std::vector<ExportedMember>& members);
/// One diagram under the other.
QByteArray diagramsSvg(const std::vector<ExportedMember>& members);
/// A table of lines and texts, a row to each bar, with the total weight.
QByteArray cuttingTableDxf(const std::vector<ExportedMember>& members);

/// Asks the user for a file, and writes the members' bars there in the format. Tells the user how that went;
/// false when nothing was written.
bool exportMembers(QWidget* parent, IHXVService* service, ITDRProject* project,
                   TDRExportDlgBase::Format format, const std::vector<qint64>& ids);

} // namespace host
