#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace ragtag {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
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

}  // namespace ragtag
