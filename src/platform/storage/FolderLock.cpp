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

void Close(int& descriptor) {
    if (descriptor >= 0) ::close(std::exchange(descriptor, -1));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    // Opened once: everything below, and every file of the game, is reached through this one.
    : FolderLock(folder.empty() ? -1 : ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC), folder) {}

FolderLock::FolderLock(int descriptor, const std::filesystem::path& folder) : pathDescriptor(descriptor) {
    if (folder.empty()) return;
    if (pathDescriptor < 0) {
        openError = {errno, std::generic_category()};
        return;
    }
    folderIdentity = IdentityOf(pathDescriptor, "", AT_EMPTY_PATH);
    bool inUse = false;
    folderDescriptor = Lock(::openat(pathDescriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC), inUse);
    if (inUse) {
        Release();
        RefuseForAnotherGame(folder);
    }
    TakeFile(folder);
}

void FolderLock::TakeFile(const std::filesystem::path& folder) {
    bool inUse = false;
    fileDescriptor =
        Lock(::openat(pathDescriptor, FileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644), inUse);
    if (inUse) {
        Release();
        RefuseForAnotherGame(folder);
    }
    fileIdentity = fileDescriptor >= 0 ? IdentityOf(fileDescriptor, "", AT_EMPTY_PATH) : Identity{};
}

void FolderLock::RetakeFile(const std::filesystem::path& folder) {
    Close(fileDescriptor);
    TakeFile(folder);
}

FolderLock::FolderLock(FolderLock&& other) noexcept { *this = std::move(other); }

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        pathDescriptor = std::exchange(other.pathDescriptor, -1);
        openError = std::exchange(other.openError, {});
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
    Close(pathDescriptor);
    Close(folderDescriptor);
    Close(fileDescriptor);
    folderIdentity = fileIdentity = {};
}

FolderLock::Identity FolderLock::IdentityOf(int descriptor, const char* name, int flags) {
    struct stat status {};
    if (::fstatat(descriptor, name, &status, flags) != 0) return {};
    return {status.st_dev, status.st_ino, true};
}

FolderLock::Check FolderLock::Examine(const std::filesystem::path& folder) const {
    if (!folderIdentity.known || IdentityOf(AT_FDCWD, folder.c_str(), 0) != folderIdentity)
        return Check::FolderChanged;
    if (fileDescriptor >= 0 && IdentityOf(pathDescriptor, FileName, AT_SYMLINK_NOFOLLOW) != fileIdentity)
        return Check::LockFileGone;
    return Check::Same;
}

}  // namespace ragtag
