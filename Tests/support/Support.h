#pragma once

// What tests of every room use: readable failures, files, and projects without a workbench.

#include "Sample/Sample.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.size() << " bytes";
}
inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace test {

/// Fails the test, with the reason, unless the result is a success.
void expectSuccess(const HXVResult& result);

QByteArray contentsOf(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

struct ZipEntry
{
    QByteArray name;
    QByteArray content;
    bool isLink = false;
};
/// Writes any entries at all, also those that the product would refuse.
void writeZip(const QString& path, const std::vector<ZipEntry>& entries);

/// A zip file put together byte by byte, for what no zip library writes: names that hold a NUL, and several
/// entries that share their data, as in a zip bomb.
class RawZip
{
public:
    /// Deflates the content into an entry of its own, and answers where its local header starts.
    quint32 add(const QByteArray& name, const QByteArray& content);
    /// Lists one more entry in the central directory for the data of the entry that starts at the offset.
    void addAlias(const QByteArray& name, quint32 offset);
    /// With `zip64`, the central directory gives every size and offset in zip64 fields, as for files past
    /// 4 GiB.
    QByteArray bytes(bool zip64 = false) const;

private:
    struct Entry
    {
        QByteArray name;
        quint32 crc, packed, size, offset;
    };
    static void appendHeader(QByteArray& bytes, const Entry& entry);
    QByteArray m_data;
    std::vector<Entry> m_entries;
    // Many entries of one content are deflated once.
    QByteArray m_lastContent, m_lastPacked;
};
/// A zip bomb: a hundred entries, the first named ProjectData.ZVS, that all name the data of one entry of
/// 8 MiB.
QByteArray overlappingBomb();
/// Writes a copy of the package in which the database counts free pages that it does not have: damage that
/// reads as if nothing were wrong, and that only SQLite's check finds.
void writeWithDamagedFreeList(const QString& package, const QString& database, const QString& copy);
/// Changes a database inside a project file with the sqlite3 shell, and returns what that printed.
QString runSql(const QString& projectPath, const QString& sql, const QString& database = "ProjectData.ZVS");

/// Every record of the database as a line of text, for comparing two states.
QStringList dump(const vtx::CDatabase& database);

/// What was logged while it lived; it is passed on as well.
class Log
{
public:
    Log();
    ~Log();
    Q_DISABLE_COPY_MOVE(Log)

    std::string text() const;
};

/// Null when the file is refused. `recover` takes what a crash left behind.
std::unique_ptr<IHXVService> openProject(const QString& path, bool recover = false);

/// While it lives, no file of the process can grow beyond the size, as on a full disk.
class FullDisk
{
public:
    explicit FullDisk(qint64 largestFile);
    ~FullDisk();
};

/// Runs the function in a process of its own. Once that has called `ready`, it is killed with SIGKILL, after
/// the delay and after `meanwhile` has run here.
void crashDuring(const std::function<void(const std::function<void()>& ready)>& work, int delayMs = 0,
                 const std::function<void()>& meanwhile = {});

/// The calls of the system that a test can stop a process at: `mkdir`, `rename`, `flock` and `unlink` or
/// `unlinkat`.
enum class SystemCall { MakeFolder, Rename, Lock, Remove };
enum class Moment { Before, After };
/// From now on, in this process, runs the action at each such call whose path (the target of a rename, the
/// file that is locked) the test accepts. Meant for the process of crashDuring(), as in `raise(SIGKILL)` or
/// `ready(); pause();`.
void atSystemCall(SystemCall call, Moment moment, const std::function<bool(const QString& path)>& accepts,
                  const std::function<void()>& action);

/// While it lives, every disk of the process tells that it has this much room left, in blocks of 4 KiB, and
/// room for this many more files and folders.
class SmallDisk
{
public:
    SmallDisk(quint64 freeBytes, quint64 freeFiles);
    ~SmallDisk();
};

/// While it lives, every `flock` of the process fails with ENOLCK, as on a network file system without a lock
/// daemon.
class NoLocks
{
public:
    NoLocks();
    ~NoLocks();
};

/// Runs the function in a process of its own. Once that has called `limit`, the first write past the size
/// kills it with SIGXFSZ, in the middle of whatever it is writing.
void killedWhenWritingPast(qint64 largestFile,
                           const std::function<void(const std::function<void()>& limit)>& work);

/// A surface of the given pixel ratio that keeps the pictures and texts drawn on it, and nothing else.
class PaintRecorder : public QPaintDevice, private QPaintEngine
{
public:
    PaintRecorder(QSize size, qreal ratio);
    ~PaintRecorder() override;

    QPainter& painter();
    QPaintEngine* paintEngine() const override { return const_cast<PaintRecorder*>(this); }

    QList<QPixmap> pictures;
    /// Where each text begins, in the painter's coordinates.
    QList<std::pair<QPointF, QString>> texts;
    QList<QLineF> lines;

private:
    int metric(PaintDeviceMetric metric) const override;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap& pixmap, const QRectF&) override { pictures << pixmap; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF* drawn, int count) override;
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& text) override;
    Type type() const override { return User; }

    QSize m_size;
    qreal m_ratio;
    std::unique_ptr<QPainter> m_painter;
};

/// A test with a folder of its own.
class FolderTest : public testing::Test
{
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString writeProject(const sample::Builder& builder, const QString& name = "Project.TDR4") const
    {
        expectSuccess(sample::write(path(name), builder));
        return path(name);
    }

private:
    QTemporaryDir m_folder;
};

} // namespace test
