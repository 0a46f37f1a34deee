#include "host/TDRBusinessOperWidgets.h"

TDRModulusSettingWidget::TDRModulusSettingWidget(IHXVService* service, QWidget* parent)
    : TDRSettingsWindow(service, parent, Table::Modulus)
{
}
