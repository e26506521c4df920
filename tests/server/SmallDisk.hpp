#pragma once

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Deepcall::Testing {

/// A disk for SQLite with room for so many bytes more, as the file system layer `SmallDisk::Name`: a write that would
/// take a file past the room fails as on a full disk, with nothing written, and a file that shrinks or is deleted gives
/// its bytes back, and so does the shared memory of the write-ahead log, which SQLite's own layer keeps in a file
/// beside the database. Reads and locks go to SQLite's own layer unchanged.
class SmallDisk {
public:
    static constexpr const char* Name = "small-disk";

    /// With all the room of the disk beneath. There is one such disk in a process.
    SmallDisk() {
        static const bool registered = install();
        (void)registered;
        free() = Unbounded;
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() { free() = Unbounded; }

    void SetFree(std::int64_t bytes) { free() = bytes; }
    std::int64_t Free() const { return free(); }
    /// Writes tried on any file of the disk (a database or its log), counted from the start of the process.
    std::int64_t Writes() const { return writes(); }

private:
    static constexpr std::int64_t Unbounded = std::int64_t{1} << 50;

    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        sqlite3_int64 size;
        /// Valid until the file is closed; null for a temporary file.
        const char* name;
    };

    static std::atomic<std::int64_t>& free() {
        static std::atomic<std::int64_t> bytes = Unbounded;
        return bytes;
    }
    static std::atomic<std::int64_t>& writes() {
        static std::atomic<std::int64_t> count = 0;
        return count;
    }
    static sqlite3_vfs*& beneath() {
        static sqlite3_vfs* vfs = nullptr;
        return vfs;
    }
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static bool take(std::int64_t bytes) {
        std::int64_t left = free();
        while (left >= bytes)
            if (free().compare_exchange_weak(left, left - bytes))
                return true;
        return false;
    }

    static int write(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset) {
        File& self = *reinterpret_cast<File*>(file);
        const std::int64_t growth = std::max<std::int64_t>(0, offset + bytes - self.size);
        if (!take(growth))
            return SQLITE_FULL;
        const int status = self.real->pMethods->xWrite(self.real, data, bytes, offset);
        ++writes();
        if (status == SQLITE_OK)
            self.size += growth;
        else
            free() += growth;
        return status;
    }

    /// Of the shared-memory file beside a database: 0 when there is none.
    static std::int64_t sharedBytes(sqlite3_file* file) {
        const char* name = reinterpret_cast<File*>(file)->name;
        struct stat shared {};
        return name && stat((std::string(name) + "-shm").c_str(), &shared) == 0 ? shared.st_size : 0;
    }

    /// SQLite's own layer grows the shared-memory file by whole regions when asked to extend it.
    static int mapShared(sqlite3_file* file, int region, int bytes, int extend, void volatile** out) {
        const std::int64_t wanted = std::int64_t{region + 1} * bytes;
        const std::int64_t growth = extend ? std::max<std::int64_t>(0, wanted - sharedBytes(file)) : 0;
        if (!take(growth))
            return SQLITE_IOERR_SHMSIZE;
        const int status = real(file)->pMethods->xShmMap(real(file), region, bytes, extend, out);
        if (status != SQLITE_OK)
            free() += growth;
        return status;
    }

    static int unmapShared(sqlite3_file* file, int remove) {
        const std::int64_t bytes = sharedBytes(file);
        const int status = real(file)->pMethods->xShmUnmap(real(file), remove);
        if (status == SQLITE_OK && bytes > 0 && sharedBytes(file) == 0)
            free() += bytes;
        return status;
    }

    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        File& self = *reinterpret_cast<File*>(file);
        const std::int64_t growth = size - self.size;
        if (growth > 0 && !take(growth))
            return SQLITE_FULL;
        const int status = self.real->pMethods->xTruncate(self.real, size);
        if (status == SQLITE_OK)
            self.size = size;
        if ((status == SQLITE_OK && growth < 0) || (status != SQLITE_OK && growth > 0))
            free() += std::abs(growth);
        return status;
    }

    static const sqlite3_io_methods& methods() {
        static const sqlite3_io_methods forwarding{
            3,
            [](sqlite3_file* file) { return real(file)->pMethods->xClose(real(file)); },
            [](sqlite3_file* file, void* data, int bytes, sqlite3_int64 offset) {
                return real(file)->pMethods->xRead(real(file), data, bytes, offset);
            },
            write,
            truncate,
            [](sqlite3_file* file, int flags) { return real(file)->pMethods->xSync(real(file), flags); },
            [](sqlite3_file* file, sqlite3_int64* size) { return real(file)->pMethods->xFileSize(real(file), size); },
            [](sqlite3_file* file, int lock) { return real(file)->pMethods->xLock(real(file), lock); },
            [](sqlite3_file* file, int lock) { return real(file)->pMethods->xUnlock(real(file), lock); },
            [](sqlite3_file* file, int* out) { return real(file)->pMethods->xCheckReservedLock(real(file), out); },
            [](sqlite3_file* file, int op, void* arg) {
                return real(file)->pMethods->xFileControl(real(file), op, arg);
            },
            [](sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); },
            [](sqlite3_file* file) { return real(file)->pMethods->xDeviceCharacteristics(real(file)); },
            mapShared,
            [](sqlite3_file* file, int offset, int count, int flags) {
                return real(file)->pMethods->xShmLock(real(file), offset, count, flags);
            },
            [](sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); },
            unmapShared,
            [](sqlite3_file* file, sqlite3_int64 offset, int bytes, void** out) {
                return real(file)->pMethods->xFetch(real(file), offset, bytes, out);
            },
            [](sqlite3_file* file, sqlite3_int64 offset, void* page) {
                return real(file)->pMethods->xUnfetch(real(file), offset, page);
            },
        };
        return forwarding;
    }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File& self = *reinterpret_cast<File*>(file);
        self.base.pMethods = nullptr;
        self.real = reinterpret_cast<sqlite3_file*>(&self + 1);
        self.name = name;
        const int status = beneath()->xOpen(beneath(), name, self.real, flags, outFlags);
        if (status != SQLITE_OK)
            return status;
        self.real->pMethods->xFileSize(self.real, &self.size);
        self.base.pMethods = &methods();
        return SQLITE_OK;
    }

    static int remove(sqlite3_vfs*, const char* name, int syncFolder) {
        struct stat file {};
        const bool known = stat(name, &file) == 0;
        const int status = beneath()->xDelete(beneath(), name, syncFolder);
        if (status == SQLITE_OK && known)
            free() += file.st_size;
        return status;
    }

    static bool install() {
        beneath() = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs disk = *beneath();
        disk.szOsFile = static_cast<int>(sizeof(File)) + beneath()->szOsFile;
        disk.zName = Name;
        disk.pNext = nullptr;
        disk.xOpen = open;
        disk.xDelete = remove;
        if (sqlite3_vfs_register(&disk, 0) != SQLITE_OK)
            throw std::runtime_error("no small disk for SQLite");
        return true;
    }
};

} // namespace Deepcall::Testing
