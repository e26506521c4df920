/*
 * Reads files whole and replaces them by writing a temporary file, flushing it and renaming it
 * over the old one. An optional limit on room, shared by all threads, is charged before each write
 * and credited when bytes turn out unwritten or are freed. System calls report through `errno`,
 * which is turned into an exception.
 */
#include "engine/storage/DurableFile.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Engine::DurableFile {
namespace {

namespace fs = std::filesystem;

// Cannot be mistaken for real room: `LimitRoom` raises negatives to 0 and `takeRoom` never takes
// more than there is.
constexpr std::int64_t NoLimit = -1;

/// The room that `LimitRoom` leaves, or `NoLimit`. Atomic, as any thread may write a file.
std::atomic<std::int64_t> limitedRoom = NoLimit;

/// How much of `wanted` bytes the room takes, and takes it.
std::size_t takeRoom(std::size_t wanted) {
    std::int64_t room = limitedRoom.load();
    std::int64_t taken = 0;
    // A failed exchange reloads `room`, so the share is worked out again. With room 100 and 300
    // wanted, it takes 100 and leaves 0.
    do {
        if (room == NoLimit)
            return wanted;
        taken = std::min(room, static_cast<std::int64_t>(wanted));
    } while (!limitedRoom.compare_exchange_weak(room, room - taken));
    return static_cast<std::size_t>(taken);
}

void giveRoom(std::int64_t bytes) {
    std::int64_t room = limitedRoom.load();
    while (room != NoLimit && !limitedRoom.compare_exchange_weak(room, room + bytes)) {
    }
}

[[noreturn]] void fail(std::string_view action, const std::string& path) {
    // Saved first, because building the message could change `errno`.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path));
}

/// An open file or folder, or a negative number with `errno` set.
class Descriptor {
public:
    // The mode counts only when `flags` create the file: then just the owner may read and write
    // it.
    Descriptor(const std::string& path, int flags) : mNumber(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (mNumber >= 0)
            close(mNumber);
    }

    int Number() const { return mNumber; }

private:
    int mNumber;
};

/// Counts in `written` the bytes that reached the file, also when it throws.
void writeAndFlush(const std::string& path, std::string_view content, std::int64_t& written) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.Number() < 0)
        fail("create", path);
    while (!content.empty()) {
        const std::size_t room = takeRoom(content.size());
        if (room == 0) {
            errno = ENOSPC;
            fail("write", path);
        }
        const ssize_t count = write(file.Number(), content.data(), room);
        // Returns what was reserved but not written: of 100 reserved and 60 written, 40. A failed
        // write counts as 0 and returns all.
        giveRoom(static_cast<std::int64_t>(room) - std::max<ssize_t>(count, 0));
        if (count >= 0) {
            written += count;
            content.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            fail("write", path);
        }
    }
    // The content must be on the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    if (fsync(file.Number()) != 0)
        fail("flush", path);
}

/// Makes a rename survive a power cut. Some file systems cannot, and then the old content survives instead.
void flushFolder(const fs::path& folder) {
    const Descriptor handle(folder, O_RDONLY | O_DIRECTORY);
    if (handle.Number() >= 0)
        fsync(handle.Number());
}

} // namespace

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.Number() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        fail("open", path);
    }
    std::string content;
    char block[16384];
    // A count of 0 is the end of the file; an interrupted read is simply tried again.
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count > 0)
            content.append(block, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            fail("read", path);
    }
    return content;
}

void Replace(const std::string& path, std::string_view content) {
    const fs::path folder = fs::absolute(path).parent_path();
    // In the same folder, so the rename stays within one file system and swaps the files in one
    // step.
    const std::string temporary = path + ".tmp";
    fs::create_directories(folder);
    std::error_code noOldFile;
    // Taken before the rename, after which the old file is gone. Its bytes are credited only then,
    // so old and new content need room side by side: with room 100, replacing 80 bytes by 50 drops
    // it to 50, then lifts it to 130.
    const std::uintmax_t oldSize = fs::file_size(path, noOldFile);
    std::int64_t written = 0;
    try {
        writeAndFlush(temporary, content, written);
        fs::rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        giveRoom(written);
        throw;
    }
    if (!noOldFile)
        giveRoom(static_cast<std::int64_t>(oldSize));
    flushFolder(folder);
}

std::string MoveAside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string backup = fmt::format("{}.unreadable{}", path, number);
        // Asks about the name itself, so a link whose target is gone also counts as used.
        if (!fs::exists(fs::symlink_status(backup))) {
            fs::rename(path, backup);
            return backup;
        }
    }
}

void LimitRoom(std::optional<std::int64_t> bytes) {
    limitedRoom = bytes ? std::max<std::int64_t>(*bytes, 0) : NoLimit;
}

} // namespace Engine::DurableFile
