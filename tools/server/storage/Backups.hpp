#pragma once

#include "server/storage/DatabaseCopy.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

namespace Market {

/// Backups of the database while the market runs, into a folder of their own. Each is copied a step at a time between
/// requests (`DatabaseCopy`) under a temporary name, then synced and renamed to a name that sorts by the UTC time at
/// which it became whole: `market-20261230T101607.123Z.db` of `market.db`. The newest are kept, and older ones of
/// that name removed. Each is logged with its file, size and time; one that fails (a full disk, a folder that cannot
/// be written) is logged for what it is and its file removed, and changes nothing else. One is made at a time: one
/// asked for meanwhile follows it, so that it holds all that was answered before it was asked for.
///
/// All runs on the server's thread but the sync, the rename and the removals, which a thread of their own does, so
/// that requests go on while the disk takes the copy.
class Backups {
public:
    using Duration = std::chrono::steady_clock::duration;
    /// Runs `work` on the server's thread between requests, `delay` from now.
    using Later = std::function<void(Duration delay, std::function<void()> work)>;

    struct Options {
        /// Empty for a folder `backups` beside the database.
        std::string folder;
        /// Between two backups; 0 for only those asked for.
        Duration pace{};
        std::size_t kept = 24;
        /// The bytes free to the server on the disk of a folder, nothing where that cannot be told; the file
        /// system's unless set.
        std::function<std::optional<std::int64_t>(const std::string& folder)> freeBytes;
    };

    /// What a backup on the database's own disk leaves free at the least, for the trades meanwhile and after: many
    /// homes of the largest size a game makes, and the log's growth before it is copied into the file.
    static constexpr std::int64_t RoomLeftForTrades = std::int64_t{64} << 20;

    /// How often it looks whether the backup being synced is done.
    static constexpr auto SyncPollPace = std::chrono::milliseconds(20);

    /// `vfs` as for the database, whose file names the backups.
    Backups(Database& database, const char* vfs, Options options, Later later);
    Backups(const Backups&) = delete;
    Backups& operator=(const Backups&) = delete;
    ~Backups();

    /// Removes a copy that a kill cut off. The first backup is due a pace after the newest in the folder, at once where
    /// that is longer ago or there is none, so that a market restarted more often than its pace is still backed up.
    void Start();
    /// Begins a backup, or one more once the one under way is done.
    void Ask();
    /// Waits for the backup being synced, and drops one still being copied. Once the server's thread has stopped.
    void Stop();

    const std::string& Folder() const { return mFolder; }

private:
    void begin();
    /// Throws where the copy would not fit on its disk, or would leave the market's own disk short of room.
    void checkRoom() const;
    void step();
    void finish();
    void awaitSync();
    void failed(std::string_view reason);
    void tick();

    Database& mDatabase;
    const char* mVfs;
    std::string mFolder;
    /// Of the database file, which the backups' names start and end with.
    std::string mStem;
    std::string mExtension;
    Options mOptions;
    Later mLater;
    bool mAsked = false;
    std::optional<DatabaseCopy> mCopy;
    std::chrono::steady_clock::time_point mBegun;
    std::thread mSync;
    std::atomic<bool> mSynced = false;
};

} // namespace Market
