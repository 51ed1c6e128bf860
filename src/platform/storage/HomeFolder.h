/// Where the user's own files are: the home folder, and the game's folder below it.
#pragma once

#include <filesystem>

namespace ragtag {

/// $HOME when it is an absolute path, else the home folder that the user database gives the user. Empty when
/// neither gives an absolute path.
std::filesystem::path UsersHomeFolder();

/// $XDG_DATA_HOME/ragtag when that is an absolute path, else .local/share/ragtag in the home folder. Throws a
/// `std::runtime_error` of one line, which names `--data-dir`, when there is no home folder: the game must
/// not scatter saves in whichever folder it was started from.
std::filesystem::path StandardDataFolder();

}  // namespace ragtag
