/*
 * Unpacks a project into a new, uniquely named folder under the user data path, has the callback
 * fill a second database there, then puts that one in the place of the old and packs everything
 * back to the same path.
 */
#include "Rewrite.h"

#include "Host/store/Connection.h"
#include "Host/store/ProjectFile.h"
#include "host/HXVCore.h"

#include <QUuid>

namespace sample {

HXVResult rewrite(const QString& path, const std::function<void(IHXVProjectFile&, vtx::CDatabase&)>& fill)
{
    host::ProjectFile file(HXVAppInfo::gAppInfo()->userDataPath() + QUuid::createUuid().toString(), true);
    const bool unpacked = file.unpack(path, true) && file.projectDatabase();
    auto database = unpacked ? host::Connection::open(file.workFolder() + "Rewritten.ZVS",
                                                      host::Connection::CreateIfMissing)
                             : nullptr;
    if (!database)
        return HXVResult::failure(QStringLiteral("无法读取 %1").arg(path));

    // The callback also gets the unpacked project, so it can read the old contents while it fills
    // the new database.
    fill(file, *database);
    return file.replaceProjectDatabase(std::move(database)) ? file.repack(path)
                                                            : HXVResult::failure("无法写入工作目录");
}

} // namespace sample
