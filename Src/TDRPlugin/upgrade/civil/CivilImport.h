#pragma once

#include "host/HXVProject.h"
#include "host/NVAErrorCode.h"

#include <map>

/// Checks a civil project, converts it, and writes it as a project of this product.
namespace CivilImport {

/// From the lowest to the highest accepted version.
using VersionGate = std::map<QString, QString>;

/// Asks for a civil project and imports it. Gives the file written beside it; empty when there is none.
QString importFromDialog();

/// Closes the open projects, and does not open the target. The source is never changed, and the target only
/// on success. The message is set when the source is refused. "SilentForAll" silences it as `silent` does.
EnNVAMsgErrorCode openCVKProjectFile(const QString& source, const QString& target, bool silent,
                                     QString& errorMessage);

bool isCanOpenRBQ(const VersionGate& gate, const QString& version);
bool isFileNameLenExceedMaxPath(const QString& path);
/// Removes the civil product's quantities, quotas and bars from the package.
void removeInvalidFiles(IHXVProjectFile* file);

} // namespace CivilImport
