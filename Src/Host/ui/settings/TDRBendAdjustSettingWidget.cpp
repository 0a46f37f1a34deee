#include "host/TDRBusinessOperWidgets.h"

#include <QCloseEvent>

namespace {

/// For as long as the library is loaded.
QByteArray s_geometry;

} // namespace

TDRBendAdjustSettingWidget::TDRBendAdjustSettingWidget(IHXVService* service, QWidget* parent)
    : TDRSettingsWindow(service, parent, Table::Bends)
{
    resize(760, 320);
}

void TDRBendAdjustSettingWidget::restoreGeometryState()
{
    if (!s_geometry.isEmpty())
        restoreGeometry(s_geometry);
}

void TDRBendAdjustSettingWidget::closeEvent(QCloseEvent* event)
{
    TDRSettingsWindow::closeEvent(event);
    if (event->isAccepted())
        s_geometry = saveGeometry();
}
