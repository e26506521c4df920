#include "server/storage/Database.hpp"

#include <sqlite3.h>

#include <stdexcept>

namespace Market {
namespace {

constexpr int BusyMilliseconds = 2000;

[[noreturn]] void fail(sqlite3* connection) {
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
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

Database::Database(const std::string& path) : mConnection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    mConnection.reset(connection);
    if (status != SQLITE_OK)
        fail(connection);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const char* sql) {
    if (sqlite3_exec(mConnection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(mConnection.get());
}

std::int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(mConnection.get());
}

Transaction::Transaction(Database& database) : mDatabase(database) {
    mDatabase.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (sqlite3* connection = mDatabase.mConnection.get(); !sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    mDatabase.Run("COMMIT");
}

} // namespace Market
