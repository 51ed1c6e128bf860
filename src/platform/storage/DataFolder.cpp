#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "platform/storage/HomeFolder.h"

namespace ragtag {
namespace {

namespace fs = std::filesystem;

/// Far beyond anything the game writes; a larger file is not ours.
constexpr std::uintmax_t MaxFileBytes = 16 << 20;
constexpr std::size_t IdentifierDigits = 32;
constexpr double SecondsBetweenChecks = 1;

std::error_code LastSystemError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            return LastSystemError();
        }
    }
    return {};
}

// Every file is reached through the descriptor of the folder as it was opened and locked, never by its path:
// were the folder replaced between the check and the write, the write would land in the one this game holds.

FileStamp StampOf(const struct stat& status) {
    return {status.st_dev, status.st_ino, status.st_size,
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

/// Only into a file made new: never through a link, and never into a pipe that would take the game's bytes.
/// Its stamp is taken once the bytes are in.
std::error_code WriteTemporary(int folder, const std::string& file, std::string_view bytes, bool sync,
                               FileStamp& stamp) {
    const int descriptor =
        ::openat(folder, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return LastSystemError();
    std::error_code error = WriteAll(descriptor, bytes);
    if (!error && sync && ::fsync(descriptor) != 0) error = LastSystemError();
    struct stat status {};
    if (!error && ::fstat(descriptor, &status) != 0) error = LastSystemError();
    if (::close(descriptor) != 0 && !error) error = LastSystemError();
    if (!error) stamp = StampOf(status);
    return error;
}

std::error_code AppendBytes(int folder, const std::string& file, std::string_view bytes) {
    const int descriptor =
        ::openat(folder, file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return LastSystemError();
    std::error_code error = WriteAll(descriptor, bytes);
    if (::close(descriptor) != 0 && !error) error = LastSystemError();
    return error;
}

std::error_code RenameFile(int folder, const std::string& from, const std::string& to) {
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? std::error_code() : LastSystemError();
}

/// Until the folder is synced too, a power cut may bring back the old name and with it the old content.
std::error_code SyncFolder(int folder) {
    const int descriptor = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return LastSystemError();
    std::error_code error;
    if (::fsync(descriptor) != 0) error = LastSystemError();
    ::close(descriptor);
    return error;
}

/// Whether a file can be made in the folder and take a byte, without leaving one behind.
std::error_code TryWriting(int folder) {
    const int descriptor = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    // A file system without nameless files: the first real write will tell.
    if (descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) return {};
    if (descriptor < 0) return LastSystemError();
    std::error_code error;
    if (::write(descriptor, "", 1) != 1) error = LastSystemError();
    ::close(descriptor);
    return error;
}

/// Whether anything at all stands at the name, a dangling link included; and whether it is a plain file.
bool Occupied(int folder, const std::string& name, bool* plainFile = nullptr) {
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (plainFile) *plainFile = S_ISREG(status.st_mode);
    return true;
}

/// Reads into `bytes`, at most `limit` of them; what stands at the name must be a plain file. `stamp`, if
/// given, gets the file's.
std::error_code ReadFile(int folder, const std::string& name, std::size_t limit, std::string& bytes,
                         FileStamp* stamp = nullptr) {
    const int descriptor = ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return LastSystemError();
    struct stat status {};
    std::error_code error;
    if (::fstat(descriptor, &status) != 0) error = LastSystemError();
    if (!error && S_ISDIR(status.st_mode)) error = std::make_error_code(std::errc::is_a_directory);
    if (!error && !S_ISREG(status.st_mode)) error = std::make_error_code(std::errc::invalid_argument);
    bytes.clear();
    while (!error && bytes.size() < limit) {
        char buffer[1 << 16];
        const ssize_t got = ::read(descriptor, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (got == 0) break;
        if (got > 0) {
            bytes.append(buffer, got);
        } else if (errno != EINTR) {
            error = LastSystemError();
        }
    }
    ::close(descriptor);
    if (!error && stamp) *stamp = StampOf(status);
    return error;
}

/// The failures of a step that something at its name may have caused: a folder, a pipe or a link.
bool MayBeInTheWay(std::error_code error) {
    for (const std::errc cause :
         {std::errc::is_a_directory, std::errc::too_many_symbolic_link_levels,
          std::errc::no_such_device_or_address, std::errc::invalid_argument, std::errc::directory_not_empty,
          std::errc::file_exists, std::errc::text_file_busy, std::errc::resource_unavailable_try_again}) {
        if (error == cause) return true;
    }
    return false;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

/// The first 32 digits of the first run of at least as many in the line, whatever stands around them.
std::optional<std::string> DigitsIn(std::string_view line) {
    for (std::size_t start = 0; start < line.size();) {
        const auto from = std::find_if(line.begin() + start, line.end(), IsHexDigit);
        const auto to = std::find_if_not(from, line.end(), IsHexDigit);
        if (to - from >= static_cast<std::ptrdiff_t>(IdentifierDigits))
            return std::string(from, from + IdentifierDigits);
        start = to - line.begin();
    }
    return std::nullopt;
}

DataFolder::IdentifierFile ReadIdentifierFile(int folder, const char* name) {
    DataFolder::IdentifierFile file{name};
    // Enough for the identifier with whatever may wrap it on its line, and no more: a file of any size is
    // read this far only.
    constexpr std::size_t Enough = 2 * IdentifierDigits;
    std::string text;
    const std::error_code error = ReadFile(folder, name, Enough, text);
    if (error == std::errc::no_such_file_or_directory) {
        file.loss = "is missing";
        return file;
    }
    file.holdsSomething = true;
    if (error) {
        file.loss = fmt::format("cannot be read ({})", error.message());
        return file;
    }
    if (text.size() < Enough && text.find_first_not_of(" \t\r\n") == std::string::npos) {
        file.holdsSomething = false;
        file.loss = "holds no identifier";
        return file;
    }
    const std::optional<std::string> digits = DigitsIn(std::string_view(text).substr(0, text.find('\n')));
    if (!digits) {
        file.loss = "is damaged";
        return file;
    }
    file.candidates.push_back(*digits);
    std::string lower = *digits;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower != *digits) file.candidates.push_back(std::move(lower));
    file.inOwnForm = text == *digits + "\n";
    return file;
}

}  // namespace

DataFolder::DataFolder(fs::path folder, bool syncWrites) : path(std::move(folder)), syncWrites(syncWrites) {
    if (path.empty()) return;
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Log::Error("Cannot make the data folder {}: {}", path.string(), error.message());
    lastLoggedError = error;
    lock = FolderLock(path);
    // A game that cannot keep its progress says so before anything is played.
    launchCheck = error ? error : Reachable() ? TryWriting(Folder()) : Unreachable();
    LogFailure("", launchCheck);
}

fs::path DataFolder::Standard() { return StandardDataFolder(); }

bool DataFolder::Reachable() const { return lock.Descriptor() >= 0; }

std::error_code DataFolder::Unreachable() const {
    return lock.OpenError() ? lock.OpenError() : std::make_error_code(std::errc::no_such_file_or_directory);
}

bool DataFolder::Exists(const std::string& name) const {
    struct stat status {};
    return Reachable() && ::fstatat(Folder(), name.c_str(), &status, 0) == 0;
}

std::uintmax_t DataFolder::Size(const std::string& name) const {
    struct stat status {};
    return Reachable() && ::fstatat(Folder(), name.c_str(), &status, 0) == 0 ? status.st_size : 0;
}

std::optional<std::string> DataFolder::Read(const std::string& name) const {
    if (!Exists(name)) return std::nullopt;
    std::string bytes;
    std::error_code error = ReadFile(Folder(), name, MaxFileBytes + 1, bytes);
    if (!error && bytes.size() > MaxFileBytes) error = std::make_error_code(std::errc::file_too_large);
    if (!error) return bytes;
    Log::Error("Cannot read {}: {}", (path / name).string(), error.message());
    return std::nullopt;
}

// The record.

DataFolder::Entry& DataFolder::EntryFor(const std::string& name, Kind kind) {
    const auto found = std::ranges::find(record, name, &Entry::name);
    Entry& entry = found != record.end() ? *found : record.emplace_back(Entry{.name = name, .kind = kind});
    if (!kind.backupName.empty()) entry.backupName = kind.backupName;
    entry.kind = std::move(kind);
    return entry;
}

const DataFolder::Landed* DataFolder::LandedAt(const std::string& name) const {
    const auto found = std::ranges::find(landed, name, &Landed::name);
    return found == landed.end() ? nullptr : &*found;
}

const DataFolder::Entry* DataFolder::OwnerOf(const std::string& name) const {
    const auto found = std::ranges::find_if(
        record, [&](const Entry& entry) { return entry.name == name || entry.backupName == name; });
    return found == record.end() ? nullptr : &*found;
}

void DataFolder::NoteLanded(const std::string& name, const std::string& owner, std::string bytes,
                            FileStamp stamp) {
    const auto found = std::ranges::find(landed, name, &Landed::name);
    Landed& note = found != landed.end() ? *found : landed.emplace_back(Landed{.name = name});
    note.owner = owner;
    note.bytes = std::move(bytes);
    note.stamp = stamp;
}

std::vector<std::string> DataFolder::KeptNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : record) {
        names.push_back(entry.name);
        if (!entry.backupName.empty()) names.push_back(entry.backupName);
    }
    return names;
}

DataFolder::Verdict DataFolder::Judge(int folder, const std::string& name) {
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Verdict::Missing : Verdict::InTheWay;
    if (!S_ISREG(status.st_mode)) return Verdict::InTheWay;
    const Landed* note = LandedAt(name);
    if (note && note->stamp == StampOf(status)) return Verdict::Ours;
    const Entry* owner = OwnerOf(name);
    std::string bytes;
    FileStamp stamp;
    if (!owner || ReadFile(folder, name, MaxFileBytes + 1, bytes, &stamp)) return Verdict::Foreign;
    // A write that landed but reported a failure left what is pending, or what was pending then; one before
    // it, what the file or its backup held.
    const bool ours = bytes == owner->bytes || (!owner->unconfirmed.empty() && bytes == owner->unconfirmed) ||
                      std::ranges::any_of(landed, [&](const Landed& other) {
                          return other.owner == owner->name && other.bytes == bytes;
                      });
    if (!ours) return Verdict::Foreign;
    NoteLanded(name, owner->name, std::move(bytes), stamp);
    return Verdict::Ours;
}

bool DataFolder::KeyOnDisk() const {
    const std::string line = deviceId + "\n";
    return !deviceId.empty() && std::ranges::any_of(record, [&](const Entry& entry) {
        const Landed* note = LandedAt(entry.name);
        return IsIdentifier(entry) && !entry.pending && note && note->bytes == line;
    });
}

const DataFolder::Entry* DataFolder::Find(const std::string& name) const {
    const auto found = std::ranges::find(record, name, &Entry::name);
    return found == record.end() ? nullptr : &*found;
}

bool DataFolder::IsIdentifier(const Entry& entry) {
    return entry.name == DeviceIdFile || entry.name == DeviceIdCopy;
}

void DataFolder::Remember(const std::string& name, Kind kind) {
    Entry& entry = EntryFor(name, std::move(kind));
    for (const std::string& file : {entry.name, entry.backupName}) {
        std::string bytes;
        FileStamp stamp;
        if (file.empty() || !Reachable() || ReadFile(Folder(), file, MaxFileBytes + 1, bytes, &stamp))
            continue;
        if (file == entry.name) entry.bytes = bytes;
        NoteLanded(file, entry.name, std::move(bytes), stamp);
    }
    entry.pending = false;
    entry.failure = {};
}

bool DataFolder::Keep(const std::string& name, std::string bytes, Kind kind) {
    Entry& entry = EntryFor(name, std::move(kind));
    entry.bytes = std::move(bytes);
    if (path.empty()) return true;
    MarkPending(entry);
    WritePending();
    return !IsPending(name);
}

bool DataFolder::IsPending(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry && entry->pending;
}

DataFolder::SaveState DataFolder::State() const {
    if (anotherGamesFolder) return {.kind = SaveState::Kind::AnotherGamesFolder};
    const Entry* oldestFailed = nullptr;
    const Entry* oldest = nullptr;
    int pending = 0;
    for (const Entry& entry : record) {
        if (!entry.pending) continue;
        ++pending;
        if (!oldest || entry.pendingSince < oldest->pendingSince) oldest = &entry;
        if (entry.failure && (!oldestFailed || entry.pendingSince < oldestFailed->pendingSince))
            oldestFailed = &entry;
    }
    const std::string one = pending == 1 ? oldest->name : "";
    if (oldestFailed) return {.kind = SaveState::Kind::Failing, .why = oldestFailed->failure, .file = one};
    if (launchCheck) return {.kind = SaveState::Kind::Failing, .why = launchCheck};
    if (oldest) return {.kind = SaveState::Kind::Waiting, .file = one};
    return {};
}

void DataFolder::MarkPending(Entry& entry) {
    if (!std::exchange(entry.pending, true)) entry.pendingSince = ++pendings;
}

void DataFolder::MarkAllPending() {
    for (const bool identifiers : {true, false}) {
        for (Entry& entry : record)
            if (IsIdentifier(entry) == identifiers) MarkPending(entry);
    }
}

void DataFolder::Tick(double realSeconds) {
    if (path.empty() || anotherGamesFolder || realSeconds < nextTick) return;
    nextTick = realSeconds + SecondsBetweenChecks;
    if (ClaimEveryFile()) LandPending();
    // A folder mended in play shows it even when nothing waits to be written.
    if (launchCheck && !anotherGamesFolder && std::ranges::none_of(record, &Entry::pending))
        launchCheck = Reachable() ? TryWriting(Folder()) : Unreachable();
}

void DataFolder::Close() {
    if (!path.empty() && ClaimEveryFile()) LandPending();
}

void DataFolder::WritePending() {
    if (Claim()) LandPending();
}

void DataFolder::LandPending() {
    std::erase_if(toSetAside, [this](Blocked& blocked) {
        if (!Occupied(Folder(), blocked.name)) return true;
        blocked.error = MoveAside(blocked.name, "cannot be used");
        return !blocked.error;
    });
    for (const bool identifiers : {true, false}) {
        for (Entry& entry : record) {
            if (anotherGamesFolder) return;
            if (!entry.pending || IsIdentifier(entry) != identifiers) continue;
            // What the key on disk does not unscramble, no later run could read.
            if (entry.kind.scrambled && !KeyOnDisk()) continue;
            Land(entry);
        }
    }
}

void DataFolder::Land(Entry& entry) {
    for (const Blocked& blocked : toSetAside) {
        if (blocked.name == entry.name || blocked.name == entry.kind.backupName) {
            entry.failure = blocked.error;
            return;
        }
    }
    const std::error_code error = WriteFile(entry);
    // Found to be another game's: that is said once, and is no failure of the disk.
    if (anotherGamesFolder) return;
    LogFailure(entry.name, error);
    entry.failure = error;
    if (error) return;
    entry.pending = false;
    // Once all is on disk again, the next failure is news, even if it is the same as the last one.
    if (std::ranges::none_of(record, &Entry::pending)) lastLoggedError = {};
    // Whatever went through shows that the folder takes writes.
    launchCheck = {};
    if (afterWrite) afterWrite(std::string(entry.name));
}

std::error_code DataFolder::WriteFile(Entry& entry) {
    if (!Reachable()) return Unreachable();
    const int folder = Folder();
    const std::string& name = entry.name;
    const std::string& backupName = entry.kind.backupName;
    const std::string temporary = name + ".new";
    FileStamp stamp;
    std::error_code error = WriteTemporary(folder, temporary, entry.bytes, syncWrites, stamp);
    if (error == std::errc::file_exists) {
        // A plain file there is what a write that was killed left behind.
        bool plainFile = false;
        if (Occupied(folder, temporary, &plainFile) && plainFile) {
            ::unlinkat(folder, temporary.c_str(), 0);
        } else {
            ClearTheWay(temporary, error);
        }
        error = WriteTemporary(folder, temporary, entry.bytes, syncWrites, stamp);
    }
    // Right before the renames: only what still holds this game's bytes is replaced, and only a file of ours
    // becomes the backup.
    for (const std::string& file : {name, backupName}) {
        if (error || file.empty()) continue;
        const Verdict verdict = Judge(folder, file);
        if (verdict == Verdict::InTheWay) ClearTheWay(file, {});
        if (verdict == Verdict::Foreign) {
            LeaveForFile(file);
            error = std::make_error_code(std::errc::operation_canceled);
        }
    }
    if (!error && !backupName.empty()) {
        const Landed* previous = LandedAt(name);
        const Landed kept = previous ? *previous : Landed{};
        error = RenameFile(folder, name, backupName);
        if (!error && previous) NoteLanded(backupName, name, kept.bytes, kept.stamp);
        // The first write of a file has nothing to keep.
        if (error == std::errc::no_such_file_or_directory) error = {};
    }
    if (!error) {
        error = RenameFile(folder, temporary, name);
        if (error && ClearTheWay(name, error)) error = RenameFile(folder, temporary, name);
        if (error) entry.unconfirmed = entry.bytes;
    }
    if (error) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return error;
    }
    NoteLanded(name, name, entry.bytes, stamp);
    entry.unconfirmed.clear();
    if (!syncWrites) return {};
    // The new content is in the file now; a folder that cannot be synced only leaves it less sure to
    // outlast a power cut, and writing it again would not change that.
    const std::error_code synced = syncFolder ? syncFolder(path) : SyncFolder(folder);
    if (synced && !std::exchange(folderSyncFailureLogged, true)) {
        Log::Warning(
            "Cannot sync the data folder {} after a write ({}); a power cut may bring back a file's "
            "previous content",
            path.string(), synced.message());
    }
    return {};
}

bool DataFolder::ClearTheWay(const std::string& name, std::error_code error) {
    if (error && !MayBeInTheWay(error)) return false;
    bool plainFile = true;
    if (!Occupied(Folder(), name, &plainFile) || plainFile) return false;
    return !MoveAside(name, "is not a file");
}

std::error_code DataFolder::MoveAside(const std::string& name, std::string_view why) {
    std::string newName = name + ".unreadable";
    for (int copy = 2; Occupied(Folder(), newName); ++copy)
        newName = fmt::format("{}.unreadable{}", name, copy);
    const std::error_code error = RenameFile(Folder(), name, newName);
    LogFailure(name, error);
    if (!error) Log::Warning("{} {} and is kept as {}", (path / name).string(), why, newName);
    return error;
}

// The folder.

bool DataFolder::Claim() {
    if (anotherGamesFolder) return false;
    switch (lock.Examine(path)) {
        case FolderLock::Check::FolderChanged:
            return TakeBack();
        case FolderLock::Check::LockFileGone:
            try {
                lock.RetakeFile(path);
            } catch (const std::runtime_error& taken) {
                return LeaveToAnotherGame(taken.what());
            }
            break;
        case FolderLock::Check::Same:
            break;
    }
    if (!Reachable()) return true;
    // A folder that lost its identifier was emptied, or its keys taken: nothing in it can be trusted to be
    // there still.
    const Entry* lost = nullptr;
    for (const Entry& entry : record) {
        if (!IsIdentifier(entry)) continue;
        const Verdict verdict = Judge(Folder(), entry.name);
        if (verdict == Verdict::Foreign) return LeaveForFile(entry.name);
        if (verdict == Verdict::Missing && !entry.pending && !lost) lost = &entry;
    }
    if (lost) {
        Log::Warning("{} was deleted; everything the game keeps is written into its folder again",
                     (path / lost->name).string());
        MarkAllPending();
        LandPending();
    }
    return !anotherGamesFolder;
}

bool DataFolder::ClaimEveryFile() {
    if (!Claim()) return false;
    if (!Reachable()) return true;
    for (Entry& entry : record) {
        if (IsIdentifier(entry)) continue;
        const Verdict verdict = Judge(Folder(), entry.name);
        if (verdict == Verdict::Foreign) return LeaveForFile(entry.name);
        if (verdict == Verdict::Missing && !entry.pending) {
            Log::Warning("{} was deleted; it is written again", (path / entry.name).string());
            MarkPending(entry);
        }
    }
    return true;
}

bool DataFolder::TakeBack() {
    std::error_code error;
    const bool gone = !fs::is_directory(path, error);
    if (gone) fs::create_directories(path, error);
    const int candidate = error ? -1 : ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // The write that follows fails, and says why.
    if (candidate < 0) return true;
    // Judged before it is locked, so that another game's folder is left without a trace.
    std::vector<std::string> missing;
    for (const std::string& name : KeptNames()) {
        const Verdict verdict = Judge(candidate, name);
        if (verdict == Verdict::Foreign) {
            ::close(candidate);
            return LeaveForFile(name);
        }
        if (verdict == Verdict::Missing) missing.push_back(name);
    }
    try {
        lock = FolderLock(candidate, path);
    } catch (const std::runtime_error& taken) {
        lock = {};
        return LeaveToAnotherGame(taken.what());
    }
    // What it lacks is written again; a backup comes back with the file's next write. A byte-identical copy
    // lacks nothing, and is taken without a word.
    bool lacking = false;
    for (Entry& entry : record) {
        if (std::ranges::find(missing, entry.name) == missing.end()) continue;
        MarkPending(entry);
        lacking = true;
    }
    if (lacking) {
        Log::Warning("The data folder {} was {}; whatever it lacks is written into it again", path.string(),
                     gone ? "gone and is made again" : "replaced");
    }
    LandPending();
    return !anotherGamesFolder;
}

bool DataFolder::LeaveToAnotherGame(const std::string& why) {
    anotherGamesFolder = true;
    Log::Error("Nothing more is saved in this run: {}", why);
    return false;
}

bool DataFolder::LeaveForFile(const std::string& name) {
    return LeaveToAnotherGame(
        fmt::format("{} holds what this game did not write there", (path / name).string()));
}

// The identifier.

std::array<DataFolder::IdentifierFile, 2> DataFolder::ReadIdentifierFiles() const {
    if (path.empty() || !Reachable())
        return {IdentifierFile{.name = DeviceIdFile, .loss = "is missing"},
                IdentifierFile{.name = DeviceIdCopy, .loss = "is missing"}};
    return {ReadIdentifierFile(Folder(), DeviceIdFile), ReadIdentifierFile(Folder(), DeviceIdCopy)};
}

std::string DataFolder::NewIdentifier() {
    // Not drawn from the game's seeded source: two installs must differ, and a run must not depend on it.
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

void DataFolder::AdoptIdentifier(const std::string& identifier) {
    deviceId = identifier;
    for (const IdentifierFile& file : ReadIdentifierFiles()) {
        // Another identifier, or a damaged one, may yet be the key to files set aside: it is kept too. The
        // same identifier in another form, or a blank file, is this game's to write again.
        if (file.holdsSomething && !file.Holds(identifier)) {
            SetAside(file.name);
        } else {
            Remember(file.name);
        }
        if (!file.inOwnForm || file.candidates.front() != identifier) Keep(file.name, identifier + "\n");
    }
}

// Other files.

bool DataFolder::Append(const std::string& name, std::string_view bytes) {
    if (path.empty()) return true;
    if (!Claim()) return false;
    const std::error_code error = Reachable() ? AppendBytes(Folder(), name, bytes) : Unreachable();
    LogFailure(name, error);
    return !error;
}

bool DataFolder::Rename(const std::string& name, const std::string& newName) {
    if (path.empty()) return true;
    if (!Claim()) return false;
    const std::error_code error = Reachable() ? RenameFile(Folder(), name, newName) : Unreachable();
    LogFailure(name, error);
    return !error;
}

bool DataFolder::SetAside(const std::string& name) {
    if (!Reachable() || !Occupied(Folder(), name)) return true;
    const std::error_code error = Claim() ? MoveAside(name, "cannot be used")
                                          : std::make_error_code(std::errc::device_or_resource_busy);
    if (!error) return true;
    // Nothing is written over it until it has been moved.
    if (std::ranges::find(toSetAside, name, &Blocked::name) == toSetAside.end())
        toSetAside.push_back({name, error});
    return false;
}

void DataFolder::LogFailure(const std::string& name, std::error_code error) {
    if (!error || error == lastLoggedError) return;
    Log::Error("Cannot write {}: {}",
               name.empty() ? "in the data folder " + path.string() : (path / name).string(),
               error.message());
    lastLoggedError = error;
}

}  // namespace ragtag
