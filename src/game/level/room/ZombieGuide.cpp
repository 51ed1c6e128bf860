#include "game/level/room/ZombieGuide.h"

#include "engine/ui/Canvas.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/framework/Nearest.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/parts/Waypoint.h"
#include "game/level/room/RoomController.h"

namespace ragtag {
namespace {

/// Null while a wave that has begun still has zombies to come.
const Entity* NextWaveArea(const PhaseManager& phase) {
    const Entity* next = nullptr;
    for (const RangeSpawnZombieInfo& range : phase.listRangeSpawnZombie) {
        const bool hasBegun = !range.colliderRangeSpawn->IsActiveSelf();
        if (hasBegun && !phase.CurrentRoom().IsWaveZombieFinishSpawn(range.waveSpawnIndex)) return nullptr;
        if (!hasBegun && !next) next = range.colliderRangeSpawn;
    }
    return next;
}

}  // namespace

void ZombieGuide::OnFrame() {
    const auto& phase = PhaseManager::Instance();
    const auto& level = ZombieModeManager::Instance();
    const bool isNeeded = phase.phaseStarted && !level.isWin && !level.isLose && Time::Scale() > 0;
    const ZombieBase* enemy =
        isNeeded ? Nearest(phase.CurrentRoom().LivingEnemies(), level.PosCentralCharacter()) : nullptr;
    const Entity* area = isNeeded && !enemy ? NextWaveArea(phase) : nullptr;

    if (enemy || area) SetPosition(enemy ? enemy->Position() : area->Position());
    // Where the display lies over the arrow, it would read as a part of the display: the pointer at the
    // edge of the view shows the way instead.
    const Rect onScreen{WorldToLayout(Position() + arrowArea.min), WorldToLayout(Position() + arrowArea.max)};
    const bool isCovered = area && WaypointObstacle::Covers(onScreen);
    waypoint->isGoalCovered = isCovered;
    waypoint->SetActive(enemy || area);
    arrow->SetActive(area && !isCovered);
}

}  // namespace ragtag
