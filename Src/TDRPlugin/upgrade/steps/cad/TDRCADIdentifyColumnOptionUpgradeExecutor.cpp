/*
 * Lets the base class remove the obsolete option, then adds "GZ" to the frame column codes in both
 * option tables.
 */
#include "TDRCADIdentifyColumnOptionUpgradeExecutor.h"

#include "host/CVKModelExtension.h"
#include "upgrade/Tables.h"

using namespace Tables;

bool TDRCADIdentifyColumnOptionUpgradeExecutor::execUpgrade()
{
    // A missing option table is no failure here: the step reports success and adds no "GZ".
    if (!TDRCADIdentifyOptionUpgradeExecutor::execUpgrade())
        return true;

    for (const QStringView table : {pfnCADIdentifyOptionTableName, pfnCADIdentifyOptionTableName_16G}) {
        for (const HXVDBRecord option : recordsOf(m_pTargetDB, table)) {
            QStringList codes = option.getString(pfnCADIdentifyOptionValue).split(",", Qt::SkipEmptyParts);
            // "KZ" becomes "KZ,GZ". The test for "GZ" keeps a repeated run from adding it twice.
            if (option.getString(pfnCADIdentifyOptionName).contains("框架柱代号:") && !codes.contains("GZ"))
                option.setString(pfnCADIdentifyOptionValue, (codes << "GZ").join(","));
        }
    }
    return true;
}
