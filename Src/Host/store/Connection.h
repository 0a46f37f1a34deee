#pragma once

#include "host/KSTW.h"

#include <QObject>
#include <QTimer>

namespace host {

class Sqlite;

/// One change to a record that is in its table.
struct Change
{
    enum Kind { Added, Erased, Value, Script };

    Kind kind;
    HXVDBRecord record;
    vtx::CDBField* field = nullptr;
    QVariant before = {};
    QVariant after = {};
};

/// Follows every change to the databases of a connection.
class StoreObserver
{
public:
    virtual ~StoreObserver() = default;

    /// A batch is the outermost edit, or else a single write.
    virtual void batchBegan() {}
    /// What the observer writes here still belongs to the batch.
    virtual void batchEnding() {}
    virtual void aboutToErase(HXVDBRecord) {}
    virtual void changed(const Change&) {}
    /// Changes could not be written to the files, and stay pending. `first` is for the first failure since
    /// a write last succeeded.
    virtual void writingFailed(const HXVResult&, bool /*first*/) {}
};

/// What a project's databases share: their edits, their observers, and one SQLite connection, so that an
/// edit reaches all their files or none.
class Connection
{
public:
    enum OpenMode { Existing, CreateIfMissing };

    Connection();
    ~Connection();

    static Connection& of(const vtx::CDatabase& database);
    /// Opens the file on a connection of its own. Null when it cannot be read.
    static std::unique_ptr<vtx::CDatabase> open(const QString& path, OpenMode mode);
    /// Opens the file, or creates it, on the connection of another database.
    static std::unique_ptr<vtx::CDatabase> attach(const QString& path, const vtx::CDatabase& companion);

    void addDatabase(vtx::CDatabase& database);
    void removeDatabase(vtx::CDatabase& database);
    HXVReceiverList<StoreObserver>& observers() { return m_observers; }

    void beginEdit();
    void endEdit();
    bool isEditing() const { return m_editDepth > 0; }

    /// Writes all changes in one transaction. After a failure they stay pending, and are tried again every
    /// few seconds until a write succeeds.
    HXVResult flush();
    void flushLater();

    /// Brackets one write, which is a batch of its own when no edit is open.
    class Write
    {
    public:
        explicit Write(const vtx::CDatabase& database);
        ~Write();
        Q_DISABLE_COPY_MOVE(Write)

        void announceErasure(HXVDBRecord record) const;
        void report(const Change& change) const;

    private:
        Connection& m_connection;
    };

private:
    std::unique_ptr<vtx::CDatabase> load(std::unique_ptr<vtx::CDatabase> database, const QString& path,
                                         const QString& alias);
    void leaveBatch();
    void flushOrLog();
    void retryFlush();

    std::unique_ptr<Sqlite> m_sqlite; ///< null for a database without a file
    std::vector<vtx::CDatabase*> m_databases;
    HXVReceiverList<StoreObserver> m_observers;
    int m_editDepth = 0;
    int m_attachments = 0;
    bool m_flushPosted = false;
    bool m_writingFails = false; ///< since the last write that succeeded
    QObject m_postedFlushContext;
    QTimer m_retry; ///< runs while writing fails
};

} // namespace host
