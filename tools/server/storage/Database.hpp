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

/// Another connection holds the database: most likely a market already running on it.
struct DatabaseTaken : std::runtime_error {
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
/// database opens for reading on a full disk however it was last closed.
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
    /// another connection holds the file, having changed nothing of it.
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

private:
    friend class Transaction;

    /// Copies the log into the file. A failure for want of room holds the log stuck; one for any other reason is logged
    /// for what it is, and the log may go on growing until a later copy.
    void checkpoint();
    void afterCommit();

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
