#include "server/storage/DatabaseCopy.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

namespace Market {

DatabaseCopy::DatabaseCopy(Database& database, const std::string& file, const char* vfs)
    : mFile(file), mVfs(vfs), mTarget(nullptr, sqlite3_close) {
    // A file left by a copy that was cut off would be read as a database.
    Remove(file, vfs);
    sqlite3* target = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
    mTarget.reset(target);
    const auto about = fmt::format("the copy {}", file);
    if (status != SQLITE_OK)
        throw FailureOf(target, about);
    // No journal, as a copy that fails is removed whole, and no sync but its maker's.
    if (sqlite3_exec(target, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        throw FailureOf(target, about);
    mBackup = sqlite3_backup_init(target, "main", database.mConnection.get(), "main");
    if (!mBackup)
        throw FailureOf(target, about);
}

DatabaseCopy::~DatabaseCopy() {
    const bool whole = !mBackup && !mTarget;
    close();
    if (!whole)
        Remove(mFile, mVfs);
}

bool DatabaseCopy::Step() {
    const int status = sqlite3_backup_step(mBackup, StepPages);
    if (status == SQLITE_OK)
        return false;
    // The failure of a step is told to the copy's connection once the copy is finished.
    const int finished = sqlite3_backup_finish(mBackup);
    mBackup = nullptr;
    if (status != SQLITE_DONE || finished != SQLITE_OK)
        throw FailureOf(mTarget.get(), fmt::format("the copy {}", mFile));
    // Nothing is left open on it, so that it closes.
    mTarget.reset();
    return true;
}

void DatabaseCopy::Remove(const std::string& file, const char* vfs) {
    sqlite3_vfs* layer = sqlite3_vfs_find(vfs);
    // A file that is not there is no failure; nor, as nothing else depends on it, one that stays.
    if (layer)
        layer->xDelete(layer, file.c_str(), 0);
}

void DatabaseCopy::close() {
    if (mBackup)
        sqlite3_backup_finish(mBackup);
    mBackup = nullptr;
    mTarget.reset();
}

} // namespace Market
