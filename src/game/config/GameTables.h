/// All of assets/tables, read once.
#pragma once

#include <vector>

#include "game/config/BossConfig.h"
#include "game/config/CharConfig.h"

namespace ragtag {

struct GameTables {
    /// The tables last as long as the process, so pointers into them never dangle.
    static const GameTables& Get();

    /// Null for an unknown id.
    const CharConfig* Hero(int id) const;
    /// The table of a zombie kind. Each boss has its own in `bosses`; ZombieType::Boss gives the first one's.
    const ZombieStatsBaseData& Zombie(ZombieType type) const;

    CharacterConfig characters;
    BossConfig bosses;
    std::vector<ZombieStatsBaseData> zombies;
    ZombieLevelData levels;
};

}  // namespace ragtag
