/// Keeps a second game off a data folder that one is using: each would write its own progress over the
/// other's.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <system_error>

namespace ragtag {

/// Two locks, both held by the process, so that a game that crashes or is killed leaves none behind: one on
/// the folder itself, which no file removed from it frees, and one on its file "lock", which earlier
/// versions take and which serves where a folder cannot be opened or locked (one that cannot be listed, or a
/// network folder).
class FolderLock {
public:
    static constexpr char FileName[] = "lock";

    /// What the folder at the path is now, against the one locked.
    enum class Check { Same, LockFileGone, FolderChanged };

    /// Holds nothing.
    FolderLock() = default;
    /// Throws `std::runtime_error` with a line for the player while another game holds either lock. A lock
    /// that cannot be taken for any other reason is done without.
    explicit FolderLock(const std::filesystem::path& folder);
    /// The same, for the folder as it was opened already: a descriptor opened with O_PATH, which this takes.
    FolderLock(int pathDescriptor, const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

    bool IsHeld() const { return folderDescriptor >= 0 || fileDescriptor >= 0; }
    /// The folder as it was opened, to reach its files by: what a write puts there goes into this folder
    /// even if another has taken its place at the path meanwhile. -1 where it could not be opened.
    int Descriptor() const { return pathDescriptor; }
    /// Why it could not be opened.
    std::error_code OpenError() const { return openError; }
    Check Examine(const std::filesystem::path& folder) const;
    /// Makes and locks the file again after it was deleted; throws as the constructor does.
    void RetakeFile(const std::filesystem::path& folder);

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool known = false;
        bool operator==(const Identity&) const = default;
    };
    static Identity IdentityOf(int descriptor, const char* name, int flags);
    void TakeFile(const std::filesystem::path& folder);
    void Release();

    int pathDescriptor = -1;
    std::error_code openError{};
    int folderDescriptor = -1;
    int fileDescriptor = -1;
    Identity folderIdentity{};
    Identity fileIdentity{};
};

}  // namespace ragtag
