#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/core/Log.h"

namespace ragtag {
namespace {

namespace fs = std::filesystem;

constexpr char DeviceIdFile[] = "device-id";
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

/// Not drawn from the game's seeded source: two installs must differ, and a run must not depend on it.
std::string RandomIdentifier() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

DataFolder::DataFolder(fs::path folder, bool syncWrites)
    : path(std::move(folder)), lock(path), syncWrites(syncWrites) {
    if (path.empty()) return;
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Log::Error("Cannot make the data folder {}: {}", path.string(), error.message());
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
    const fs::path temporary = path / (name + ".new");
    std::error_code error = WriteBytes(temporary, bytes, O_TRUNC, syncWrites);
    if (MadeAgain(error)) error = WriteBytes(temporary, bytes, O_TRUNC, syncWrites);
    if (!error && !backupName.empty() && Exists(name)) fs::rename(path / name, path / backupName, error);
    if (!error) fs::rename(temporary, path / name, error);
    if (!error && syncWrites) error = SyncFolder(path);
    if (error) ::unlink(temporary.c_str());
    if (!error && afterWrite) afterWrite(name);
    return Report(name, error);
}

bool DataFolder::Append(const std::string& name, std::string_view bytes) {
    if (path.empty()) return true;
    std::error_code error = WriteBytes(path / name, bytes, O_APPEND, false);
    if (MadeAgain(error)) error = WriteBytes(path / name, bytes, O_APPEND, false);
    return Report(name, error);
}

bool DataFolder::MadeAgain(std::error_code error) {
    std::error_code made;
    if (error != std::errc::no_such_file_or_directory || fs::exists(path, made)) return false;
    fs::create_directories(path, made);
    if (made) return false;
    Log::Warning("The data folder {} was gone and is made again", path.string());
    // Its lock went with it.
    try {
        lock = FolderLock(path);
    } catch (const std::runtime_error& taken) {
        Log::Warning("{}", taken.what());
    }
    return true;
}

bool DataFolder::Rename(const std::string& name, const std::string& newName) {
    if (path.empty()) return true;
    std::error_code error;
    fs::rename(path / name, path / newName, error);
    return Report(newName, error);
}

bool DataFolder::SetAside(const std::string& name) {
    if (!Exists(name)) return true;
    std::string newName = name + ".unreadable";
    for (int copy = 2; Exists(newName); ++copy) newName = fmt::format("{}.unreadable{}", name, copy);
    if (!Rename(name, newName)) return false;
    Log::Warning("{} cannot be used and is kept as {}", (path / name).string(), newName);
    return true;
}

const std::string& DataFolder::DeviceId(bool mayMakeOne) {
    if (!deviceId.empty()) return deviceId;
    const bool found = Exists(DeviceIdFile);
    if (found) {
        const std::optional<std::string> text = Read(DeviceIdFile);
        if (!text) return deviceId;
        const std::string line = text->substr(0, text->find_first_of("\r\n"));
        if (line.find_first_not_of(" \t") != std::string::npos) return deviceId = line;
    }
    // What the lost identifier scrambled, no new one can read, and the old one may yet be put back.
    if (!mayMakeOne) {
        Log::Error("{} {}, and the files that it scrambled cannot be read without it",
                   (path / DeviceIdFile).string(), found ? "holds no identifier" : "is missing");
        return deviceId;
    }
    // An identifier that could not be stored must not be used: no later run could read what it scrambled.
    const std::string made = RandomIdentifier();
    if (Write(DeviceIdFile, made + "\n")) deviceId = made;
    return deviceId;
}

bool DataFolder::Report(const std::string& name, std::error_code error) {
    if (error && error != lastWriteError)
        Log::Error("Cannot write {}: {}", (path / name).string(), error.message());
    lastWriteError = error;
    return !error;
}

}  // namespace ragtag
