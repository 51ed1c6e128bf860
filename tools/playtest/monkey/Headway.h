/// Tells how long ago the game last moved on towards the end of a level.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ragtag {

/// Opening and closing screens is no headway: a level must start, blows must land, or a level must end.
class Headway {
public:
    /// Several times a second, with a clock that goes on across relaunches.
    void Watch(double now);
    double SecondsWithout(double now) const { return now - latest; }

private:
    struct Standing {
        bool isStarted = false;
        bool isGoalReached = false;
        bool isOver = false;
        int kills = 0;
        std::int64_t enemyHealth = 0;
        size_t members = 0;

        bool operator==(const Standing&) const = default;
    };

    Standing standing;
    double latest = 0;
};

}  // namespace ragtag
