/// What defines each of the twelve bosses: name, numbers and art.
#pragma once

#include <string>
#include <vector>

#include "game/config/StatTables.h"

namespace ragtag {

struct BossInfoConfig {
    std::string nameBoss;
    /// 0 to 11; the key of the saved defeat count.
    int id = 0;
    BossType type = BossType::Boss_1;
    /// The sprite of the boss warning: "bosses/boss1/portrait".
    std::string bossIcon;
    ZombieStatsBaseData zombieStatsBaseData;
    /// The rig: "bosses/boss1".
    std::string skeletonDataAsset;
};

struct BossConfig {
    /// By id.
    std::vector<BossInfoConfig> listBossInfo;
};

}  // namespace ragtag
