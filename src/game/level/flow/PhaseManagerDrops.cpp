/// The help that falls onto the map during play: teammates, coins and the supply crate.
#include "engine/core/Random.h"
#include "game/combat/allies/AirDrop.h"
#include "game/combat/allies/PlaneController.h"
#include "game/combat/allies/TeamateIngameController.h"
#include "game/combat/pickups/CoinPickups.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/parts/CameraController.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

// A squad with fewer than this many living members waits 12 seconds for the next teammate, a
// larger one 38.
constexpr int countTeamateChangeTime = 5;
constexpr float timeSpawnTeamateWithCountSmaller = 12;
constexpr float timeSpawnTeamateWithCountBigger = 38;
constexpr float delayTimeSpawnSmallCoin = 5;
constexpr float delayTimeSpawnBigCoin = 5;
constexpr float delayTimeSpawnAirDrop = 3;
constexpr int TutorialTeammateId = 7;
/// How far beyond the level's limits the drop ship starts and ends.
constexpr float ShipRunUp = 20;

int LivingMembers() { return static_cast<int>(ZombieModeManager::Instance().listPlayerAlive.size()); }

/// Coins appear outside this, so that nobody sees them pop up.
Rect WidenedView() { return CameraController::Instance().View().Expanded(2); }

void PlaceTeammate(int id, Entity& point) {
    auto& teammate = Spawn<TeamateIngameController>(NamePrefabPool::TeamateIngame, point.Position());
    teammate.SetCharacterType(GameData::I()->GetConfigCharaterById(id)->type);
    teammate.SetTransSpawnCharacter(point);
}

void DropSmallCoin(Entity& point) {
    auto& coin = Spawn<SmallCoinIngameController>(NamePrefabPool::SmallCoin, point.Position());
    // The coin is told its point, which is what `RespawnSmallCoin` needs to put a new coin in the
    // same place.
    coin.transSpawn = point;
    coin.EnableCollider();
}

}  // namespace

void PhaseManager::CheckMaxCountSpawnCharacterTeamate() {
    // The cap grows with the collection but never falls below 5: one unlocked character gives 5,
    // four give 7.
    maxCountCharacterTeamate = std::max(GameData::I()->NumberCharaterUnlock() + 3, 5);
}

void PhaseManager::SetTimeSpawnTeamate() {
    delayTimeSpawnTeamate = LivingMembers() < countTeamateChangeTime ? timeSpawnTeamateWithCountSmaller
                                                                     : timeSpawnTeamateWithCountBigger;
}

bool PhaseManager::IsCanSpawnCharacterTeamate() const {
    const auto& level = ZombieModeManager::Instance();
    return !level.isWin && !level.isLose && LivingMembers() < maxCountCharacterTeamate;
}

void PhaseManager::RemoveHasPosSpawnTeamateTrans(const Entity* point) {
    std::erase(listPosSpawnHasTeamate, point);
}

// Does nothing on a level without teammate points. The tutorial call places a fixed character at
// the first point at once, while the normal call starts a routine that waits and then sends a
// ship.
void PhaseManager::SpawnTeamate(bool spawnForTut) {
    if (listPosSpawnTeamate.empty()) return;
    SetTimeSpawnTeamate();
    if (!spawnForTut) return StartRoutine(WaitSpawnCharacter());

    OccupyTeammatePoint(*listPosSpawnTeamate.front());
    // The tutorial's teammate is made available and unlocked before its pickup appears.
    GameData::I()->SetCharacterAvailable(TutorialTeammateId);
    GameData::I()->UnlockCharacter(TutorialTeammateId);
    PlaceTeammate(TutorialTeammateId, *lateTransCollectTeamate);
}

void PhaseManager::OccupyTeammatePoint(Entity& point) {
    lateTransCollectTeamate = point;
    // Removing the point before adding it keeps it in the list once, even if it was already
    // occupied.
    RemoveHasPosSpawnTeamateTrans(&point);
    listPosSpawnHasTeamate.emplace_back(point);
}

Routine PhaseManager::WaitSpawnCharacter() {
    // The delay was fixed by `SetTimeSpawnTeamate` when the routine was started, so deaths during
    // the wait do not shorten it. After it, the drop is held until the squad is below its cap and
    // the level is undecided.
    co_await Seconds(delayTimeSpawnTeamate);
    co_await Until([this] { return IsCanSpawnCharacterTeamate(); });

    // Works on a copy, since the level's own list of points must stay complete. Out go the point
    // used last and those still marked as occupied.
    auto candidates = listPosSpawnTeamate;
    std::erase_if(candidates, [this](const Entity* point) {
        return point == lateTransCollectTeamate ||
               std::ranges::count(listPosSpawnHasTeamate, point, &Ref<Entity>::Get) > 0;
    });
    // The last point is barred for one draw. Clearing it before the early return means that a
    // level with a single point can use it again next time, once it is no longer occupied.
    lateTransCollectTeamate = nullptr;
    if (candidates.empty()) co_return;
    Entity& point = *Random::Game().Pick(candidates);
    // Marked when the ship sets out, not when the teammate lands, so that another draw cannot
    // choose the same point meanwhile.
    OccupyTeammatePoint(point);

    const auto& camera = CameraController::Instance();
    const Vec2 target = point.Position();
    // The ship keeps the target's x and flies straight down, from 20 units above the level's top
    // limit to 20 below its bottom limit.
    auto& ship = Spawn<PlaneController>(NamePrefabPool::Plane, {target.x, camera.TopBoundarie() + ShipRunUp});
    ship.SetPosMove(target, {target.x, camera.BottomBoundarie() - ShipRunUp});
    ship.StartMove({point, [&point] {
                        // The character is drawn when this callback runs, from those the player
                        // owns at that moment.
                        PlaceTeammate(Random::Game().Pick(GameData::I()->ListCharacterData()).id, point);
                    }});
}

void PhaseManager::StartSpawnCoinItem() {
    StartSpawnSmallCoin();
    SpawnBigCoin();
}

void PhaseManager::StartSpawnSmallCoin() {
    for (const auto& point : listPosSpawnSmallCoin) DropSmallCoin(*point);
}

void PhaseManager::RespawnSmallCoin(Entity& point) {
    // Once the goal is reached no new coins are scheduled. The routine asks again after its delay,
    // because the goal may be reached during the wait.
    if (!isCompletedAll) StartRoutine(WaitRespawnSmallCoin(point));
}

Routine PhaseManager::WaitRespawnSmallCoin(Ref<Entity> point) {
    co_await Seconds(delayTimeSpawnSmallCoin);
    if (isCompletedAll) co_return;
    // The view is read anew at each check, since the camera moves. The coin waits for as long as
    // its point is in sight.
    co_await Until([&] { return !WidenedView().Contains(point->Position()); });
    DropSmallCoin(*point);
}

void PhaseManager::SpawnBigCoin() {
    if (!listPosSpawnBigCoin.empty() && !isCompletedAll) StartRoutine(WaitSpawnBigCoin());
}

Routine PhaseManager::WaitSpawnBigCoin() {
    co_await Seconds(delayTimeSpawnBigCoin);
    if (isCompletedAll) co_return;
    auto farAway = listPosSpawnBigCoin;
    std::erase_if(farAway, [view = WidenedView()](const Entity* point) {
        // The vector from the nearest point of the view to the spawn point. A zero on either axis
        // means the point is inside the view or straight beside, above or below it. For a view
        // from 0 to 10 on both axes, (15, 5) gives (5, 0) and is dropped, while (15, 12) gives (5,
        // 2) and stays.
        const Vec2 beyond = point->Position() - view.Clamp(point->Position());
        return beyond.x == 0 || beyond.y == 0;
    });
    // If no point lies diagonally off the view, any of the level's points will do, even one in
    // sight.
    const Vec2 position = Random::Game().Pick(farAway.empty() ? listPosSpawnBigCoin : farAway)->Position();
    Spawn<BigCoinIngameController>(NamePrefabPool::BigCoin, position).EnableCollider();
}

void PhaseManager::SpawnAirDrop() {
    if (!listPosSpawnAirdrop.empty() && !isCompletedAll) StartRoutine(WaitSpawnAirDrop());
}

Routine PhaseManager::WaitSpawnAirDrop() {
    co_await Seconds(delayTimeSpawnAirDrop);
    // Asked again because the level may have been completed during the delay.
    if (isCompletedAll) co_return;
    const Vec2 position = Random::Game().Pick(listPosSpawnAirdrop)->Position();
    PoolingManager::Instance()
        .GetObject(NamePrefabPool::Airdrop, position)
        ->GetInChildren<AirDrop>()
        ->SetUp();
}

}  // namespace ragtag
