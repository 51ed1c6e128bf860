/// A room's plan: its waves, the zombies in each, and its boss.
#pragma once

#include <vector>

#include "game/config/GameTypes.h"

namespace ragtag {

struct ZombieInfo {
    ZombieType zombieType = ZombieType::Normal;
    int levelZombie = 1;
    int countZombieSpawn = 0;
};

struct WaveInfo {
    /// The smallest and the largest burst.
    struct {
        int x = 4;
        int y = 6;
    } zombiePerWaveCount;
    /// Seconds between bursts.
    float countdownTimeNextSpawn = 1;
    /// In the order they appear.
    std::vector<ZombieInfo> listZombieInfo;

    int zombieEndWave() const {
        int total = 0;
        for (const ZombieInfo& entry : listZombieInfo) total += entry.countZombieSpawn;
        return total;
    }
};

struct BossInfor {
    BossType bossType = BossType::Boss_1;
    int levelBoss = 1;
};

}  // namespace ragtag
