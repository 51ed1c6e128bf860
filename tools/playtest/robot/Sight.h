/// What a player sees of a level at one moment. The robot plays by nothing else but this and the floor plan.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/config/GameTypes.h"

namespace ragtag {

struct SeenEnemy {
    ZombieType type;
    Vec2 position;
    Vec2 velocity;
    bool isWindingUp;
    bool facesLeft;
};

/// `Detour` is the robot's own: somewhere to one side, when the way to its goal does not get on.
RAGTAG_ENUM(LureKind, Gate, Mission, Zombies, Teammate, Crate, Prize, AdPrize, Health, Coin, Detour)

/// Something worth walking to.
struct Lure {
    using Kind = LureKind;

    Kind kind;
    Vec2 position;
};

struct Sight {
    /// What is on screen and not in the dark.
    std::vector<SeenEnemy> enemies;
    std::vector<Vec2> puddles;
    std::vector<Vec2> boxes;
    /// The same, and whatever a pointer at the edge of the screen leads to.
    std::vector<Lure> lures;

    /// The mean of the head bars and the shortest of them, from 0 to 1.
    float health = 1;
    float lowestHealth = 1;
    /// What each item button would do now.
    std::array<ItemIngameType, 3> items{};
};

class CharacterZombieBase;

/// Where the members stand. A player knows that without delay, since the squad goes where it is steered.
struct Formation {
    /// The member that the player keeps an eye on, near the middle.
    const CharacterZombieBase* member = nullptr;
    Vec2 leader;
    /// From the leader to the corners of the box around those who keep up.
    Rect extent;
};

Sight Look();
/// Empty when nobody lives. It keeps to the member watched before while that one lives and stays near the
/// middle, since a player who switched at every turn of the squad would plan each time from somewhere else.
std::optional<Formation> FeelFormation(const CharacterZombieBase* watched);

}  // namespace ragtag
