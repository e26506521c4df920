#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Market {

/// What every failure of the database throws.
struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& what, bool full) : std::runtime_error(what), full(full) {}

    /// There was no room for the write: on the disk, or within the database's bound on its pages.
    bool full;
};

/// What `connection` reports of its last failure, in the words of `about`: with the system's reason where it gives
/// one, and whether it was a want of room.
DatabaseError FailureOf(sqlite3* connection, std::string_view about);

/// Another connection holds the database: most likely a market already running on it.
struct DatabaseTaken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The database file is damaged: the server does not open it, and leaves it as it is.
struct DatabaseDamaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// At the closing, the log could not be copied into the file: it stays beside it, and the database is whole only with
/// it.
struct LogKept : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The rows of one statement. Starts before the first.
class Rows {
public:
    bool Next();
    std::int64_t Number(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    Rows(sqlite3* connection, const char* sql);
    void bind(int index, std::int64_t value);
    void bind(int index, std::string_view value);
    void check(int status) const;

    sqlite3* mConnection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> mStatement;
};

/// An SQLite file in write-ahead mode. Values reach it only as bound parameters. Every failure throws `DatabaseError`.
///
/// The connection holds the file alone from its opening to its closing, so that no other server can use it meanwhile,
/// and keeps the log's index in its own memory: no shared-memory file is made, which a full disk would refuse, so the
/// database opens for reading on a full disk however it was last closed. A file that its user may not write is opened
/// for reading only, shared with other readers as SQLite shares it (through the shared-memory file): holding it alone
/// takes a lock that only a writer may take.
///
/// The log is copied into the file (checkpointed) once a commit leaves it holding `CheckpointFrames` pages, so that it
/// stays short and is written over from its start, within the room it already has. When a checkpoint fails for want of
/// room (the file cannot grow for the log's new pages), no write begins until one succeeds: otherwise each commit would
/// lengthen the log, which would take whatever room came free before the file could.
class Database {
public:
    static constexpr int CheckpointFrames = 64;
    /// What the log keeps of its file once written over from the start; the rest goes back to the disk.
    static constexpr std::int64_t LogKeptBytes = 1 << 20;

    /// `vfs` names the file system layer that SQLite registered, null for its default. Throws `DatabaseTaken` when
    /// another connection holds the file, having changed nothing of it, and `DatabaseDamaged` when SQLite's quick check
    /// finds it damaged.
    explicit Database(const std::string& path, const char* vfs = nullptr);
    /// The log's hook holds its address.
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Several statements, without parameters.
    void RunScript(const char* sql);

    template <class... Values>
    Rows Select(const char* sql, const Values&... values) {
        Rows rows(mConnection.get(), sql);
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, values), ...);
        return rows;
    }

    template <class... Values>
    void Run(const char* sql, const Values&... values) {
        Select(sql, values...).Next();
    }

    std::int64_t LastInsertedId() const;

    /// Whether a table has a column, for schemas that grow.
    bool HasColumn(std::string_view table, std::string_view column);

    /// The file may be read but not written.
    bool ReadOnly() const;
    const std::string& Path() const { return mPath; }

    /// Closes the connection, which copies the log into the file and removes it. Throws `LogKept` when the log of a
    /// database that may be written stays beside it; the database is closed all the same. Of one that may only be
    /// read, the empty log and the shared memory that its opening made are removed.
    void Close();

private:
    friend class Transaction;
    friend class DatabaseCopy;

    /// Copies the log into the file. A failure for want of room holds the log stuck; one for any other reason is logged
    /// for what it is, and the log may go on growing until a later copy.
    void checkpoint();
    void afterCommit();

    /// Removes the log and shared-memory files that a reading connection made beside the file, with nothing in the
    /// log: left there, they would belong to this server's user, and a server that may write would find a log it could
    /// not write.
    void removeWhatReadingMade();

    std::string mPath;
    /// Whether the log and the shared-memory file were there before the opening.
    bool mLogWasThere;
    bool mSharedWasThere;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
    /// Pages in the log after the last commit.
    int mLogFrames = 0;
    /// The last checkpoint failed for want of room: the log may not grow until one succeeds.
    bool mLogStuck = false;
};

/// Undoes everything since its start unless it is committed. A reading one takes no write lock and writes nothing, so
/// that it goes on when no write can be made.
class Transaction {
public:
    enum class Kind { Write, Read };

    explicit Transaction(Database& database, Kind kind = Kind::Write);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// Throws when the commit failed: then nothing of the transaction was written.
    void Commit();

private:
    Database& mDatabase;
    Kind mKind;
};

} // namespace Market
