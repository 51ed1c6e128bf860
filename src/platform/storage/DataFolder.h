/// The folder that holds everything the game keeps between runs.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/FolderLock.h"

namespace ragtag {

/// Files are named without a path. A failure is logged and reported as false or nothing; none throws.
class DataFolder {
public:
    /// No folder at all: nothing is found, and writes succeed without a trace.
    DataFolder() = default;
    /// Makes the folder if it is missing, and again at a write after it was deleted. Holds its lock, and
    /// throws `std::runtime_error` while another game does. Without `syncWrites` a write survives a kill but
    /// not a power cut.
    DataFolder(std::filesystem::path folder, bool syncWrites);

    /// The user's folder for this game: $XDG_DATA_HOME/ragtag, else ~/.local/share/ragtag.
    static std::filesystem::path Standard();

    const std::filesystem::path& Path() const { return path; }
    bool Exists(const std::string& name) const;
    /// The size in bytes; 0 for a missing file.
    std::uintmax_t Size(const std::string& name) const;

    /// The whole file. A missing one is no error.
    std::optional<std::string> Read(const std::string& name) const;

    /// Replaces the file so that a kill or a full disk at any moment leaves the old or the new content. With
    /// a `backupName` the old file takes that name, but only once the new content is safely on disk.
    bool Write(const std::string& name, std::string_view bytes, const std::string& backupName = {});
    bool Append(const std::string& name, std::string_view bytes);
    bool Rename(const std::string& name, const std::string& newName);

    /// Told the name of each file that Write has replaced, once the new content is in place: tests stop the
    /// game there, or keep what the disk held at that moment.
    std::function<void(const std::string& name)> afterWrite;

    /// Moves a file that cannot be used out of the way, under a name that no other file has.
    bool SetAside(const std::string& name);

    /// The first line of the file "device-id". A file that is missing or blank is made at random, but only
    /// `mayMakeOne`: never while a file scrambled with the old identifier is there. Empty while there is no
    /// identifier that may be used; asked again every time until then.
    const std::string& DeviceId(bool mayMakeOne);

private:
    bool Report(const std::string& name, std::error_code error);
    /// Whether the write failed only because the folder had been deleted, and the folder is there again.
    bool MadeAgain(std::error_code error);

    std::filesystem::path path;
    FolderLock lock;
    bool syncWrites = false;
    std::string deviceId;
    /// A full or read-only disk fails every write alike, and the log needs to say so only once.
    std::error_code lastWriteError;
};

}  // namespace ragtag
