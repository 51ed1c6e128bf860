/// A level's room: spawns its waves in bursts and then its boss, and counts kills and missions.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/NamePrefabPool.h"
#include "game/level/room/WaveInfo.h"

namespace ragtag {

class GroundPosSpawnZombieController;
class MissionInLevelController;
class ZombieBase;

class RoomController : public Component {
public:
    static constexpr int maxZombieOnMapAtTime = 20;
    /// Seconds between the zombies of one burst.
    static constexpr float SpawnInterval = 0.4f;

    // Set by the layout.
    std::vector<WaveInfo> listWaveInfo;
    std::vector<BossInfor> listBossInfor;
    std::vector<Ref<MissionInLevelController>> listMissionInRoom;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void SpawZombie(int waveID);
    void SpawBoss();
    /// A zombie of the room has died.
    void RespawZombie(ZombieBase& zombie, int waveID);
    /// A boss of the room has died.
    void RemoveBossInList(ZombieBase& zombie);
    /// A zombie of the room has left it alive, as a coin zombie goes home after a win.
    void ForgetEnemy(ZombieBase& zombie);

    bool IsTotalZombieOfRoomClear() const;
    bool IsAllBossDefeated() const;
    bool IsTotalMissionCompleted() const;
    bool IsMaxZombieOnMapAtTime() const { return remainZombieOfRoom >= maxZombieOnMapAtTime; }
    bool IsTotalZombieFinishSpawnOfRoom() const { return currentZombieSpawnedOfRoom >= totalZombieOfRoom; }
    bool IsWaveZombieFinishSpawn(int waveID) const;
    bool IsTurnOfWaveZombieFinishSpawn(int waveID) const;
    /// The entry that the wave is spawning, or null after its last.
    const ZombieInfo* GetInfoZombieSpawn(int waveID) const;
    static NamePrefabPool GetNameZombiePooling(ZombieType type);
    static NamePrefabPool GetNameBossPooling(BossType type);

    int KilledZombieCount() const { return killedZombieCountOfRoom; }
    /// The zombies and the boss that have been spawned and still live.
    const std::vector<Ref<ZombieBase>>& LivingEnemies() const { return livingEnemies; }

    void ActiveNextMission();
    void MissionCompleted() { ++missionCompletedInRoom; }
    void HideWayPoint(bool hide);

private:
    struct WaveSpawnerInfo {
        int currentZombieSpawnedOfWave = 0;
        int turnOfWaveID = 0;
        int currentZombieSpawnedOfTurn = 0;
    };

    Routine RunWave(int waveID);
    int DrawBurstSize(int waveID) const;
    void SpawnNextOfWave(int waveID, GroundPosSpawnZombieController& hole);
    void Release(ZombieBase& enemy, int level, int waveID, GroundPosSpawnZombieController& hole);
    void CountDefeat(ZombieBase& enemy);
    void ShowKillCount();
    MissionInLevelController* ActiveMission() const;
    void HideMissionPointer() { HideWayPoint(true); }
    void ShowMissionPointer() { HideWayPoint(false); }

    std::vector<WaveSpawnerInfo> listWaveSpawnerInfo;
    std::vector<Ref<ZombieBase>> livingEnemies;
    int totalZombieOfRoom = 0;
    int killedZombieCountOfRoom = 0;
    int remainZombieOfRoom = 0;
    int currentZombieSpawnedOfRoom = 0;
    int currentBossIndex = 0;
    bool bossSpawned = false;
    int currentMissionIndex = -1;
    int missionCompletedInRoom = 0;
};

}  // namespace ragtag
