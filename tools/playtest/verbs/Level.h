/// `playtest level`: one level, with the squad that a player would have by then.
#pragma once

#include <filesystem>

namespace ragtag {

class Playtest;

struct LevelOptions {
    int number = 1;
    bool idle = false;
    /// Gets a picture for each second of play, unless it is empty.
    std::filesystem::path frames;
};

void PlayLevel(Playtest& playtest, const LevelOptions& options);

}  // namespace ragtag
