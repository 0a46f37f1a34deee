#pragma once

#include "Host/model/StoreyHeights.h"
#include "host/HXVControls.h"

class IHXVService;
class QTableWidget;

namespace host {

/// The floors of the project, with their names and storey heights, as one undo step. The members at the top
/// of a storey keep to it when its height changes.
class FloorSettingsDialog final : public HXVDialog
{
    Q_OBJECT

public:
    FloorSettingsDialog(IHXVService* service, QWidget* parent);

    void accept() override;

private:
    StoreyHeights typedHeights() const;
    void showBases();

    IHXVService* m_service;
    QTableWidget* m_table;
};

/// Shows the floor settings. Run for a message of the BIM host, it answers through the callback of the
/// system option "CVK_FloorSettingAc": 0 when they were accepted, 1 when not. In silent mode, where they
/// cannot be shown, it answers 2 at once, with the refusal's text.
void showFloorSettings(IHXVService* service);

} // namespace host
