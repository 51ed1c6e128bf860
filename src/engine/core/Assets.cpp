/*
 * Locates assets relative to the running program, reads them whole and lists them by extension. A
 * file that cannot be opened throws, while a folder that is not there merely lists as empty.
 */
#include "engine/core/Assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ragtag {

namespace fs = std::filesystem;

namespace {

/// A stray control character of the file, quoted in a complaint, would garble the message or the terminal.
std::string Printable(std::string_view reason) {
    std::string shown;
    for (const char each : reason) {
        const auto byte = static_cast<unsigned char>(each);
        // Compared as unsigned, since a signed char would put UTF-8 bytes from 0x80 up below 0x20
        // and escape them. A tab becomes \x09.
        if (byte < 0x20 || byte == 0x7f) {
            shown += fmt::format("\\x{:02x}", byte);
        } else {
            shown += each;
        }
    }
    return shown;
}

}  // namespace

AssetError::AssetError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, Printable(reason))
                                  : fmt::format("{}: {}", file, Printable(reason))) {}

std::string AssetPath(std::string_view relative) {
    // Resolved once, on first use: a program at /opt/game/bin/app gives /opt/game/share/ragtag.
    static const fs::path root =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/ragtag";
    return root / relative;
}

std::string ReadAsset(std::string_view relative) {
    const std::ifstream file(AssetPath(relative), std::ios::binary);
    if (!file) throw AssetError(AssetPath(relative), 0, "cannot be opened");
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension) {
    const fs::path root = AssetPath(folder);
    std::vector<std::string> names;
    std::error_code missing;
    // The error code makes a folder that cannot be opened an empty range instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(root, missing)) {
        if (entry.path().extension() != extension) continue;
        names.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    // Directory order is unspecified; sorting gives callers the same order on every machine.
    std::ranges::sort(names);
    return names;
}

}  // namespace ragtag
