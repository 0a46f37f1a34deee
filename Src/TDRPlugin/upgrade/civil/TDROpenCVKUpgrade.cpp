#include "TDROpenCVKUpgrade.h"

QString TDROpenCVKUpgrade::lastProjectFileVersion(vtx::CDatabase* database)
{
    const vtx::CDBTable* versions = database ? database->GetTable(u"VersionInfo") : nullptr;
    return versions && versions->RecordCount() > 0
               ? versions->GetAllRecords().back().getString(u"ProductVersion")
               : QString();
}
