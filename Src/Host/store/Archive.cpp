#include "Archive.h"

#include "Files.h"

#include <QDir>
#include <QSet>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <zip.h>

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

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

// Packages unpack to 4.3 to 27 times their size, from 30 floors of 20 x 20 columns to a single column, in
// every layout that the sample tool writes, civil and older ones included; no entry of theirs to more than 35
// times. A package that claims ten times that is a bomb, whatever its entries say: deflate packs zeros a
// thousandfold.
constexpr quint64 kMostUnpackedPerPacked = 256;
// Small files of any kind may pack better than any project; they cannot harm the disk.
constexpr quint64 kAnyPackageMayHold = quint64(16) << 20;
// What an open leaves free on the disk at the least, for every other program on the machine.
constexpr quint64 kFreeSpaceReserve = quint64(128) << 20;
// The files and folders that an open leaves free to be made, for the same reason.
constexpr quint64 kFreeInodeReserve = 4096;

// A package holds its databases and a few files beside them: at most 20 entries, the civil ones included,
// names of at most 45 bytes, and one folder. Every entry costs a file and every folder one more; these bounds
// leave a hundred times, five times and eight times that room.
constexpr zip_int64_t kMostEntries = 2000;
constexpr int kLongestName = 255;
constexpr int kDeepestName = 16;

/// Where an entry and its data lie in the file.
struct Extent
{
    quint64 start;
    quint64 end;
};

quint64 little(const QByteArray& bytes, int at, int size)
{
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

QByteArray readAt(QFile& file, quint64 offset, quint64 size)
{
    return offset <= quint64(file.size()) && size <= quint64(file.size()) - offset
                   && file.seek(qint64(offset))
               ? file.read(qint64(size))
               : QByteArray();
}

/// The central directory of the file: where it starts, how large it is and how many entries it lists.
std::optional<std::array<quint64, 3>> centralDirectoryOf(QFile& file)
{
    constexpr int kEnd = 22, kLocator = 20, kEnd64 = 56, kLongestComment = 0xFFFF;
    const quint64 size = quint64(file.size());
    const quint64 tailSize = std::min<quint64>(size, kEnd + kLongestComment + kLocator);
    const QByteArray tail = readAt(file, size - tailSize, tailSize);
    int at = tail.lastIndexOf("PK\5\6");
    while (at >= 0 && (at + kEnd > tail.size() || at + kEnd + int(little(tail, at + 20, 2)) != tail.size()))
        at = at > 0 ? tail.lastIndexOf("PK\5\6", at - 1) : -1;
    if (at < 0)
        return std::nullopt;

    std::array<quint64, 3> directory{little(tail, at + 16, 4), little(tail, at + 12, 4),
                                     little(tail, at + 10, 2)};
    if (directory[0] != 0xFFFFFFFF && directory[1] != 0xFFFFFFFF && directory[2] != 0xFFFF)
        return directory;
    if (at < kLocator || !tail.mid(at - kLocator).startsWith("PK\6\7"))
        return std::nullopt;
    const QByteArray end64 = readAt(file, little(tail, at - kLocator + 8, 8), kEnd64);
    if (end64.size() != kEnd64 || !end64.startsWith("PK\6\6"))
        return std::nullopt;
    return std::array<quint64, 3>{little(end64, 48, 8), little(end64, 40, 8), little(end64, 32, 8)};
}

/// The extents of the entries as the central directory lists them, checked against what libzip read of it.
HXVResult readExtents(const QString& archive, QFile& file, zip_t* zip, std::vector<Extent>& extents)
{
    constexpr int kCentralHeader = 46, kLocalHeader = 30;
    const HXVResult damaged = failure(archive, "不是有效的压缩包");
    const auto directory = centralDirectoryOf(file);
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (!directory || (*directory)[2] != quint64(count))
        return damaged;
    const QByteArray entries = readAt(file, (*directory)[0], (*directory)[1]);
    if (entries.size() != int((*directory)[1]))
        return damaged;

    for (int at = 0, i = 0; i < count; ++i) {
        if (at + kCentralHeader > entries.size() || entries.mid(at, 4) != "PK\1\2")
            return damaged;
        quint64 packed = little(entries, at + 20, 4);
        quint64 unpacked = little(entries, at + 24, 4);
        quint64 offset = little(entries, at + 42, 4);
        const int nameSize = int(little(entries, at + 28, 2));
        const int extraSize = int(little(entries, at + 30, 2));
        const int next = at + kCentralHeader + nameSize + extraSize + int(little(entries, at + 32, 2));
        if (next > entries.size())
            return damaged;
        // The system would take the name only up to the NUL, and so another file.
        if (const QByteArray name = entries.mid(at + kCentralHeader, nameSize); name.contains('\0'))
            return failure(QString::fromUtf8(name.constData(), name.size()), "名称含有空字符");
        // Sizes and offsets too large for four bytes follow in the zip64 field, in this order.
        for (int field = at + kCentralHeader + nameSize;
             field + 4 <= at + kCentralHeader + nameSize + extraSize;
             field += 4 + int(little(entries, field + 2, 2))) {
            if (little(entries, field, 2) != 1)
                continue;
            int value = field + 4;
            for (quint64* large : {&unpacked, &packed, &offset}) {
                if (*large == 0xFFFFFFFF && value + 8 <= next) {
                    *large = little(entries, value, 8);
                    value += 8;
                }
            }
        }
        zip_stat_t entry;
        const QByteArray local = readAt(file, offset, kLocalHeader);
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &entry) != 0 || entry.comp_size != packed
            || entry.size != unpacked || packed > quint64(file.size()) || local.size() != kLocalHeader
            || !local.startsWith("PK\3\4"))
            return damaged;
        extents.push_back(
            {offset, offset + kLocalHeader + little(local, 26, 2) + little(local, 28, 2) + packed});
        at = next;
    }
    return HXVResult::success();
}

/// Refuses a package that would leave the disk without its reserve of blocks or of files. Each file takes
/// whole blocks, one at the least, and each folder one block and one file more.
HXVResult checkRoom(const QString& archive, zip_t* zip, const QString& folder)
{
    struct statvfs disk = {};
    if (::statvfs(QFile::encodeName(folder), &disk) != 0)
        return failure(archive, "磁盘空间不足");
    const quint64 block = std::max<quint64>(disk.f_frsize, 1);
    QSet<QString> folders;
    quint64 blocks = 0;
    quint64 files = 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &entry) != 0)
            return failure(archive, zip_strerror(zip));
        const QString name = QString::fromUtf8(entry.name).replace('\\', '/');
        if (!name.endsWith('/')) {
            ++files;
            blocks += std::max<quint64>(entry.size / block + (entry.size % block != 0), 1);
        }
        for (int at = name.lastIndexOf('/', -2); at > 0; at = name.lastIndexOf('/', at - 1))
            folders.insert(name.left(at));
    }
    blocks += quint64(folders.size());
    files += quint64(folders.size());
    const quint64 freeBlocks = disk.f_bavail;
    const quint64 reserveBlocks = kFreeSpaceReserve / block + (kFreeSpaceReserve % block != 0);
    if (blocks > freeBlocks || freeBlocks - blocks < reserveBlocks)
        return failure(archive, "磁盘空间不足");
    // A file system that makes files as they come tells no count of them.
    if (disk.f_files > 0 && (files > disk.f_favail || disk.f_favail - files < kFreeInodeReserve))
        return failure(archive, "磁盘空间不足");
    return HXVResult::success();
}

/// Refuses, before anything is written, a package whose entries share their data, or that would unpack to far
/// more than any project, or to more than the disk can spare.
HXVResult checkSizes(const QString& archive, zip_t* zip, const QString& folder)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly))
        return failure(archive, file.errorString());
    std::vector<Extent> extents;
    if (HXVResult read = readExtents(archive, file, zip, extents); !read)
        return read;
    std::sort(extents.begin(), extents.end(),
              [](const Extent& a, const Extent& b) { return a.start < b.start; });
    for (size_t i = 1; i < extents.size(); ++i) {
        if (extents[i].start < extents[i - 1].end)
            return failure(archive, "压缩包中的文件相互重叠");
    }

    quint64 unpacked = 0;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &entry) != 0)
            return failure(archive, zip_strerror(zip));
        unpacked += std::min<quint64>(entry.size, std::numeric_limits<quint64>::max() - unpacked);
    }
    if (unpacked > kAnyPackageMayHold && unpacked / kMostUnpackedPerPacked > quint64(file.size()))
        return failure(archive, "解压后的大小远超任何工程");
    return checkRoom(archive, zip, folder);
}

/// Refuses two files of one name, and a file whose name another file takes for a folder.
HXVResult checkNames(const std::vector<std::pair<zip_stat_t, QString>>& files)
{
    QSet<QString> names;
    for (const auto& [entry, name] : files) {
        const QString clean = QDir::cleanPath(name);
        if (clean == ".")
            return failure(name, "不是文件名");
        if (names.contains(clean))
            return failure(clean, "在压缩包中出现两次");
        names.insert(clean);
    }
    for (const QString& name : qAsConst(names)) {
        for (int at = name.lastIndexOf('/'); at > 0; at = name.lastIndexOf('/', at - 1)) {
            if (names.contains(name.left(at)))
                return failure(name.left(at), "在压缩包中既是文件又是文件夹");
        }
    }
    return HXVResult::success();
}

HXVResult unpackEntry(zip_t* zip, const zip_stat_t& entry, const QString& path)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(zip, entry.index, 0),
                                                                    zip_fclose);
    if (!source)
        return failure(entry.name, zip_strerror(zip));
    QFile target(path);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return failure(entry.name, "无法创建文件夹");
    if (!target.open(QIODevice::NewOnly | QIODevice::Unbuffered))
        return failure(entry.name, target.errorString());

    // A byte more than declared is enough to tell that the entry lies, and no more of it is inflated.
    QByteArray buffer(1 << 18, Qt::Uninitialized);
    zip_uint64_t total = 0;
    while (const zip_int64_t count = zip_fread(
               source.get(), buffer.data(), std::min<zip_uint64_t>(buffer.size(), entry.size - total + 1))) {
        // What libzip tells is in English, and names no more than that the data are not what they claim.
        if (count < 0)
            return failure(entry.name, "数据已损坏");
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

    if (zip_get_num_entries(zip.get(), 0) > kMostEntries)
        return failure(archive, "压缩包中的文件过多");
    std::vector<std::pair<zip_stat_t, QString>> files;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), i, 0, &entry) != 0)
            return failure(archive, zip_strerror(zip.get()));
        const QString name = QString::fromUtf8(entry.name).replace('\\', '/');
        if (qstrlen(entry.name) > kLongestName)
            return failure(archive, "压缩包中的文件名过长");
        if (name.count('/') - name.endsWith('/') >= kDeepestName)
            return failure(archive, "压缩包中的文件夹层次过深");
        if (!staysInside(name) || isLink(zip.get(), i))
            return failure(name, "指向压缩包之外");
        if (name.endsWith('/'))
            continue;
        // What libzip would say only once the entries before had been written, and in English.
        if ((entry.valid & ZIP_STAT_ENCRYPTION_METHOD) && entry.encryption_method != ZIP_EM_NONE)
            return failure(name, "已加密");
        if ((entry.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(entry.comp_method, 0))
            return failure(name, "压缩方式不受支持");
        files.emplace_back(entry, name);
    }
    if (HXVResult named = checkNames(files); !named)
        return named;
    if (HXVResult checked = checkSizes(archive, zip.get(), folder); !checked)
        return checked;

    for (const auto& [entry, name] : files) {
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

HXVResult packArchive(const QString& archive, const QString& folder, const QStringList& names,
                      LinkAtName atLink)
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
    return complete ? writeFileSafely(archive, bytes, atLink) : failure(archive, "内存不足");
}

} // namespace host
