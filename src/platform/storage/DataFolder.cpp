#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace ragtag {
namespace {

namespace fs = std::filesystem;

constexpr char DeviceIdFile[] = "device-id";
constexpr char DeviceIdCopy[] = "_device-id";
/// Far beyond anything the game writes; a larger file is not ours.
constexpr std::uintmax_t MaxFileBytes = 16 << 20;

std::error_code LastSystemError() { return {errno, std::generic_category()}; }

std::error_code WriteBytes(const fs::path& file, std::string_view bytes, int mode, bool sync) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0644);
    if (descriptor < 0) return LastSystemError();

    std::error_code error;
    while (!bytes.empty() && !error) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            error = LastSystemError();
        }
    }
    if (!error && sync && ::fsync(descriptor) != 0) error = LastSystemError();
    if (::close(descriptor) != 0 && !error) error = LastSystemError();
    return error;
}

/// Until the folder is synced too, a power cut may bring back the old name and with it the old content.
std::error_code SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return LastSystemError();
    std::error_code error;
    if (::fsync(descriptor) != 0) error = LastSystemError();
    ::close(descriptor);
    return error;
}

/// Whether a file can be made in the folder and take a byte, without leaving one behind.
std::error_code TryWriting(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    // A file system without nameless files: the first real write will tell.
    if (descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) return {};
    if (descriptor < 0) return LastSystemError();
    std::error_code error;
    if (::write(descriptor, "", 1) != 1) error = LastSystemError();
    ::close(descriptor);
    return error;
}

/// Made ones are hexadecimal; a first line that is anything but text has been damaged.
bool IsIdentifier(std::string_view line) {
    const auto isText = [](unsigned char c) { return c == '\t' || (c >= 0x20 && c < 0x7f); };
    return line.find_first_not_of(" \t") != std::string_view::npos && std::ranges::all_of(line, isText);
}

/// Not drawn from the game's seeded source: two installs must differ, and a run must not depend on it.
std::string RandomIdentifier() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

DataFolder::DataFolder(fs::path folder, bool syncWrites) : path(std::move(folder)), syncWrites(syncWrites) {
    if (path.empty()) return;
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Log::Error("Cannot make the data folder {}: {}", path.string(), error.message());
    lastLoggedError = error;
    lock = FolderLock(path);
    // Earlier versions locked this empty file instead of the folder.
    if (lock.IsHeld()) ::unlink((path / "lock").c_str());
    // A game that cannot keep its progress says so before anything is played.
    Report("", TryWriting(path));
}

fs::path DataFolder::Standard() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "ragtag";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/ragtag";
}

bool DataFolder::Exists(const std::string& name) const {
    std::error_code error;
    return !path.empty() && fs::exists(path / name, error);
}

std::uintmax_t DataFolder::Size(const std::string& name) const {
    if (path.empty()) return 0;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path / name, error);
    return error ? 0 : size;
}

std::optional<std::string> DataFolder::Read(const std::string& name) const {
    if (!Exists(name)) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path / name, error);
    if (!error && size > MaxFileBytes) error = std::make_error_code(std::errc::file_too_large);
    if (!error) {
        std::string bytes(size, '\0');
        std::ifstream file(path / name, std::ios::binary);
        if (file.read(bytes.data(), static_cast<std::streamsize>(size))) return bytes;
        error = LastSystemError();
    }
    Log::Error("Cannot read {}: {}", (path / name).string(), error.message());
    return std::nullopt;
}

bool DataFolder::Write(const std::string& name, std::string_view bytes, const std::string& backupName) {
    if (path.empty()) return true;
    if (!Claim()) return false;
    const fs::path temporary = path / (name + ".new");
    std::error_code error = WriteBytes(temporary, bytes, O_TRUNC, syncWrites);
    if (!error && !backupName.empty() && Exists(name)) fs::rename(path / name, path / backupName, error);
    if (!error) fs::rename(temporary, path / name, error);
    if (!error && syncWrites) error = SyncFolder(path);
    if (error) ::unlink(temporary.c_str());
    if (!error && afterWrite) afterWrite(name);
    return Report(name, error);
}

bool DataFolder::Append(const std::string& name, std::string_view bytes) {
    if (path.empty()) return true;
    if (!Claim()) return false;
    const std::error_code error = WriteBytes(path / name, bytes, O_APPEND, false);
    LogOnce(name, error);
    return !error;
}

bool DataFolder::Rename(const std::string& name, const std::string& newName) {
    if (path.empty()) return true;
    if (!Claim()) return false;
    std::error_code error;
    fs::rename(path / name, path / newName, error);
    return Report(name, error);
}

bool DataFolder::Claim() {
    if (lock.Covers(path)) return true;
    const bool wasHeld = lock.IsHeld();
    std::error_code error;
    const bool gone = !fs::is_directory(path, error);
    if (gone) fs::create_directories(path, error);
    // The write that follows fails, and says why.
    if (error) return true;
    if (wasHeld) {
        Log::Warning("The data folder {} was {}", path.string(),
                     gone ? "gone and is made again" : "replaced by another and is locked again");
    }
    try {
        lock = FolderLock(path);
        return true;
    } catch (const std::runtime_error& taken) {
        // Tried again at every write, and warned of no more, until the other game lets go.
        lock = {};
        const std::error_code inUse = std::make_error_code(std::errc::device_or_resource_busy);
        if (std::exchange(failing[""], inUse) != inUse) Log::Error("Nothing more is saved: {}", taken.what());
        return false;
    }
}

bool DataFolder::SetAside(const std::string& name) {
    if (!Exists(name)) return true;
    std::string newName = name + ".unreadable";
    for (int copy = 2; Exists(newName); ++copy) newName = fmt::format("{}.unreadable{}", name, copy);
    if (!Rename(name, newName)) return false;
    Log::Warning("{} cannot be used and is kept as {}", (path / name).string(), newName);
    return true;
}

std::optional<std::string> DataFolder::ReadIdentifier(const std::string& name, bool& holdsSomething) const {
    holdsSomething = false;
    if (!Exists(name)) return std::nullopt;
    const std::optional<std::string> text = Read(name);
    holdsSomething = !text || text->find_first_not_of(" \t\r\n") != std::string::npos;
    const std::string line = text ? text->substr(0, text->find_first_of("\r\n")) : std::string();
    if (text && IsIdentifier(line)) return line;
    return std::nullopt;
}

const std::string& DataFolder::DeviceId(bool mayMakeOne) {
    if (deviceId.empty()) {
        bool mainHoldsSomething = false, copyHoldsSomething = false;
        const std::optional<std::string> main = ReadIdentifier(DeviceIdFile, mainHoldsSomething);
        const std::optional<std::string> copy = ReadIdentifier(DeviceIdCopy, copyHoldsSomething);
        const char* loss = mainHoldsSomething     ? "is damaged"
                           : Exists(DeviceIdFile) ? "holds no identifier"
                                                  : "is missing";
        if (main || copy) {
            deviceId = main ? *main : *copy;
            if (!main)
                Log::Warning("{} {}; its copy {} stands in", (path / DeviceIdFile).string(), loss,
                             DeviceIdCopy);
        } else if (!mayMakeOne) {
            // What the lost identifier scrambled, no new one can read.
            Log::Error("{} {}, and so is its copy {}; the files that it scrambled cannot be read without it",
                       (path / DeviceIdFile).string(), loss, DeviceIdCopy);
            return deviceId;
        } else {
            deviceId = RandomIdentifier();
        }
    }
    // An identifier that is on disk nowhere must not be used: no later run could read what it scrambled.
    if (!StoreIdentifier()) deviceId.clear();
    return deviceId;
}

bool DataFolder::StoreIdentifier() {
    bool stored = false;
    for (const std::string name : {DeviceIdFile, DeviceIdCopy}) {
        bool holdsSomething = false;
        if (ReadIdentifier(name, holdsSomething) == deviceId) {
            stored = true;
            continue;
        }
        // Another identifier, or a damaged one, may yet be the key to files set aside: it is kept too.
        if (holdsSomething && !SetAside(name)) continue;
        if (Write(name, deviceId + "\n")) stored = true;
    }
    return stored;
}

std::error_code DataFolder::WriteError() const {
    return failing.empty() ? std::error_code() : failing.begin()->second;
}

void DataFolder::LogOnce(const std::string& name, std::error_code error) {
    // A full or read-only disk fails every write alike, and the log needs to say so only once.
    if (error && error != lastLoggedError) {
        Log::Error("Cannot write {}: {}",
                   name.empty() ? "in the data folder " + path.string() : (path / name).string(),
                   error.message());
    }
    lastLoggedError = error;
}

bool DataFolder::Report(const std::string& name, std::error_code error) {
    LogOnce(name, error);
    if (error) {
        failing[name] = error;
    } else {
        // Whatever went through shows that the folder can be written again.
        failing.erase(name);
        failing.erase("");
    }
    return !error;
}

}  // namespace ragtag
