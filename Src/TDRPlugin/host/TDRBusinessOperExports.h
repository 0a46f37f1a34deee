#pragma once

// The export windows of the business operations. One window serves every export: it chooses members of the
// model and a file, and writes the members' stored bars there.

#include "host/HXVControls.h"
#include "host/TDRModel.h"

class IWNZUIService;

/// The host's interactive command that exports the diagrams of members. Its mode is their element type.
constexpr char kExportArrangeDiagramCommand[] = "TDRCMD_EDIT_EXPORTARRANGEDIAGRAM";

/// Chooses members and a file, and writes the members' stored bars: as a bar table, as diagrams, or as a
/// cutting table for CAD.
class TDRExportDlgBase : public HXVDialog
{
    Q_OBJECT

public:
    enum Format { BarTable, Diagrams, CuttingTable };

    ~TDRExportDlgBase() override;

    /// Gives the window the geometry that its class had when it was last closed.
    void restoreGeometryState();
    /// The drawn objects that are checked, in the order of the list.
    std::vector<qint64> getSelectedEntIds() const;

protected:
    enum Finish {
        Writes, ///< its button asks for the file and writes it
        Accepts ///< its button only accepts the choice, for the caller to export
    };

    /// The window offers the element types, the first of them at first. One type leaves nothing to choose.
    TDRExportDlgBase(IHXVService* service, QWidget* parent, const QString& title, Format format,
                     const std::vector<int>& elementTypes, Finish finish = Writes);

    void closeEvent(QCloseEvent* event) override;

private:
    struct Private;
    const std::unique_ptr<Private> d;
};

/// The bar table of members of any kind that has bars.
class TDRExportToTDR3TypeSelectDlg : public TDRExportDlgBase
{
    Q_OBJECT

public:
    TDRExportToTDR3TypeSelectDlg(IHXVService* service, IWNZUIService* uiService, QWidget* parent);
};

/// The bar table of beams, or of foundation beams in their context.
class TDRExportToTDR3BeamSelectDlg : public TDRExportDlgBase
{
    Q_OBJECT

public:
    TDRExportToTDR3BeamSelectDlg(IHXVService* service, IWNZUIService* uiService, QWidget* parent);
};

/// The cutting table of members of any kind that has bars.
class TDRExportCuttingTableTypeSelectDlg : public TDRExportDlgBase
{
    Q_OBJECT

public:
    TDRExportCuttingTableTypeSelectDlg(IHXVService* service, IWNZUIService* uiService, QWidget* parent);
};

/// The diagrams of members, those of that element type first.
class TDRExportArrangeDiagramTypeSelectDlg : public TDRExportDlgBase
{
    Q_OBJECT

public:
    TDRExportArrangeDiagramTypeSelectDlg(IHXVService* service, IWNZUIService* uiService, QWidget* parent,
                                         int elementType);
};

/// Chooses the members whose bar data a TDRDataExportManger is to write.
class TDRBarsExportToTDR3Dlg : public TDRExportDlgBase
{
    Q_OBJECT

public:
    TDRBarsExportToTDR3Dlg(IHXVService* service, QWidget* parent);
};

/// Writes the stored bars of drawn objects into a bar table, in a file that it asks the user for.
class TDRDataExportManger
{
public:
    /// Without a project there are no bars to write.
    TDRDataExportManger(IHXVService* service, ITDRProject* project);

    /// False when the user cancels or nothing is written; the user has been told why.
    bool exportData(const std::vector<qint64>& ids);

private:
    IHXVService* m_service;
    ITDRProject* m_project;
};
