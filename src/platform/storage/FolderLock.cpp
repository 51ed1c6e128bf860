#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace ragtag {
namespace {

[[noreturn]] void RefuseForAnotherGame(const std::filesystem::path& folder) {
    throw std::runtime_error("the data folder " + folder.string() + " is in use by another game");
}

/// The descriptor, locked; -1 where it could not be locked for a reason other than another game.
int Lock(int descriptor, bool& inUse) {
    if (descriptor < 0) return -1;
    // The kernel drops the lock with the last descriptor of it, however the process ends.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
    inUse = inUse || errno == EWOULDBLOCK;
    ::close(descriptor);
    return -1;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    bool inUse = false;
    folderDescriptor = Lock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), inUse);
    if (inUse) RefuseForAnotherGame(folder);
    folderIdentity = IdentityOf(folder);
    TakeFile(folder);
}

void FolderLock::TakeFile(const std::filesystem::path& folder) {
    bool inUse = false;
    const std::filesystem::path file = folder / FileName;
    fileDescriptor = Lock(::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644), inUse);
    if (inUse) {
        Release();
        RefuseForAnotherGame(folder);
    }
    fileIdentity = fileDescriptor >= 0 ? IdentityOf(file) : Identity{};
}

void FolderLock::RetakeFile(const std::filesystem::path& folder) {
    if (fileDescriptor >= 0) ::close(std::exchange(fileDescriptor, -1));
    TakeFile(folder);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folderDescriptor(std::exchange(other.folderDescriptor, -1)),
      fileDescriptor(std::exchange(other.fileDescriptor, -1)),
      folderIdentity(std::exchange(other.folderIdentity, {})),
      fileIdentity(std::exchange(other.fileIdentity, {})) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        folderDescriptor = std::exchange(other.folderDescriptor, -1);
        fileDescriptor = std::exchange(other.fileDescriptor, -1);
        folderIdentity = std::exchange(other.folderIdentity, {});
        fileIdentity = std::exchange(other.fileIdentity, {});
    }
    return *this;
}

FolderLock::~FolderLock() { Release(); }

// Only closed, never unlocked: a child forked from this process shares the locks, and its end must not free
// the folder while this process still runs.
void FolderLock::Release() {
    if (folderDescriptor >= 0) ::close(std::exchange(folderDescriptor, -1));
    if (fileDescriptor >= 0) ::close(std::exchange(fileDescriptor, -1));
    folderIdentity = fileIdentity = {};
}

FolderLock::Identity FolderLock::IdentityOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    return {status.st_dev, status.st_ino, true};
}

FolderLock::Check FolderLock::Examine(const std::filesystem::path& folder) const {
    if (!folderIdentity.known || IdentityOf(folder) != folderIdentity) return Check::FolderChanged;
    if (fileDescriptor >= 0 && IdentityOf(folder / FileName) != fileIdentity) return Check::LockFileGone;
    return Check::Same;
}

}  // namespace ragtag
