/// Comes with each level layout: places the squad, starts the level by its type, drops help onto the map, and
/// decides when the goal is reached and the level won.
#pragma once

#include <cstdint>
#include <vector>

#include "game/config/StatTables.h"
#include "game/framework/NamePrefabPool.h"
#include "game/framework/Singletons.h"
#include "game/level/room/WaveInfo.h"

namespace ragtag {

class CharacterZombieBase;
class GateCompletedController;
class GroundPosSpawnZombieController;
class NavGrid;
class RoomController;
class SlotSpawnCharacterController;

/// A wave's trigger area and the holes that its zombies climb out of.
struct RangeSpawnZombieInfo {
    int waveSpawnIndex = 0;
    Ref<Entity> colliderRangeSpawn;
    std::vector<Ref<GroundPosSpawnZombieController>> listPosSpawnZombieOfPart;
};

class PhaseManager : public SingletonComponent<PhaseManager> {
public:
    // Set by the layout.
    LevelType levelType = LevelType::Normal;
    Rect numericBoundaries;
    Ref<NavGrid> pathfinder;
    /// A bonus level has none.
    Ref<GateCompletedController> gateCompletedController;
    std::vector<Ref<RoomController>> listRoomOfMap;
    int indexCurrentRoom = 0;
    std::vector<RangeSpawnZombieInfo> listRangeSpawnZombie;
    std::vector<ZombieInfo> listZombieInfoHomeIdle;
    std::vector<Ref<Entity>> listPosSpawPlayer;
    std::vector<Ref<Entity>> listPosSpawnTeamate;
    std::vector<Ref<Entity>> listPosSpawnSmallCoin;
    std::vector<Ref<Entity>> listPosSpawnBigCoin;
    std::vector<Ref<Entity>> listPosSpawnAirdrop;

    /// Game time at `StartGame`.
    double startSurvivalTime = 0;
    bool spawnedAllSlot = false;
    bool phaseStarted = false;
    bool isCompletedAll = false;
    bool isLevelBonusTimeup = false;
    bool airDropSpawnSkin = false;

    void OnCreate() override;
    void OnStart() override;

    std::int64_t CoinPerLevel() const { return levelDataInfo.CoinPerLevel; }
    std::int64_t DiamondPerLevel() const { return levelDataInfo.DiamondInLevel; }
    std::int64_t CoinWinPerLevel() const { return levelDataInfo.WinMoney; }
    RoomController& CurrentRoom() const;
    void ScanMap();
    void StartGame();

    // The squad and its start slots.
    /// How far above the feet of its hero a slot lies.
    static constexpr float SlotHeight = 1.35f;
    /// Creates a hero's prepared object in the level. The caller sets it up and adds it to the squad.
    CharacterZombieBase& CreateMember(int id, Vec2 position);
    void SpawnCharacter();
    void SpawnNewCharacter(int id);
    void SpawnSlotCharacterStartHome();
    void UpdateSlotSpawnCharacter();
    void HideSlotSpawnCharacter();
    Vec2 GetPosSlotSpawnCharacter(int id) const;

    // The goal.
    void CheckCompletedAll();
    void MissionRoomCompleted();
    void SetCharacterMoveGate();
    void CheckWin();
    void SetGateInfoText(std::string_view text);

    // Zombies.
    void CheckColliderSpawnOfRoom(const Entity& trigger);
    void SpawnZombieOfRoom(int waveID);
    GroundPosSpawnZombieController& GetPosSpawnZombieRandom(int waveID) const;
    GroundPosSpawnZombieController* GetClosestPosGroundSpawnZombie(
        const std::vector<Ref<GroundPosSpawnZombieController>>& holes) const;
    GroundPosSpawnZombieController* GetPosSpawnZombieIdleInHome() const;
    ZombieInfo GetInfoZombie() const;
    static NamePrefabPool GetNameZombiePooling(ZombieType type);
    void SpawnZombieIdleInHome();
    void StopSpawnZombieIdleInHome();

    // Drops.
    void SpawnTeamate(bool spawnForTut);
    void CheckMaxCountSpawnCharacterTeamate();
    void SetTimeSpawnTeamate();
    bool IsCanSpawnCharacterTeamate() const;
    void RemoveHasPosSpawnTeamateTrans(const Entity* point);
    void StartSpawnSmallCoin();
    void RespawnSmallCoin(Entity& point);
    void SpawnBigCoin();
    void StartSpawnCoinItem();
    void SpawnAirDrop();

private:
    CharacterZombieBase& PlaceOnSlot(int id);
    void StartBonusCountdown();
    Routine CountdownTimeLevelBonus();
    bool IsGoalReached() const;
    Routine WaitPhaseStarted(int waveID);
    Routine SpawnZombieIdleInHomeIE();
    void OccupyTeammatePoint(Entity& point);
    Routine WaitSpawnCharacter();
    Routine WaitRespawnSmallCoin(Ref<Entity> point);
    Routine WaitSpawnBigCoin();
    Routine WaitSpawnAirDrop();

    LevelDataInfo levelDataInfo;
    std::vector<Ref<SlotSpawnCharacterController>> listSlotSpawnCharacter;
    Ref<Entity> posSpawPlayer;
    std::vector<Ref<GroundPosSpawnZombieController>> listGroundSpawnZombie;
    std::vector<Ref<Entity>> listPosSpawnHasTeamate;
    Ref<Entity> lateTransCollectTeamate;
    int maxCountCharacterTeamate = 5;
    float delayTimeSpawnTeamate = 0;
    float currentTimePlayLevelBonus = 0;
};

}  // namespace ragtag
