/// The folder that holds everything the game keeps between runs.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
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
    /// Makes the folder if it is missing, tries a write in it, and holds its lock; throws
    /// `std::runtime_error` while another game does. Without `syncWrites` a write survives a kill but not a
    /// power cut.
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
    /// For logs: a failed append does not count as a failed write.
    bool Append(const std::string& name, std::string_view bytes);
    bool Rename(const std::string& name, const std::string& newName);

    /// Told the name of each file that Write has replaced, once the new content is in place: tests stop the
    /// game there, or keep what the disk held at that moment.
    std::function<void(const std::string& name)> afterWrite;

    /// Moves a file that cannot be used out of the way, under a name that no other file has.
    bool SetAside(const std::string& name);

    /// The identifier in "device-id", kept with a copy in "_device-id" that stands in for a main file that is
    /// missing, blank or damaged. Either file that lacks it is written again whenever it is asked for, so a
    /// file deleted from under the game comes back with the next save. A new one is made at random only
    /// `mayMakeOne`: never while a file scrambled with the old identifier is there; what neither file could
    /// give is then kept as *.unreadable. Empty while there is no identifier that may be used.
    const std::string& DeviceId(bool mayMakeOne);

    /// Why progress cannot be written here now: the failure of the latest write of a file that still fails,
    /// or of the check at the start. Nothing while every write goes through.
    std::error_code WriteError() const;

private:
    /// Before every change: the folder at `path` is the one this game holds. One that was deleted is made
    /// again, and one that was deleted or replaced is locked again. False while another game holds it.
    bool Claim();
    /// Logs a failure unless it is the same as the one before, and keeps or clears it in `failing`.
    bool Report(const std::string& name, std::error_code error);
    void LogOnce(const std::string& name, std::error_code error);
    /// The identifier on the file's first line, if it holds one. `holdsSomething` also for a file that
    /// cannot be read or holds something else.
    std::optional<std::string> ReadIdentifier(const std::string& name, bool& holdsSomething) const;
    /// Writes the identifier into either file that lacks it, after keeping aside what it held. False when
    /// neither file holds it afterwards.
    bool StoreIdentifier();

    std::filesystem::path path;
    FolderLock lock;
    bool syncWrites = false;
    std::string deviceId;
    /// The files whose latest write failed, with why; "" stands for the folder itself. Each is logged once.
    std::map<std::string, std::error_code> failing;
    std::error_code lastLoggedError;
};

}  // namespace ragtag
