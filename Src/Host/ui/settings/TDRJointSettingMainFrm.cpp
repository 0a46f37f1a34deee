#include "host/TDRBusinessOperWidgets.h"

TDRJointSettingMainFrm::TDRJointSettingMainFrm(IHXVService* service, QWidget* parent)
    : TDRSettingsWindow(service, parent, Table::Joints)
{
}
