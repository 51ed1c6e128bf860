#include "game/combat/enemies/BossZombieController.h"

#include "game/level/hud/GamePlayUI.h"
#include "game/savegame/GameData.h"

namespace ragtag {

void BossZombieController::Fall() {
    GamePlayUI::Instance().CompletedMissionIngame();
    BossBase::Fall();
}

bool BossZombieController::ShouldTrackDefeat() const {
    return bossInfoConfig && !GameData::I()->IsBossInLevelDefeated(bossInfoConfig->id);
}

}  // namespace ragtag
