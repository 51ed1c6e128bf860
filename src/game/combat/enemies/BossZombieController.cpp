/*
 * Tracks a defeat only while the save does not yet count this boss as beaten, and not at all
 * without a config.
 */
#include "game/combat/enemies/BossZombieController.h"

#include "game/savegame/GameData.h"

namespace ragtag {

bool BossZombieController::ShouldTrackDefeat() const {
    return bossInfoConfig && !GameData::I()->IsBossInLevelDefeated(bossInfoConfig->id);
}

}  // namespace ragtag
