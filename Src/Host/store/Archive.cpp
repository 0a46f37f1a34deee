#include "Archive.h"

#include "Files.h"

#include <QDir>
#include <QStorageInfo>

#include <sys/stat.h>
#include <zip.h>

#include <memory>

namespace host {
namespace {

// Seven times as fast as the default level, for files a little larger.
constexpr int kDeflateLevel = 1;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

HXVResult failure(const QString& what, const QString& why)
{
    return HXVResult::failure(QStringLiteral("%1: %2").arg(what, why));
}

bool staysInside(const QString& name)
{
    const bool hasDrive = name.size() > 1 && name[1] == ':';
    return !name.isEmpty() && !name.startsWith('/') && !hasDrive && !name.split('/').contains("..");
}

bool isLink(zip_t* zip, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

HXVResult unpackEntry(zip_t* zip, const zip_stat_t& entry, const QString& path)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(zip, entry.index, 0),
                                                                    zip_fclose);
    if (!source)
        return failure(entry.name, zip_strerror(zip));
    QFile target(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !target.open(QIODevice::NewOnly | QIODevice::Unbuffered))
        return failure(entry.name, target.errorString());

    QByteArray buffer(1 << 18, Qt::Uninitialized);
    zip_uint64_t total = 0;
    while (const zip_int64_t count = zip_fread(source.get(), buffer.data(), buffer.size())) {
        if (count < 0)
            return failure(entry.name, zip_file_strerror(source.get()));
        if ((total += count) > entry.size)
            break;
        if (target.write(buffer.constData(), count) != count)
            return failure(entry.name, target.errorString());
    }
    return total == entry.size ? HXVResult::success() : failure(entry.name, "大小与记录不符");
}

} // namespace

HXVResult unpackArchive(const QString& archive, const QString& folder, QStringList& names)
{
    const Zip zip(fileExists(archive) ? zip_open(QFile::encodeName(archive), ZIP_RDONLY, nullptr) : nullptr,
                  zip_discard);
    if (!zip)
        return failure(archive, "不是有效的压缩包");

    zip_uint64_t room = std::max<qint64>(QStorageInfo(folder).bytesAvailable(), 0);
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), i, 0, &entry) != 0)
            return failure(archive, zip_strerror(zip.get()));

        const QString name = QString::fromUtf8(entry.name).replace('\\', '/');
        if (!staysInside(name) || isLink(zip.get(), i))
            return failure(name, "指向压缩包之外");
        if (name.endsWith('/'))
            continue;
        if (entry.size > room)
            return failure(name, "磁盘空间不足");
        room -= entry.size;

        if (HXVResult result = unpackEntry(zip.get(), entry, folder + '/' + name); !result)
            return result;
        names << QDir::cleanPath(name);
    }
    return HXVResult::success();
}

bool archiveHasEntry(const QString& archive, const QString& name)
{
    const Zip zip(fileExists(archive) ? zip_open(QFile::encodeName(archive), ZIP_RDONLY, nullptr) : nullptr,
                  zip_discard);
    for (zip_int64_t i = 0; zip && i < zip_get_num_entries(zip.get(), 0); ++i) {
        if (const char* entry = zip_get_name(zip.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
            entry && QString::fromUtf8(entry).replace('\\', '/') == name)
            return true;
    }
    return false;
}

HXVResult packArchive(const QString& archive, const QString& folder, const QStringList& names)
{
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Zip zip(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!zip)
        return failure(archive, "内存不足");
    zip_source_keep(memory.get()); // the archive has taken over the first reference

    for (const QString& name : names) {
        zip_source_t* file = zip_source_file(zip.get(), QFile::encodeName(folder + '/' + name), 0, 0);
        const zip_int64_t index = file ? zip_file_add(zip.get(), name.toUtf8(), file, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(file);
            return failure(name, zip_strerror(zip.get()));
        }
        zip_set_file_compression(zip.get(), index, ZIP_CM_DEFLATE, kDeflateLevel);
    }
    if (zip_close(zip.get()) != 0)
        return failure(archive, zip_strerror(zip.get()));
    std::ignore = zip.release(); // closing has freed it

    zip_stat_t packed;
    if (zip_source_stat(memory.get(), &packed) != 0 || packed.size > INT_MAX / 2
        || zip_source_open(memory.get()) != 0)
        return failure(archive, "内存不足");
    QByteArray bytes(int(packed.size), Qt::Uninitialized);
    const bool complete = zip_source_read(memory.get(), bytes.data(), packed.size) == bytes.size();
    zip_source_close(memory.get());
    return complete ? writeFileSafely(archive, bytes) : failure(archive, "内存不足");
}

} // namespace host
