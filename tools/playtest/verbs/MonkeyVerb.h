/// `playtest monkey`: sittings of a few minutes of random input, each from a saved game of its own.
#pragma once

#include <filesystem>
#include <optional>

namespace ragtag {

class Playtest;

struct MonkeyOptions {
    double minutes = 10;
    /// Sittings do not depend on each other, so one that went wrong can be repeated alone.
    std::optional<int> sitting;
    /// Gets a picture of each fault, unless it is empty.
    std::filesystem::path pictures;
};

void PlayMonkey(Playtest& playtest, const MonkeyOptions& options);

}  // namespace ragtag
