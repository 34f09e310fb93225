#include "engine/store/StoreLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

StoreLock::Result StoreLock::acquire(const std::string& storePath) {
    release();
    int fd = ::open(lockPath(storePath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        fd = ::open(lockPath(storePath).c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        return Result::Unavailable;
    }
    // A lock of the open file itself, not of the process: a second store in this same process
    // is refused as well.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Result::InUse : Result::Unavailable;
    }
    m_fd = fd;
    return Result::Held;
}

void StoreLock::release() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool StoreLock::heldElsewhere(const std::string& storePath) {
    StoreLock probe;
    return probe.acquire(storePath) == Result::InUse;
}

}  // namespace engine
