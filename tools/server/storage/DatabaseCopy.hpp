#pragma once

#include "server/storage/Database.hpp"

struct sqlite3_backup;

namespace Market {

/// A copy of a database into a new file, made a few pages at a time through the database's own connection, so that
/// requests are answered between its steps (SQLite's online backup). What that connection writes meanwhile reaches
/// the copy as well, so that once whole it holds the database as it then stands. The copy is written without syncs:
/// its maker syncs it once, when it is whole. Every failure throws `DatabaseError`.
class DatabaseCopy {
public:
    /// Pages copied in a step: a few milliseconds of the server's thread.
    static constexpr int StepPages = 256;

    /// `vfs` as for the database. Replaces whatever `file` held.
    DatabaseCopy(Database& database, const std::string& file, const char* vfs);
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;
    /// A copy left unfinished is closed and its file removed.
    ~DatabaseCopy();

    /// Copies the next pages, and tells whether the copy is whole; then the file is closed.
    bool Step();

    /// Removes a file through the file system layer, which so counts the room it gives back.
    static void Remove(const std::string& file, const char* vfs);

private:
    void close();

    std::string mFile;
    const char* mVfs;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mTarget;
    sqlite3_backup* mBackup = nullptr;
};

} // namespace Market
