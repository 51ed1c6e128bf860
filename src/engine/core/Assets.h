/// Finds and reads the game's asset files, and reports their mistakes by file and line.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ragtag {

/// Reads "file:line: reason", or "file: reason" for line 0.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, int line, std::string_view reason);
};

/// The full path of e.g. "rigs/heroes/pistol.rig", in `share/ragtag` beside the program's `bin`.
std::string AssetPath(std::string_view relative);
/// Throws `AssetError` when the file cannot be read.
std::string ReadAsset(std::string_view relative);
/// The files with that extension below a folder, sorted, as "heroes/pistol" for ("rigs", ".rig").
std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension);

}  // namespace ragtag
