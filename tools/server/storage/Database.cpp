#include "server/storage/Database.hpp"

#include "engine/base/Debug.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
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

bool isDamaged(sqlite3* connection) {
    const int code = sqlite3_extended_errcode(connection) & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

/// On one line, so that the refusal stays one.
std::string oneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

[[noreturn]] void refuseDamaged(const std::string& path, const std::string& reason) {
    const std::string log = std::filesystem::path(path).filename().string() + "-wal";
    throw DatabaseDamaged(
        fmt::format("database: {} is damaged ({}), so the market does not open it and leaves it as "
                    "it is: restore its newest backup, or, if it was copied without its {}, copy that "
                    "beside it too",
                    path, oneLine(reason), log));
}

/// Whether `sql` found the file held by another connection. Any other failure throws.
bool heldElsewhere(sqlite3* connection, const char* sql, const std::string& path) {
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return false;
    if (isDamaged(connection))
        refuseDamaged(path, sqlite3_errmsg(connection));
    if ((sqlite3_extended_errcode(connection) & 0xff) == SQLITE_BUSY)
        return true;
    if (sqlite3_db_readonly(connection, "main") == 1)
        throw DatabaseError(fmt::format("database: {} cannot be written, and SQLite cannot read it without writing its "
                                        "log or shared memory beside it ({}): let the market write the file and its "
                                        "folder",
                                        path, sqlite3_errmsg(connection)),
                            false);
    fail(connection);
}

/// Opens the file in write-ahead mode, held alone, or for reading only where it may not be written. A try that finds it
/// held lets go of it whole before the next: two servers started at once that each waited holding the shared lock of
/// their first read would each keep the other waiting, until both gave up.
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
        // SQLite opens a file that it may not write for reading only. Holding it alone would take a writer's lock,
        // which a file opened so cannot have.
        const bool readOnly = sqlite3_db_readonly(opened, "main") == 1;
        // Set before the first read, so that the log's index is never shared memory.
        if (!readOnly &&
            sqlite3_exec(opened, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(opened);
        // The first read takes the lock of a file in write-ahead mode, the change of mode that of a new file, both
        // before anything is written.
        if (!heldElsewhere(opened, "PRAGMA schema_version", path) &&
            (readOnly || !heldElsewhere(opened, "PRAGMA journal_mode = WAL", path)))
            return connection;
        connection.reset();
        if (std::chrono::steady_clock::now() >= end)
            throw DatabaseTaken(
                fmt::format("database: {} is in use by another program, most likely a market running on it", path));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(5, 20)(pauses)));
    }
}

bool isThere(const std::string& file) {
    std::error_code unknown;
    return std::filesystem::exists(file, unknown);
}

} // namespace

DatabaseError FailureOf(sqlite3* connection, std::string_view about) {
    const int system = sqlite3_system_errno(connection);
    const std::string reason = system ? fmt::format("{} ({})", sqlite3_errmsg(connection), std::strerror(system))
                                      : std::string(sqlite3_errmsg(connection));
    return DatabaseError(fmt::format("{}: {}", about, reason), isFull(connection));
}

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

Database::Database(const std::string& path, const char* vfs)
    : mPath(path), mLogWasThere(isThere(path + "-wal")), mSharedWasThere(isThere(path + "-shm")),
      mConnection(openAlone(path, vfs)) {
    sqlite3* connection = mConnection.get();
    // SQLite's quick check: the structure of every page, without comparing the indexes with their tables.
    std::string verdict;
    try {
        Rows check = Select("PRAGMA quick_check(1)");
        verdict = check.Next() ? check.Text(0) : "no verdict";
    } catch (const DatabaseError& error) {
        if (!isDamaged(connection))
            throw;
        verdict = error.what();
    }
    if (verdict != "ok")
        refuseDamaged(path, verdict);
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

bool Database::ReadOnly() const {
    return mConnection && sqlite3_db_readonly(mConnection.get(), "main") == 1;
}

void Database::Close() {
    if (!mConnection)
        return;
    const bool writable = !ReadOnly();
    // The closing copies the log too, but tells nothing of how that went.
    std::string reason = "no reason given";
    if (writable && sqlite3_wal_checkpoint_v2(mConnection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                              nullptr) != SQLITE_OK)
        reason = sqlite3_errmsg(mConnection.get());
    mConnection.reset();
    if (!writable)
        return removeWhatReadingMade();
    const std::string log = mPath + "-wal";
    if (!isThere(log))
        return;
    const std::string file = std::filesystem::path(mPath).filename();
    throw LogKept(fmt::format("database: the log {} could not be copied into {} at the stop ({}). It is part of the "
                              "database, which is whole only with it: keep it beside {}, and copy or move the two "
                              "together; a start with room copies it in",
                              log, mPath, reason, file));
}

void Database::removeWhatReadingMade() {
    const std::string log = mPath + "-wal";
    std::error_code unknown;
    // A log with pages in it was written by another connection meanwhile, and is part of the database.
    if (!mLogWasThere && isThere(log) && std::filesystem::file_size(log, unknown) != 0)
        return;
    if (!mLogWasThere)
        std::filesystem::remove(log, unknown);
    if (!mSharedWasThere)
        std::filesystem::remove(mPath + "-shm", unknown);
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
