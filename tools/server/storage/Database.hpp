#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Market {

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

/// An SQLite file. Values reach it only as bound parameters. Every failure throws `std::runtime_error`.
class Database {
public:
    explicit Database(const std::string& path);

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

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};

/// Undoes everything since its start unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& mDatabase;
};

} // namespace Market
