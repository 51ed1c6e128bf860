/*
 * Looks for a folder in the environment first and in the user database second. Every candidate
 * passes through Absolute, which turns a missing or relative path into an empty one, so an empty
 * path is the signal to try the next source.
 */
#include "platform/storage/HomeFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace ragtag {
namespace fs = std::filesystem;
namespace {

/// An absolute path, or an empty one.
fs::path Absolute(const char* text) {
    return text && fs::path(text).is_absolute() ? fs::path(text) : fs::path();
}

fs::path FromUserDatabase() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE) {
            // The entry did not fit, so the lookup is repeated with twice the room, 1024 bytes
            // becoming 2048. Any other error leaves found null and ends the loop.
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // pw_dir points into the buffer, so it is copied into a path before the buffer goes.
        return found ? Absolute(found->pw_dir) : fs::path();
    }
}

}  // namespace

fs::path UsersHomeFolder() {
    const fs::path home = Absolute(std::getenv("HOME"));
    return home.empty() ? FromUserDatabase() : home;
}

fs::path StandardDataFolder() {
    const fs::path dataHome = Absolute(std::getenv("XDG_DATA_HOME"));
    if (!dataHome.empty()) return dataHome / "ragtag";
    const fs::path home = UsersHomeFolder();
    if (home.empty()) {
        throw std::runtime_error(
            "there is no home folder to keep the saved game in: $HOME is not an absolute path and the user "
            "database gives none; name a folder with --data-dir DIR");
    }
    return home / ".local/share/ragtag";
}

}  // namespace ragtag
