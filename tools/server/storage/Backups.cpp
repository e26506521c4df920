/*
 * Copies the database in small steps that are queued with `mLater`, so that requests run in
 * between. `Ask` leads to `begin`, which queues `step` until the copy is whole; `finish` then
 * hands the file to a thread, and `awaitSync` polls until it can join it. A set `mCopy` or a
 * joinable `mSync` means that a backup is under way, and `mAsked` remembers a wish for another. A
 * failure is logged and ends that backup only.
 */
#include "server/storage/Backups.hpp"

#include "engine/base/Debug.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Market {
namespace {

namespace fs = std::filesystem;
using Wall = std::chrono::system_clock;

/// As "20261230T101607.123Z", a 0 for each digit: the UTC time to the millisecond, which sorts as the times do.
constexpr std::string_view TimeForm = "00000000T000000.000Z";

// Fixed widths, padded with zeros, are what make the order of the names the order of the times.
std::string timeText(Wall::time_point time) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    const std::time_t seconds = milliseconds / 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, milliseconds % 1000);
}

/// The time of a backup's name, or nothing for a name that is not one of `stem` and `extension`.
std::optional<Wall::time_point> timeOf(std::string_view name, std::string_view stem, std::string_view extension) {
    // The length is checked first, which keeps every index below in range. For `market` and `.db`
    // it is 6 + 1 + 20 + 3 = 30 characters.
    if (name.size() != stem.size() + 1 + TimeForm.size() + extension.size() || !name.starts_with(stem) ||
        name[stem.size()] != '-' || !name.ends_with(extension))
        return std::nullopt;
    const std::string_view time = name.substr(stem.size() + 1, TimeForm.size());
    for (std::size_t i = 0; i < TimeForm.size(); ++i) {
        const bool digit = TimeForm[i] == '0';
        if (digit ? !std::isdigit(static_cast<unsigned char>(time[i])) : time[i] != TimeForm[i])
            return std::nullopt;
    }
    // `std::stoi` finds only digits here, as the loop above has checked each place.
    const auto number = [&](std::size_t at, std::size_t digits) {
        return std::stoi(std::string(time.substr(at, digits)));
    };
    std::tm utc{};
    utc.tm_year = number(0, 4) - 1900;
    utc.tm_mon = number(4, 2) - 1;
    utc.tm_mday = number(6, 2);
    utc.tm_hour = number(9, 2);
    utc.tm_min = number(11, 2);
    utc.tm_sec = number(13, 2);
    // `timegm` reads the fields as UTC, as `gmtime_r` wrote them; `mktime` would shift them by the
    // local zone.
    return Wall::from_time_t(timegm(&utc)) + std::chrono::milliseconds(number(16, 3));
}

/// The backups in `folder`, oldest first.
std::vector<fs::path> backupsIn(const fs::path& folder, std::string_view stem, std::string_view extension) {
    std::vector<fs::path> found;
    // A folder that cannot be opened, such as one not made yet, gives an empty list instead of an
    // exception.
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator(folder, unreadable))
        if (timeOf(entry.path().filename().string(), stem, extension))
            found.push_back(entry.path());
    std::ranges::sort(found);
    return found;
}

/// Through to the disk. A folder is synced so that a rename in it is.
void sync(const fs::path& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    // Saved before `close`, which may overwrite it.
    const int error = errno;
    if (descriptor >= 0)
        close(descriptor);
    if (!synced)
        throw std::system_error(error, std::generic_category(), fmt::format("cannot sync {}", path.string()));
}

// The same name each time, so that `Start` can find a copy that was cut off. Ending in ".part", it
// is never taken for a backup by `timeOf`, and so is neither counted nor removed as an old one.
std::string copyingName(const std::string& stem, const std::string& extension) {
    return fmt::format("{}-copying{}.part", stem, extension);
}

std::optional<std::int64_t> freeOnDisk(const std::string& folder) {
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(disk.f_bavail) * static_cast<std::int64_t>(disk.f_frsize);
}

// A path that cannot be looked up counts as another disk, for which `checkRoom` asks no reserve.
bool onOneDisk(const fs::path& one, const fs::path& other) {
    struct stat first {
    }, second{};
    return stat(one.c_str(), &first) == 0 && stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev;
}

void logFailure(std::string_view reason) {
    Engine::Debug::Error("market: no backup was made, and the market goes on without it: {}", reason);
}

} // namespace

Backups::Backups(Database& database, const char* vfs, Options options, Later later)
    : mDatabase(database), mVfs(vfs), mOptions(std::move(options)), mLater(std::move(later)) {
    const fs::path file = fs::absolute(database.Path()).lexically_normal();
    mFolder = mOptions.folder.empty() ? (file.parent_path() / "backups").string() : mOptions.folder;
    mStem = file.stem().string();
    mExtension = file.extension().string();
    if (!mOptions.freeBytes)
        mOptions.freeBytes = freeOnDisk;
}

Backups::~Backups() {
    Stop();
}

void Backups::Start() {
    const fs::path cutOff = fs::path(mFolder) / copyingName(mStem, mExtension);
    if (std::error_code unknown; fs::exists(cutOff, unknown)) {
        DatabaseCopy::Remove(cutOff.string(), mVfs);
        if (fs::exists(cutOff, unknown))
            Engine::Debug::Error("market: {}, a backup cut off when the market last ended, could not be removed",
                                 cutOff.string());
        else
            Engine::Debug::Log("market: removed {}, a backup cut off when the market last ended", cutOff.string());
    }
    if (mOptions.pace <= Duration::zero())
        return;
    // With a pace of 6 h, a newest backup 2 h old makes the next due in 4 h, and one 8 h old at
    // once. One dated 1 h ahead, after the clock was set back, would give 7 h and is held to 6 h.
    Duration due = Duration::zero();
    if (const auto found = backupsIn(mFolder, mStem, mExtension); !found.empty()) {
        const auto newest = timeOf(found.back().filename().string(), mStem, mExtension);
        const auto since = std::chrono::duration_cast<Duration>(Wall::now() - *newest);
        due = std::clamp(mOptions.pace - since, Duration::zero(), mOptions.pace);
    }
    mLater(due, [this] { tick(); });
}

// The pace runs from tick to tick, however long a copy takes; a tick during a backup only leaves
// `mAsked` set.
void Backups::tick() {
    Ask();
    mLater(mOptions.pace, [this] { tick(); });
}

// Asks made during one backup merge into a single further one, which `awaitSync` or `failed`
// begins.
void Backups::Ask() {
    mAsked = true;
    if (!mCopy && !mSync.joinable())
        begin();
}

// A thread still joinable when destroyed would end the program, so it is joined here, and the
// destructor relies on that. No queued call may run afterwards: each holds `this`, and `step` uses
// `mCopy` without looking whether it is set.
void Backups::Stop() {
    if (mSync.joinable())
        mSync.join();
    mCopy.reset();
}

void Backups::begin() {
    // Cleared before anything can fail: `failed` begins again when it is set, and would otherwise
    // repeat a failing start without end.
    mAsked = false;
    mBegun = std::chrono::steady_clock::now();
    try {
        std::error_code error;
        fs::create_directories(mFolder, error);
        if (error)
            throw std::system_error(error, fmt::format("cannot make the folder {}", mFolder));
        checkRoom();
        mCopy.emplace(mDatabase, (fs::path(mFolder) / copyingName(mStem, mExtension)).string(), mVfs);
    } catch (const std::exception& error) {
        mCopy.reset();
        return failed(error.what());
    }
    mLater(Duration::zero(), [this] { step(); });
}

void Backups::checkRoom() const {
    const auto free = mOptions.freeBytes(mFolder);
    // Where the free room cannot be told, the copy is tried anyway.
    if (!free)
        return;
    auto size = mDatabase.Select("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size");
    const std::int64_t bytes = size.Next() ? size.Number(0) : 0;
    // Another disk need only hold the copy: should it fill, nothing but the backups wants its room.
    const fs::path databaseFolder = fs::absolute(mDatabase.Path()).parent_path();
    // A database of 100 MiB with 150 MiB free would leave 50 MiB: too little on the market's own
    // disk, where 64 MiB must stay, but enough on another.
    const std::int64_t left = onOneDisk(mFolder, databaseFolder) ? RoomLeftForTrades : 0;
    if (*free - bytes >= left)
        return;
    if (left == 0)
        throw std::runtime_error(
            fmt::format("{} has {} bytes free, too few for a copy of {} bytes", mFolder, *free, bytes));
    throw std::runtime_error(fmt::format("{} has {} bytes free, and a copy of {} bytes would leave the market's "
                                         "own disk less than {} MiB for its trades",
                                         mFolder, *free, bytes, left >> 20));
}

void Backups::step() {
    try {
        if (!mCopy->Step())
            return mLater(Duration::zero(), [this] { step(); });
    } catch (const std::exception& error) {
        // Left set, it would make `Ask` believe that a copy is still under way, and no later
        // backup would begin.
        mCopy.reset();
        return failed(error.what());
    }
    finish();
}

/// Named once whole: it holds the database as it stood then.
void Backups::finish() {
    mCopy.reset();
    const fs::path folder = mFolder;
    const fs::path copying = folder / copyingName(mStem, mExtension);
    const fs::path named = folder / fmt::format("{}-{}{}", mStem, timeText(Wall::now()), mExtension);
    // Cleared before the thread starts. A true left from the last backup would let `awaitSync`
    // join at once and hold up requests until the disk is done.
    mSynced = false;
    // Besides its own copies, the thread reads only members that stay unchanged after the
    // constructor, and shares the atomic `mSynced`.
    mSync = std::thread([this, folder, copying, named, begun = mBegun] {
        try {
            const auto bytes = fs::file_size(copying);
            // The contents reach the disk before the rename, so that a crash cannot leave a
            // finished name on an unfinished file.
            sync(copying, O_RDONLY);
            fs::rename(copying, named);
            sync(folder, O_RDONLY | O_DIRECTORY);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
            Engine::Debug::Log("market: backup made: {}, {} bytes, in {:.2f} s", named.string(), bytes, took.count());
            // The one just made is kept though its name sorts before others, as after the clock was set back.
            auto others = backupsIn(folder, mStem, mExtension);
            std::erase(others, named);
            // The 1 counts the new backup, which is not in `others`. With 24 kept and 24 others,
            // only i = 0 passes (24 < 25) and the oldest goes; with 3 others, none does.
            for (std::size_t i = 0; i + mOptions.kept < others.size() + 1; ++i)
                DatabaseCopy::Remove(others[i].string(), mVfs);
        } catch (const std::exception& error) {
            DatabaseCopy::Remove(copying.string(), mVfs);
            logFailure(error.what());
        }
        // Set last, on success and failure alike, so that the join in `awaitSync` hardly waits.
        mSynced = true;
    });
    mLater(SyncPollPace, [this] { awaitSync(); });
}

void Backups::awaitSync() {
    if (!mSynced)
        return mLater(SyncPollPace, [this] { awaitSync(); });
    mSync.join();
    if (mAsked)
        begin();
}

// Does not retry by itself: without an ask made meanwhile, the next backup waits for a tick or
// another `Ask`.
void Backups::failed(std::string_view reason) {
    logFailure(reason);
    if (mAsked)
        begin();
}

} // namespace Market
