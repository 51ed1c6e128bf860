/// A folder's path short enough for a sentence on the screen.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/storage/HomeFolder.h"

namespace ragtag {

/// As much of a path as a sentence on the screen holds and still reads.
inline constexpr std::size_t ShortPathLength = 48;

/// The path with the home folder written as `~`, and, where it is still longer than `maxCharacters`, its
/// middle taken out for "…", so that both its start and the folder's own name remain. Characters, not bytes,
/// are counted, and none is cut in two.
std::string ShortPathForPlayer(const std::filesystem::path& path, std::size_t maxCharacters,
                               const std::filesystem::path& home = UsersHomeFolder());

}  // namespace ragtag
