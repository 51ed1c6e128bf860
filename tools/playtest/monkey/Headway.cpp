/*
 * Boils the level down to a small snapshot at each call and restarts the clock when it differs
 * from the one before.
 */
#include "playtest/monkey/Headway.h"

#include "game/combat/enemies/ZombieBase.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/room/RoomController.h"

namespace ragtag {

void Headway::Watch(double now) {
    Standing current;
    if (PhaseManager::Exists() && PhaseManager::Instance().phaseStarted) {
        const auto& phase = PhaseManager::Instance();
        const auto& level = ZombieModeManager::Instance();
        current = {.isStarted = true,
                   .isGoalReached = phase.isCompletedAll,
                   .isOver = level.isWin || level.isLose,
                   .kills = phase.CurrentRoom().KilledZombieCount(),
                   .members = level.listPlayerAlive.size()};
        for (const auto& enemy : phase.CurrentRoom().LivingEnemies())
            current.enemyHealth += enemy->CurrentHealth();
    }
    // The exchange stores the new snapshot whatever the outcome, so each call is compared with the
    // one just before: enemy health going from 120 to 90 counts once.
    if (std::exchange(standing, current) != current) latest = now;
}

}  // namespace ragtag
