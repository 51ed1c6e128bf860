/// Keeps the busiest fight going: 13 heroes firing on the run, 20 zombies, a boss and rocket rain.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "harness/GameHarness.h"

namespace ragtag {

/// Zombies die and drop things as usual, and each is replaced at once. The squad and the boss cannot fall.
class BusiestScene {
public:
    /// Starts the level.
    BusiestScene(GameHarness& game, bool isDark);

    /// Once a frame. What it spawns is part of the frame's work, as a wave's would be.
    void KeepUp();
    int Kills() const { return kills; }
    /// Logs an error unless everybody is still in the fight, so that an easier scene is never measured.
    void CheckCast() const;

private:
    ZombieBase& SpawnZombie();

    std::vector<Ref<ZombieBase>> zombies;
    Ref<ZombieBase> boss;
    Vec2 middle;
    double nextRain = 0;
    int spawned = 0;
    int kills = 0;
};

}  // namespace ragtag
