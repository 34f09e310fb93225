// One running copy per save: an exclusive lock on "<store>.lock", held for as long as the store
// is open. A second copy of the game on the same save finds it taken and is refused, so the two
// can never overwrite each other's progress. The lock goes with the process, so a copy that was
// killed never leaves the save locked.
#pragma once

#include <string>

namespace engine {

class StoreLock {
public:
    enum class Result {
        Held,        // this store holds the save
        InUse,       // another running copy holds it
        Unavailable  // no lock can be taken here (a read-only folder): the store goes on without one
    };

    StoreLock() = default;
    ~StoreLock() { release(); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    Result acquire(const std::string& storePath);
    void release();

    // Whether another running copy holds the save at `storePath` now (takes and drops the lock).
    static bool heldElsewhere(const std::string& storePath);

    static std::string lockPath(const std::string& storePath) { return storePath + ".lock"; }

private:
    int m_fd = -1;
};

}  // namespace engine
