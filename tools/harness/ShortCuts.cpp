/// The harness's ways of putting the game into a state without playing there.
#include "content/levels/Levels.h"
#include "engine/scene/Prefabs.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/framework/SplashSceneManager.h"
#include "game/framework/TransitionFX.h"
#include "game/level/flow/LevelZombieManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/level/room/RoomController.h"
#include "game/savegame/GameData.h"
#include "harness/GameHarness.h"

namespace ragtag {
namespace {

/// The gameplay menu takes no input for its first second.
constexpr float SettlingSeconds = 0.3f;

// The level goes to every hero in the list, not just to the squad. The loop works on copies, so
// each must be written back.
void Recruit(GameData& data, const LevelSetup& setup) {
    for (const CharacterNameType type : setup.squad) {
        const int id = data.GetConfigCharacterByType(type)->id;
        data.SetCharacterAvailable(id);
        data.UnlockCharacter(id);
    }
    for (CharacterData hero : data.ListCharacterData()) {
        hero.level = setup.heroLevel;
        data.SetCharacterData(hero);
    }
}

}  // namespace

// The saved game counts levels from 0, but the two calls for trying a hero and for the lottery
// take the number itself: `SkipTo(5)` stores 4, 4, 5 and 5. The reward's day comes from the
// harness's clock, since the real date may differ.
void GameHarness::SkipTo(int number) {
    GameData& data = Data();
    data.SetCurrentLevel(number - 1);
    data.SetLevelUnlocked(number - 1);
    data.SetLevelTryCharacter(number);
    data.SetLevelShowLottery(number);
    data.SetControlTutorial(true);
    data.SetUpgradeTut(true);
    data.SetSelectSkinTut(true);
    data.SetDay(1);
    data.SetDayClamReward(DayOfYear(clock->now));
}

// The splash's routines are stopped first, so that they cannot go on to a scene of their own while
// this one loads. Loading and the fade end separately, so the wait asks for both.
void GameHarness::LoadMainScene() {
    if (SplashSceneManager::Exists()) SplashSceneManager::Instance().StopAllRoutines();
    SceneLoadManager::Instance().LoadSceneHome();
    WaitFor("the main scene",
            [] { return !SceneLoadManager::Instance().isLoading && TransitionFX::Instance().fadeDone; });
    Run(SettlingSeconds);
}

// The saved game, the level's prefab and the home flag are all set before the scene loads, so that
// the load finds them in place.
void GameHarness::OpenHome(int number, const LevelSetup& setup) {
    SkipTo(number);
    Recruit(Data(), setup);
    if (!setup.plan.empty()) {
        // The text is parsed here, as the lambda is made, so a bad plan fails before any loading.
        // The lambda keeps its own copy of the plan, because it may run after `setup` is gone.
        Prefabs::Register(
            fmt::format("{}{}", LevelZombieManager::linkResoureLevel, number),
            [plan = ParseLevel("the test's level", setup.plan)](Entity& root) { BuildLevel(root, plan); });
    }
    GameplayMenu::Statics().isHome = true;
    LoadMainScene();
}

void GameHarness::StartLevel(int number, const LevelSetup& setup) {
    OpenHome(number, setup);
    GameplayMenu::I()->Play();
    WaitFor("the level's start", [] { return PhaseManager::Instance().phaseStarted; });
    Step();
}

std::vector<CharacterNameType> GameHarness::LivingSquad() {
    std::vector<CharacterNameType> types;
    for (const auto& member : ZombieModeManager::Instance().listPlayerAlive) types.push_back(member->type);
    return types;
}

// Throws `std::out_of_range` when fewer members are alive. The index is a place among the living,
// so it can mean somebody else after a death.
CharacterZombieBase& GameHarness::Member(size_t index) {
    return *ZombieModeManager::Instance().listPlayerAlive.at(index);
}

// The first member lands on the position, and the others keep a fifth of their distance from it.
// With the first at x 2, another at 7 and a goal of 10, `shift` is 8 and the other goes to 10 + (7
// + 8 - 10) * 0.2 = 11. The shift is taken before the loop, which moves the first member too.
void GameHarness::MoveSquad(Vec2 position) {
    auto& level = ZombieModeManager::Instance();
    const Vec2 shift = position - Member().Position();
    for (const auto& member : level.listPlayerAlive)
        member->SetPosition(position + (member->Position() + shift - position) * 0.2f);
    level.SetStartPosCentral(position);
}

// It ends only because each death takes the member off the list of the living.
void GameHarness::KillSquad() {
    while (!LivingSquad().empty()) Member().Dead();
}

ZombieBase& GameHarness::SpawnZombie(ZombieType type, Vec2 position, int level) {
    auto& zombie = Spawn<ZombieBase>(RoomController::GetNameZombiePooling(type), position);
    zombie.SetZombieType(type);
    zombie.SpawInRoom(nullptr, level, false, false, 0);
    return zombie;
}

void GameHarness::ClearWaves() {
    auto& phase = PhaseManager::Instance();
    for (const RangeSpawnZombieInfo& range : phase.listRangeSpawnZombie) {
        // A range whose collider is already off is passed over, and its collider goes off here, so
        // a second call does not send the same wave again.
        if (range.colliderRangeSpawn->IsActiveSelf()) phase.SpawnZombieOfRoom(range.waveSpawnIndex);
        range.colliderRangeSpawn->SetActive(false);
    }
    constexpr float longestRoom = 600;
    const RoomController& room = phase.CurrentRoom();
    // The condition strikes anew each time it is checked, which also catches zombies that come
    // later in a wave. It goes over a copy of the list, since a deadly hit may change the
    // original.
    WaitFor(
        "the last zombie",
        [&] {
            for (const auto& enemy : std::vector(room.LivingEnemies()))
                enemy->Hit(enemy->GetZombieMaxHeath(), false);
            return room.IsTotalZombieOfRoomClear();
        },
        longestRoom);
}

}  // namespace ragtag
