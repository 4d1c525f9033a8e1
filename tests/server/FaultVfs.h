#pragma once
// An SQLite VFS over the system's that fails as a full disk or a folder or file
// the server may not write would, made the default VFS while it lives (tests run
// as root, whom file modes do not stop).
#include <atomic>

namespace testsupport {

class FaultVfs {
public:
    enum class Fault {
        None,
        ReadOnlyFile,    // the database opens for reading only
        ReadOnlyFolder,  // no journal can be made beside the database
        FullDisk,        // every write fails with SQLITE_FULL
    };
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    void set(Fault fault) { sFault = fault; }

    static std::atomic<Fault> sFault;
};

}  // namespace testsupport
