#include "server/storage/Database.hpp"

#include "engine/base/Debug.hpp"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace Market {
namespace {

/// How long an opening waits for a database that another connection holds, as any statement waits for a lock.
constexpr int BusyMilliseconds = 2000;

bool isFull(sqlite3* connection) {
    const int code = sqlite3_extended_errcode(connection) & 0xff;
    return code == SQLITE_FULL || (code == SQLITE_IOERR && sqlite3_system_errno(connection) == ENOSPC);
}

[[noreturn]] void fail(sqlite3* connection) {
    throw DatabaseError(std::string("database: ") + sqlite3_errmsg(connection), isFull(connection));
}

/// Whether `sql` found the file held by another connection. Any other failure throws.
bool heldElsewhere(sqlite3* connection, const char* sql) {
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return false;
    if ((sqlite3_extended_errcode(connection) & 0xff) != SQLITE_BUSY)
        fail(connection);
    return true;
}

/// Opens the file in write-ahead mode, held alone. A try that finds it held lets go of it whole before the next: two
/// servers started at once that each waited holding the shared lock of their first read would each keep the other
/// waiting, until both gave up.
std::unique_ptr<sqlite3, int (*)(sqlite3*)> openAlone(const std::string& path, const char* vfs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(BusyMilliseconds);
    // Uneven pauses, so that two such servers do not keep meeting.
    std::minstd_rand pauses(std::random_device{}());
    for (;;) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
        std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
        if (status != SQLITE_OK)
            fail(opened);
        // Set before the first read, so that the log's index is never shared memory.
        if (sqlite3_exec(opened, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(opened);
        // The first read takes the lock of a file in write-ahead mode, the change of mode that of a new file, both
        // before anything is written.
        if (!heldElsewhere(opened, "PRAGMA schema_version") && !heldElsewhere(opened, "PRAGMA journal_mode = WAL"))
            return connection;
        connection.reset();
        if (std::chrono::steady_clock::now() >= end)
            throw DatabaseTaken(
                fmt::format("database: {} is in use by another program, most likely a market running on it", path));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(5, 20)(pauses)));
    }
}

} // namespace

Rows::Rows(sqlite3* connection, const char* sql) : mConnection(connection), mStatement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    mStatement.reset(statement);
}

bool Rows::Next() {
    const int status = sqlite3_step(mStatement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        fail(mConnection);
    return status == SQLITE_ROW;
}

std::int64_t Rows::Number(int column) const {
    return sqlite3_column_int64(mStatement.get(), column);
}

std::string Rows::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(mStatement.get(), column);
    return {text, text + sqlite3_column_bytes(mStatement.get(), column)};
}

void Rows::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(mStatement.get(), index, value));
}

void Rows::bind(int index, std::string_view value) {
    // A null pointer would bind NULL instead of the empty text.
    const char* text = value.empty() ? "" : value.data();
    check(sqlite3_bind_text64(mStatement.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::check(int status) const {
    if (status != SQLITE_OK)
        fail(mConnection);
}

Database::Database(const std::string& path, const char* vfs) : mConnection(openAlone(path, vfs)) {
    sqlite3* connection = mConnection.get();
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    RunScript("PRAGMA foreign_keys = ON");
    RunScript(("PRAGMA journal_size_limit = " + std::to_string(LogKeptBytes)).c_str());
    // Takes the place of the automatic checkpoint, whose failures nobody would see.
    sqlite3_wal_hook(
        connection,
        [](void* database, sqlite3*, const char*, int frames) {
            static_cast<Database*>(database)->mLogFrames = frames;
            return SQLITE_OK;
        },
        this);
}

void Database::RunScript(const char* sql) {
    if (sqlite3_exec(mConnection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(mConnection.get());
}

std::int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(mConnection.get());
}

bool Database::HasColumn(std::string_view table, std::string_view column) {
    return Select("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", table, column).Next();
}

void Database::checkpoint() {
    sqlite3* connection = mConnection.get();
    const int status = sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // A lock or busy answer (a statement left open, another connection at it) says nothing of the room.
    mLogStuck = status != SQLITE_OK && isFull(connection);
    if (status != SQLITE_OK && !mLogStuck)
        Engine::Debug::Error("market: database: the log was not copied into the file: {}", sqlite3_errmsg(connection));
}

void Database::afterCommit() {
    if (mLogFrames >= CheckpointFrames)
        checkpoint();
}

Transaction::Transaction(Database& database, Kind kind) : mDatabase(database), mKind(kind) {
    if (kind == Kind::Write && mDatabase.mLogStuck) {
        mDatabase.checkpoint();
        if (mDatabase.mLogStuck)
            throw DatabaseError("database: no room to copy the log into the file", true);
    }
    mDatabase.Run(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    if (sqlite3* connection = mDatabase.mConnection.get(); !sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    mDatabase.Run("COMMIT");
    // The commit has been made: whatever becomes of the checkpoint, the caller may say so.
    if (mKind == Kind::Write)
        mDatabase.afterCommit();
}

} // namespace Market
