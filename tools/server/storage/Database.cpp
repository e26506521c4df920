#include "server/storage/Database.hpp"

#include "engine/base/Debug.hpp"

#include <sqlite3.h>

#include <cerrno>
#include <string>

namespace Market {
namespace {

constexpr int BusyMilliseconds = 2000;

bool isFull(sqlite3* connection) {
    const int code = sqlite3_extended_errcode(connection) & 0xff;
    return code == SQLITE_FULL || (code == SQLITE_IOERR && sqlite3_system_errno(connection) == ENOSPC);
}

[[noreturn]] void fail(sqlite3* connection) {
    throw DatabaseError(std::string("database: ") + sqlite3_errmsg(connection), isFull(connection));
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

Database::Database(const std::string& path, const char* vfs) : mConnection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
    mConnection.reset(connection);
    if (status != SQLITE_OK)
        fail(connection);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    // Set before the first read, so that the log's index is never shared memory.
    RunScript("PRAGMA locking_mode = EXCLUSIVE");
    // Takes the lock now, before anything is written.
    if (sqlite3_exec(connection, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        if ((sqlite3_extended_errcode(connection) & 0xff) == SQLITE_BUSY)
            throw DatabaseTaken(
                fmt::format("database: {} is in use by another program, most likely a market running on it", path));
        fail(connection);
    }
    RunScript("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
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
    if (kind == Kind::Write && mDatabase.mLogStuck)
        mDatabase.checkpoint();
    if (kind == Kind::Write && mDatabase.mLogStuck)
        throw DatabaseError("database: no room to copy the log into the file", true);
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
