/// The folder that holds everything the game keeps between runs, with the one record of what is on disk.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/storage/FolderLock.h"

namespace ragtag {

/// The look of a file that tells, without reading it, that its bytes have not changed since: the same file,
/// the same size, and the same time of the last change of its bytes. Permissions and the time of a change of
/// anything else are left out, since they change no byte.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

/// How the data folder writes a file that it keeps.
struct KeptFileKind {
    /// The previous content takes this name, once the new one is safely on disk. Empty keeps none.
    std::string backupName{};
    /// Scrambled with the device identifier, so never written while no identifier file holds it.
    bool scrambled = false;
};

/// Files are named without a path. A failure is logged and reported as false or nothing; none throws.
///
/// For each file it keeps, the folder holds the bytes that should be on disk; a file whose latest bytes are
/// not there yet is pending, and is written again with every later write, once a second and as the game
/// quits, until they are. For each name it keeps, the file and its backup, it also holds what this game last
/// loaded or wrote there, and replaces only a file that still holds that: whatever else stands there is
/// another game's. Whatever asks whether progress is saved asks `State`.
class DataFolder {
public:
    static constexpr char DeviceIdFile[] = "device-id";
    static constexpr char DeviceIdCopy[] = "_device-id";

    using Kind = KeptFileKind;

    /// Whether everything kept is on disk, and if not, why.
    struct SaveState {
        /// Waiting: something is pending, and no write of it has failed yet.
        enum class Kind { Saved, Waiting, Failing, AnotherGamesFolder };
        Kind kind = Kind::Saved;
        /// While failing: why the oldest pending write that failed did.
        std::error_code why{};
        /// While failing or waiting: the one file that is pending, or empty when several are, or the folder
        /// itself.
        std::string file{};
    };

    /// One of the two identifier files, as it was found.
    struct IdentifierFile {
        std::string name;
        /// What may be the identifier that it holds: the first 32 hexadecimal digits of its first line, as
        /// written and, where that differs, in lower case. Empty where it holds none.
        std::vector<std::string> candidates{};
        /// It holds exactly the game's own form of its first candidate: the digits and a line feed.
        bool inOwnForm = false;
        /// What is wrong with it, for the log: "is missing", "holds no identifier", "is damaged" or
        /// "cannot be read (why)". Empty for a file that may hold an identifier.
        std::string loss{};
        /// Something that may be the key to a saved game, and must not be written over.
        bool holdsSomething = false;

        bool Holds(const std::string& identifier) const {
            return std::ranges::find(candidates, identifier) != candidates.end();
        }
    };

    /// No folder at all: nothing is found, and writes succeed without a trace.
    DataFolder() = default;
    /// Makes the folder if it is missing, tries a write in it, and holds its lock; throws
    /// `std::runtime_error` while another game does. Without `syncWrites` a write survives a kill but not a
    /// power cut.
    DataFolder(std::filesystem::path folder, bool syncWrites);

    /// The user's folder for this game; see `StandardDataFolder`, which throws where there is no home folder.
    static std::filesystem::path Standard();

    const std::filesystem::path& Path() const { return path; }
    bool Exists(const std::string& name) const;
    /// The size in bytes; 0 for a missing file.
    std::uintmax_t Size(const std::string& name) const;
    /// The whole file. A missing one is no error.
    std::optional<std::string> Read(const std::string& name) const;

    /// Notes what the file and its backup hold now, as loading found them: this game's own bytes.
    void Remember(const std::string& name, Kind kind = {});
    /// From now on the file is to hold these bytes. They are written at once, after every other pending file
    /// and the identifier first; false while they are not on disk. A kill or a full disk at any moment leaves
    /// the old or the new content.
    bool Keep(const std::string& name, std::string bytes, Kind kind = {});
    bool IsPending(const std::string& name) const;
    SaveState State() const;

    /// Call every frame with the real time in seconds: once a second it checks that the folder is still
    /// there and this game's, heals it, and writes whatever is pending.
    void Tick(double realSeconds);
    /// The same check and writes, as the game quits: a folder deleted after the last write comes back whole.
    void Close();

    /// Both identifier files as they are now. Reads no more of each than the start of its first line.
    std::array<IdentifierFile, 2> ReadIdentifierFiles() const;
    /// Made at random: 32 hexadecimal digits.
    static std::string NewIdentifier();
    /// Decided once, at load: both identifier files are to hold this one, in the game's own form, from now
    /// on. A file that held something else than this identifier is kept as *.unreadable first.
    void AdoptIdentifier(const std::string& identifier);
    /// Empty until one is adopted.
    const std::string& DeviceId() const { return deviceId; }

    /// For logs: a failed append does not count as a failed write.
    bool Append(const std::string& name, std::string_view bytes);
    bool Rename(const std::string& name, const std::string& newName);
    /// Moves a file that cannot be used out of the way, under a name that no other file has. Where it cannot
    /// be moved now, nothing is written over it until it has been, and this is false.
    bool SetAside(const std::string& name);

    /// Told the name of each kept file that has been replaced, once the new content is in place: tests stop
    /// the game there, or keep what the disk held at that moment.
    std::function<void(const std::string& name)> afterWrite;
    /// Syncs the folder after a rename. Tests replace it to act as a file system that cannot.
    std::function<std::error_code(const std::filesystem::path& folder)> syncFolder;

private:
    struct Entry {
        std::string name;
        Kind kind;
        /// What the file is to hold.
        std::string bytes{};
        /// The backup's name, once the file has had one: still a name of the file's after a write that
        /// makes no backup.
        std::string backupName{};
        /// What a rename that reported a failure may have put in place all the same, as a network folder's
        /// may: until a later write lands, the file may hold it.
        std::string unconfirmed{};
        bool pending = false;
        /// Orders pending files by when they became pending.
        std::uint64_t pendingSince = 0;
        std::error_code failure{};
    };

    /// What a name of the folder held when this game last loaded or wrote it.
    struct Landed {
        std::string name;
        /// The kept file whose name or backup name it is.
        std::string owner;
        std::string bytes;
        FileStamp stamp;
    };
    /// What stands at a kept name now, against what this game put there.
    enum class Verdict { Ours, Missing, InTheWay, Foreign };

    Entry& EntryFor(const std::string& name, Kind kind);
    const Entry* Find(const std::string& name) const;
    const Landed* LandedAt(const std::string& name) const;
    const Entry* OwnerOf(const std::string& name) const;
    void NoteLanded(const std::string& name, const std::string& owner, std::string bytes, FileStamp stamp);
    /// The names that this game keeps: each kept file, and each backup that it has loaded or written.
    std::vector<std::string> KeptNames() const;
    /// Rule by content: ours while the name holds what it last loaded or wrote under the file's names, or
    /// what is pending for it. A changed stamp alone costs a read, and is noted when the bytes are ours.
    Verdict Judge(int folder, const std::string& name);
    /// Whether an identifier file holds, byte for byte, the key in use.
    bool KeyOnDisk() const;
    static bool IsIdentifier(const Entry& entry);
    void MarkPending(Entry& entry);
    void MarkAllPending();
    /// Claims the folder, then writes every pending file that may be written, identifier first.
    void WritePending();
    void LandPending();
    void Land(Entry& entry);
    std::error_code WriteFile(Entry& entry);
    /// Whatever stands at a name that the next step needs, and is not a file of ours, is kept aside.
    bool ClearTheWay(const std::string& name, std::error_code error);
    /// Renames to *.unreadable, without a claim: for use inside a write, which has made one.
    std::error_code MoveAside(const std::string& name, std::string_view why);

    /// The folder as this game opened and locked it.
    int Folder() const { return lock.Descriptor(); }
    bool Reachable() const;
    /// Why a write cannot reach the folder while it is not.
    std::error_code Unreachable() const;

    /// Before every change: the folder at `path` is the one this game holds, and its identifier files hold
    /// the key. One that was deleted is made again, and one that holds only what this game wrote, an empty
    /// one included, is taken and gets back whatever it lacks. False once the folder is another game's.
    bool Claim();
    bool TakeBack();
    /// Once a second and at quit: every kept file is still there, or is written again.
    bool ClaimEveryFile();
    bool LeaveToAnotherGame(const std::string& why);
    bool LeaveForFile(const std::string& name);

    /// A full or read-only disk fails every write alike: each failure is logged once, until everything kept
    /// is on disk again.
    void LogFailure(const std::string& name, std::error_code error);

    std::filesystem::path path;
    FolderLock lock;
    bool syncWrites = false;
    std::string deviceId;
    /// The record: each kept file, in the order in which it was first kept.
    std::vector<Entry> record;
    /// Each kept name that this game has loaded or written.
    std::vector<Landed> landed;
    std::uint64_t pendings = 0;
    /// Files that could not be used and could not be moved aside yet, with why.
    struct Blocked {
        std::string name;
        std::error_code error;
    };
    std::vector<Blocked> toSetAside;
    /// Why the write tried at launch failed, until a write goes through.
    std::error_code launchCheck;
    /// Found holding another game's saved game, or locked by another game: nothing more is written.
    bool anotherGamesFolder = false;
    double nextTick = 0;
    bool folderSyncFailureLogged = false;
    std::error_code lastLoggedError;
};

}  // namespace ragtag
