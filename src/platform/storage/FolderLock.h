/// Keeps a second game off a data folder that one is using: each would write its own progress over the
/// other's.
#pragma once

#include <filesystem>

namespace ragtag {

/// A lock on the folder itself, not on a file in it, so that no file removed from under the game frees it.
/// Held by the process, so that a game that crashes or is killed leaves no lock behind.
class FolderLock {
public:
    /// Holds nothing.
    FolderLock() = default;
    /// Throws `std::runtime_error` with a line for the player while another game holds the folder. A folder
    /// that cannot be opened or locked for any other reason goes unlocked, and the game goes on as it would
    /// without it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

    bool IsHeld() const { return descriptor >= 0; }
    /// Whether the folder now at that path is the one locked: false once it was deleted or replaced.
    bool Covers(const std::filesystem::path& folder) const;

private:
    int descriptor = -1;
};

}  // namespace ragtag
