#pragma once

namespace vexa::test {

// What the disk does to the store, whoever runs the tests (root ignores permissions).
enum class DiskFault {
    None,
    // The folder and the file take no writes: every open is read-only, as for a read-only
    // file in a read-only folder.
    ReadOnly,
    // The shared-memory file cannot grow, which is how a full disk answers a WAL open.
    ShmFull,
};

// An SQLite VFS named "faulty" over the default one; the fault applies to files opened
// after it is set. Returns the name to pass to openSqliteStore.
const char* faultyVfs(DiskFault fault);

}  // namespace vexa::test
