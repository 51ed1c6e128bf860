#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace ragtag {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    // The kernel drops the lock with the last descriptor of it, however the process ends.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const bool inUse = errno == EWOULDBLOCK;
    ::close(std::exchange(descriptor, -1));
    if (inUse) throw std::runtime_error("the data folder " + folder.string() + " is in use by another game");
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        FolderLock released(std::move(*this));
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

// Only closed, never unlocked: a child forked from this process shares the lock, and its end must not free
// the folder while this process still runs.
FolderLock::~FolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

bool FolderLock::Covers(const std::filesystem::path& folder) const {
    struct stat locked {
    }, now{};
    return descriptor >= 0 && ::fstat(descriptor, &locked) == 0 && ::stat(folder.c_str(), &now) == 0 &&
           locked.st_dev == now.st_dev && locked.st_ino == now.st_ino;
}

}  // namespace ragtag
