/// Where and when the room's zombies appear, and those that loiter on the home screen.
#include "engine/core/Random.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/framework/Nearest.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/room/GroundPosSpawnZombieController.h"
#include "game/level/room/RoomController.h"

namespace ragtag {
namespace {

constexpr std::string_view IdleSpawning = "SpawnZombieIdleInHomeIE";

}  // namespace

void PhaseManager::CheckColliderSpawnOfRoom(const Entity& trigger) {
    for (const RangeSpawnZombieInfo& range : listRangeSpawnZombie) {
        // The first range with this trigger area starts its wave. A trigger that belongs to no
        // range does nothing.
        if (range.colliderRangeSpawn == &trigger) return SpawnZombieOfRoom(range.waveSpawnIndex);
    }
}

void PhaseManager::SpawnZombieOfRoom(int waveID) { StartRoutine(WaitPhaseStarted(waveID)); }

Routine PhaseManager::WaitPhaseStarted(int waveID) {
    // A trigger may be touched before play begins, so its wave is kept waiting until `StartGame`
    // has finished. The index is tested afterwards because `CurrentRoom` throws on one outside the
    // list.
    co_await Until([this] { return phaseStarted; });
    if (indexCurrentRoom >= 0 && indexCurrentRoom < std::ssize(listRoomOfMap))
        CurrentRoom().SpawZombie(waveID);
}

GroundPosSpawnZombieController& PhaseManager::GetPosSpawnZombieRandom(int waveID) const {
    // Here the wave's id is used as a position in the list, and `at` throws if there is no such
    // entry.
    return *Random::Game().Pick(listRangeSpawnZombie.at(waveID).listPosSpawnZombieOfPart);
}

GroundPosSpawnZombieController* PhaseManager::GetClosestPosGroundSpawnZombie(
    const std::vector<Ref<GroundPosSpawnZombieController>>& holes) const {
    return Nearest(holes, ZombieModeManager::Instance().PosCentralCharacter());
}

GroundPosSpawnZombieController* PhaseManager::GetPosSpawnZombieIdleInHome() const {
    return GetClosestPosGroundSpawnZombie(listGroundSpawnZombie);
}

ZombieInfo PhaseManager::GetInfoZombie() const { return Random::Game().Pick(listZombieInfoHomeIdle); }

NamePrefabPool PhaseManager::GetNameZombiePooling(ZombieType type) {
    return RoomController::GetNameZombiePooling(type);
}

void PhaseManager::SpawnZombieIdleInHome() {
    // `GetInfoZombie` picks from this list during the routine, so an empty list starts nothing.
    // The name lets `StopSpawnZombieIdleInHome` end the endless loop.
    if (!listZombieInfoHomeIdle.empty()) StartRoutine(IdleSpawning, SpawnZombieIdleInHomeIE());
}

void PhaseManager::StopSpawnZombieIdleInHome() { StopRoutine(IdleSpawning); }

Routine PhaseManager::SpawnZombieIdleInHomeIE() {
    co_await Seconds(2);
    while (true) {
        // Chosen once per batch, so a whole batch climbs out of one hole. The next batch looks
        // again from where the squad's centre is then.
        const Ref<GroundPosSpawnZombieController> hole = GetPosSpawnZombieIdleInHome();
        // Without a hole the count is 0, and the loop goes straight to the pause.
        for (int left = hole ? Random::Range(5, 10) : 0; left > 0; --left) {
            hole->TakeZombie(GetInfoZombie().zombieType).SpawInRoom(nullptr, 1, false, true, 0);
            hole->PlaySpawnAnim();
            co_await Seconds(RoomController::SpawnInterval);
        }
        // This pause also keeps the loop from spinning without end in one frame when there is no
        // hole.
        co_await Seconds(Random::Range(5.0f, 10.0f));
    }
}

}  // namespace ragtag
