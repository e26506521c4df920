#pragma once

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <stdexcept>

namespace Deepcall::Testing {

/// Files that SQLite may read but not write, as the file system layer `ReadOnlyDisk::Name`: a file that is there opens
/// for reading only, as SQLite's own layer opens one that its user may not write, whoever runs the test. A file that is
/// not there is made only where the folder may be written; SQLite's own layer does the rest.
class ReadOnlyDisk {
public:
    static constexpr const char* Name = "read-only-disk";

    explicit ReadOnlyDisk(bool folderWritable) {
        static const bool registered = install();
        (void)registered;
        writableFolder() = folderWritable;
    }
    ReadOnlyDisk(const ReadOnlyDisk&) = delete;

private:
    static std::atomic<bool>& writableFolder() {
        static std::atomic<bool> writable = true;
        return writable;
    }
    static sqlite3_vfs*& beneath() {
        static sqlite3_vfs* vfs = nullptr;
        return vfs;
    }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        struct stat there {};
        if (name && stat(name, &there) == 0)
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        else if (!writableFolder())
            return SQLITE_CANTOPEN;
        return beneath()->xOpen(beneath(), name, file, flags, outFlags);
    }

    static bool install() {
        beneath() = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs disk = *beneath();
        disk.zName = Name;
        disk.pNext = nullptr;
        disk.xOpen = open;
        if (sqlite3_vfs_register(&disk, 0) != SQLITE_OK)
            throw std::runtime_error("no read-only disk for SQLite");
        return true;
    }
};

} // namespace Deepcall::Testing
