/*
 * Runs the room's fight from the first spawn to the last defeat. A wave is a coroutine that sends
 * bursts out of holes, while its counters tell which entry comes next and when the wave ends.
 * Zombies and bosses both enter through Release, which lists them as living. Deaths come back
 * through RespawZombie or RemoveBossInList, which update their counters before PhaseManager checks
 * for completion. OnStart must run before a wave does, as it sizes the wave counters and sums the
 * room's total.
 */
#include "game/level/room/RoomController.h"

#include "engine/core/Random.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/missions/MissionInLevelController.h"
#include "game/level/parts/WaypointEvents.h"
#include "game/level/room/GroundPosSpawnZombieController.h"

namespace ragtag {
namespace {

constexpr int KillsPerStreakBanner = 20;

}  // namespace

void RoomController::OnEnable() {
    ListenForWaypointEvents({*this, &RoomController::HideMissionPointer},
                            {*this, &RoomController::ShowMissionPointer});
}

void RoomController::OnDisable() {
    StopListeningForWaypointEvents({*this, &RoomController::HideMissionPointer},
                                   {*this, &RoomController::ShowMissionPointer});
}

void RoomController::OnStart() {
    for (const auto& mission : listMissionInRoom) mission->DisableStatusMission();
    // One fresh counter record per wave, at the same index as its plan. The total below must be
    // summed before ShowKillCount and the boss check use it.
    listWaveSpawnerInfo.assign(listWaveInfo.size(), {});
    for (const WaveInfo& wave : listWaveInfo) totalZombieOfRoom += wave.zombieEndWave();
    ShowKillCount();
    GamePlayUI::Instance().SetUpBossProgress(listBossInfor);
}

void RoomController::SpawZombie(int waveID) { StartRoutine(RunWave(waveID)); }

// One hole serves a whole burst, and the next burst draws again. When the room is full the burst
// size is 0 or less, so the inner loop is skipped and the wave tries again after its countdown.
Routine RoomController::RunWave(int waveID) {
    while (!IsWaveZombieFinishSpawn(waveID)) {
        auto& hole = PhaseManager::Instance().GetPosSpawnZombieRandom(waveID);
        for (int left = DrawBurstSize(waveID); left > 0 && GetInfoZombieSpawn(waveID); --left) {
            SpawnNextOfWave(waveID, hole);
            co_await Seconds(SpawnInterval);
        }
        co_await Seconds(listWaveInfo[waveID].countdownTimeNextSpawn);
    }
}

int RoomController::DrawBurstSize(int waveID) const {
    const WaveInfo& wave = listWaveInfo[waveID];
    // The smallest of the random draw, what the wave still owes and the free places in the room.
    // With a draw of 5, 2 zombies left in the wave and 17 of 20 places taken, the limits are 5, 2
    // and 3, so the burst is 2.
    return std::min({Random::Range(wave.zombiePerWaveCount.x, wave.zombiePerWaveCount.y + 1),
                     wave.zombieEndWave() - listWaveSpawnerInfo[waveID].currentZombieSpawnedOfWave,
                     maxZombieOnMapAtTime - remainZombieOfRoom});
}

void RoomController::SpawnNextOfWave(int waveID, GroundPosSpawnZombieController& hole) {
    // The wave must still have an entry, because the pointer is dereferenced unchecked; RunWave
    // tests it before each call.
    const ZombieInfo& entry = *GetInfoZombieSpawn(waveID);
    Release(hole.TakeZombie(entry.zombieType), entry.levelZombie, waveID, hole);

    WaveSpawnerInfo& spawner = listWaveSpawnerInfo[waveID];
    ++currentZombieSpawnedOfRoom;
    ++spawner.currentZombieSpawnedOfWave;
    ++spawner.currentZombieSpawnedOfTurn;
    // A turn is one entry of the wave's list. If an entry asks for 3 zombies, the third spawn
    // brings the turn's count to 3, so the turn moves to the next entry and the count restarts at
    // 0. The wave's own count runs on.
    if (!IsTurnOfWaveZombieFinishSpawn(waveID)) return;
    ++spawner.turnOfWaveID;
    spawner.currentZombieSpawnedOfTurn = 0;
}

void RoomController::SpawBoss() {
    // Guards the index below: once it has passed the last boss, or if the room has none, there is
    // nothing to spawn.
    if (IsAllBossDefeated()) return;
    const BossInfor& boss = listBossInfor[currentBossIndex];
    // The boss uses a hole of the last wave, but is released with wave 0 and adds nothing to the
    // wave or room spawn counts.
    auto& hole = PhaseManager::Instance().GetPosSpawnZombieRandom(static_cast<int>(listWaveInfo.size()) - 1);
    Release(Spawn<ZombieBase>(GetNameBossPooling(boss.bossType), hole.Position()), boss.levelBoss, 0, hole);
}

void RoomController::Release(ZombieBase& enemy, int level, int waveID, GroundPosSpawnZombieController& hole) {
    enemy.SpawInRoom(this, level, false, false, waveID);
    enemy.posGroundSpawn = hole.GetEntity();
    livingEnemies.emplace_back(enemy);
    ++remainZombieOfRoom;
    hole.PlaySpawnAnim();
}

void RoomController::RespawZombie(ZombieBase& zombie, int /*waveID*/) {
    // Both counters change before the display, the boss check and CountDefeat, which all depend on
    // the new numbers.
    ++killedZombieCountOfRoom;
    --remainZombieOfRoom;
    ShowKillCount();
    auto& hud = GamePlayUI::Instance();
    if (killedZombieCountOfRoom % KillsPerStreakBanner == 0) hud.ActiveKillTextEffect("");
    // The boss is announced once, on the kill that completes the total. SpawBoss goes along as a
    // callback, so the HUD decides when the boss comes out.
    if (!bossSpawned && !listBossInfor.empty() && killedZombieCountOfRoom == totalZombieOfRoom) {
        bossSpawned = true;
        hud.ActiveBossNotifi(true, &listBossInfor[currentBossIndex], {*this, &RoomController::SpawBoss});
    }
    CountDefeat(zombie);
}

void RoomController::RemoveBossInList(ZombieBase& zombie) {
    // Moves on first, so that IsAllBossDefeated already counts this boss when CountDefeat asks for
    // the completion check.
    ++currentBossIndex;
    CountDefeat(zombie);
}

// Takes the enemy off the list without a kill, score or completion check.
void RoomController::ForgetEnemy(ZombieBase& zombie) { std::erase(livingEnemies, &zombie); }

void RoomController::CountDefeat(ZombieBase& enemy) {
    std::erase(livingEnemies, &enemy);
    ZombieModeManager::Instance().InscreaseScore(enemy.GetZombieScore());
    PhaseManager::Instance().CheckCompletedAll();
}

void RoomController::ShowKillCount() {
    GamePlayUI::Instance().CheckZombieProgress(killedZombieCountOfRoom, totalZombieOfRoom);
    PhaseManager::Instance().SetGateInfoText(
        fmt::format("Zombies {}/{}", killedZombieCountOfRoom, totalZombieOfRoom));
}

bool RoomController::IsTotalZombieOfRoomClear() const {
    // A room whose waves hold no zombies is clear at once, as both tests compare 0 with 0.
    return IsTotalZombieFinishSpawnOfRoom() && killedZombieCountOfRoom >= totalZombieOfRoom;
}
bool RoomController::IsAllBossDefeated() const { return currentBossIndex >= std::ssize(listBossInfor); }
bool RoomController::IsTotalMissionCompleted() const {
    return missionCompletedInRoom >= std::ssize(listMissionInRoom);
}

bool RoomController::IsWaveZombieFinishSpawn(int waveID) const {
    // The checked access throws for a wave that doesn't exist, or if OnStart hasn't filled the
    // counters yet.
    return listWaveSpawnerInfo.at(waveID).currentZombieSpawnedOfWave >= listWaveInfo[waveID].zombieEndWave();
}

bool RoomController::IsTurnOfWaveZombieFinishSpawn(int waveID) const {
    const ZombieInfo* entry = GetInfoZombieSpawn(waveID);
    return !entry || listWaveSpawnerInfo[waveID].currentZombieSpawnedOfTurn >= entry->countZombieSpawn;
}

const ZombieInfo* RoomController::GetInfoZombieSpawn(int waveID) const {
    const auto& entries = listWaveInfo.at(waveID).listZombieInfo;
    const int turn = listWaveSpawnerInfo[waveID].turnOfWaveID;
    return turn < std::ssize(entries) ? &entries[turn] : nullptr;
}

NamePrefabPool RoomController::GetNameZombiePooling(ZombieType type) {
    using enum NamePrefabPool;
    // In the order of the kinds. Dogs share the pool of the normal zombies.
    constexpr std::array pools{ZombieNormal, Boss1,        ZombieSpeed, ZombieBoom, ZombieTank,
                               ZombieJump,   ZombieNormal, ZombieCoin,  ZombieItem, ZombiePosion};
    const auto index = static_cast<size_t>(type);
    // A kind beyond the table falls back to the normal pool. A negative value would become a huge
    // index, so the one test covers both ends.
    return index < pools.size() ? pools[index] : ZombieNormal;
}

NamePrefabPool RoomController::GetNameBossPooling(BossType type) {
    using enum NamePrefabPool;
    constexpr std::array pools{Boss1, Boss2, Boss3, Boss4,  Boss5,  Boss6,
                               Boss7, Boss8, Boss9, Boss10, Boss11, Boss12};
    const auto index = static_cast<size_t>(type);
    return index < pools.size() ? pools[index] : Boss1;
}

MissionInLevelController* RoomController::ActiveMission() const {
    const bool exists = currentMissionIndex >= 0 && currentMissionIndex < std::ssize(listMissionInRoom);
    return exists ? listMissionInRoom[currentMissionIndex].Get() : nullptr;
}

void RoomController::ActiveNextMission() {
    // The index starts at -1, so the first call activates mission 0. Past the last mission
    // ActiveMission gives null, and nothing is activated.
    ++currentMissionIndex;
    if (auto* mission = ActiveMission()) mission->ActiveStatusMission(true);
}

void RoomController::HideWayPoint(bool hide) {
    if (auto* mission = ActiveMission()) mission->ActiveWaypoint(!hide);
}

}  // namespace ragtag
