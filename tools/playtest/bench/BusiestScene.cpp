/*
 * Stages a fight in the arena and keeps it at full strength. The constructor builds the cast
 * around `middle`, `KeepUp` then has to run on every frame to refill it, call the rain and steer,
 * and `CheckCast` tells whether the fight is still worth measuring. Both spawning and steering go
 * around the same `middle`, so the fight stays in view.
 */
#include "playtest/bench/BusiestScene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/parts/DarkModeControl.h"
#include "game/level/room/RoomController.h"
#include "playtest/Arena.h"

namespace ragtag {
namespace {

using enum ZombieType;

// Must equal the number of heroes plus `Teammates`, because `CheckCast` compares it with those who
// are firing.
constexpr int SquadSize = 13;
/// Besides one of each hero, those who fire most.
constexpr std::array Teammates{CharacterNameType::Gatling, CharacterNameType::Shotgun,
                               CharacterNameType::Ak47};
// `Normal` stands here twice, so it makes up two of every eight spawns.
constexpr std::array Kinds{Normal,    SpeedZombie, Normal,     TankZombie,
                           DogZombie, JumpZombie,  AxitZombie, BoomZombie};
/// The zombies are strong for this squad, so that they get close and stay a while.
constexpr int HeroLevel = 10;
constexpr int ZombieLevel = 12;
constexpr std::int64_t EndlessHealth = 1'000'000'000;
constexpr float SecondsBetweenRains = 2;
constexpr Vec2 SpawnRing{11, 4.5f};
// Close to the golden angle, so that spawns in a row land far apart and rarely in the same place:
// 137.5, 275, then 412.5, which is 52.5.
constexpr float DegreesBetweenSpawns = 137.5f;
constexpr float LapRadius = 3;
// A lap takes 360 / 80 = 4.5 seconds.
constexpr float LapDegreesPerSecond = 80;

Vec2 OnEllipse(Vec2 radii, float degrees) { return Vec2::FromAngle(degrees) * radii; }

}  // namespace

BusiestScene::BusiestScene(GameHarness& game, bool isDark) {
    const auto& heroes = EnumValues<CharacterNameType>;
    game.StartLevel(2,
                    {.squad = {heroes.begin(), heroes.end()}, .heroLevel = HeroLevel, .plan = Arena("lab")});
    if (isDark) DarkModeControl::Instance().SetDarkTheme(0);
    auto& level = ZombieModeManager::Instance();
    middle = level.PosCentralCharacter();
    for (const CharacterNameType type : Teammates) {
        CharacterZombieBase& member = PhaseManager::Instance().CreateMember(static_cast<int>(type), middle);
        member.SetBot(false);
        member.ActiveStatus();
        level.AddPlayerToList(member);
    }
    game.Step();
    // This comes after the teammates have joined, so that they get the endless health too.
    for (const auto& member : level.listPlayerAlive) {
        member->SetMaxHealth(EndlessHealth);
        member->ReviveFullHealth();
    }

    boss = Spawn<ZombieBase>(NamePrefabPool::Boss1, middle + OnEllipse(SpawnRing, 0));
    boss->SpawInRoom(nullptr, 1, false, false, 0);
    boss->SetHealth(EndlessHealth);
    while (std::ssize(zombies) < RoomController::maxZombieOnMapAtTime) zombies.emplace_back(SpawnZombie());
}

ZombieBase& BusiestScene::SpawnZombie() {
    // Counted up before use, so the first zombie is `Kinds[1]` at 137.5 degrees.
    ++spawned;
    const Vec2 position = middle + OnEllipse(SpawnRing, static_cast<float>(spawned) * DegreesBetweenSpawns);
    return GameHarness::SpawnZombie(Kinds[spawned % Kinds.size()], position, ZombieLevel);
}

void BusiestScene::KeepUp() {
    auto& level = ZombieModeManager::Instance();
    // A reference, so that the newcomer takes over the slot of the dead one and the number stays
    // the same.
    for (Ref<ZombieBase>& zombie : zombies) {
        if (!zombie->IsDead()) continue;
        ++kills;
        zombie = SpawnZombie();
    }
    // `nextRain` starts at 0, so the first rain comes at once.
    if (Time::Now() >= nextRain) {
        nextRain = Time::Now() + SecondsBetweenRains;
        level.UseItemIngame(ItemIngameType::RocketRain);
    }
    // The goal runs ahead on a circle and never rests, which keeps the squad on the move.
    const Vec2 goal =
        middle + OnEllipse({LapRadius, LapRadius}, static_cast<float>(Time::Now()) * LapDegreesPerSecond);
    Input::SetKey(Key::Space, true);
    GameHarness::Steer(goal - level.PosCentralCharacter());
}

// Call it only after the fight has run for a while, since no kills yet also counts as died down. A
// frame time of zero means that the game stands still.
void BusiestScene::CheckCast() const {
    const auto& level = ZombieModeManager::Instance();
    const auto isFiring = [](const auto& member) { return member->isShooting; };
    if (std::ranges::count_if(level.listPlayerAlive, isFiring) != SquadSize || boss->IsDead() || kills == 0 ||
        Time::Delta() == 0)
        Log::Error("the bench's fight has died down");
}

}  // namespace ragtag
