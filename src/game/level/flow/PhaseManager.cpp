/// The level's start: the squad on its slots, then play by the level's type.
#include "game/level/flow/PhaseManager.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavGrid.h"
#include "engine/scene/Prefabs.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/AudioManager.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/level/parts/CameraController.h"
#include "game/level/parts/DarkModeControl.h"
#include "game/level/room/RoomController.h"
#include "game/level/room/SlotSpawnCharacterController.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

// One row of start slots: how many it has, and where its first slot lies relative to the squad's
// start point.
struct SlotRow {
    int slots;
    Vec2 first;
};
constexpr std::array<SlotRow, 3> SlotRows{{{3, {-3.75f, 3}}, {4, {-5, 1}}, {3, {-3.75f, -1}}}};
constexpr Vec2 SlotSpacing{2.5f, 0};
constexpr float FirstRescanDelay = 0.5f;
constexpr float DarknessDelay = 0.25f;

}  // namespace

void PhaseManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (!IsDestroyed()) CameraController::Instance().SetCameraBoundaries(numericBoundaries);
}

void PhaseManager::OnStart() {
    levelDataInfo = GameData::I()->GetLevelDataInfo(GameData::I()->CurrentLevel());
    // Joins the holes of all waves into one list, from which the home screen's idle zombies take
    // the hole closest to the squad.
    for (const RangeSpawnZombieInfo& range : listRangeSpawnZombie) {
        std::ranges::copy(range.listPosSpawnZombieOfPart, std::back_inserter(listGroundSpawnZombie));
    }
    SpawnCharacter();
    CallAfter("ScanMap", FirstRescanDelay, [this] { ScanMap(); });
}

// `at` throws on an index outside the list, so code that can run without a valid room checks the
// index first, as `WaitPhaseStarted` does.
RoomController& PhaseManager::CurrentRoom() const { return *listRoomOfMap.at(indexCurrentRoom); }

void PhaseManager::ScanMap() { pathfinder->Scan(); }

void PhaseManager::SpawnSlotCharacterStartHome() {
    listSlotSpawnCharacter.clear();
    // Drawn once per call and kept, because `SpawnCharacter` also takes the squad's centre from
    // it.
    posSpawPlayer = Random::Game().Pick(listPosSpawPlayer);
    for (size_t row = 0; row < SlotRows.size(); ++row) {
        for (int place = 0; place < SlotRows[row].slots; ++place) {
            // The fourth place of the middle row gives (-5, 1) + 2.5 * 3 along x, which is (2.5,
            // 1) from the start point.
            const Vec2 position =
                posSpawPlayer->Position() + SlotRows[row].first + SlotSpacing * static_cast<float>(place);
            auto& slot = Spawn<SlotSpawnCharacterController>(NamePrefabPool::SlotSpawnCharacter, position,
                                                             posSpawPlayer->Parent());
            slot.GetEntity().name = fmt::format("Slot {} Row {}", place + 1, row + 1);
            // The list's size before the slot is added serves as the running index across rows:
            // the first slot of the second row gets index 3. Adding the slot earlier would shift
            // every id by one.
            slot.SetIdChar(
                GameConfiguration::GetIdCharacterByIdInList(static_cast<int>(listSlotSpawnCharacter.size())));
            listSlotSpawnCharacter.emplace_back(slot);
        }
    }
    spawnedAllSlot = true;
}

void PhaseManager::UpdateSlotSpawnCharacter() {
    for (const auto& slot : listSlotSpawnCharacter) slot->InitData();
}

void PhaseManager::HideSlotSpawnCharacter() {
    for (const auto& slot : listSlotSpawnCharacter) slot->SetActive(false);
}

// Returns the zero vector when no slot carries this id.
Vec2 PhaseManager::GetPosSlotSpawnCharacter(int id) const {
    const auto slot =
        std::ranges::find(listSlotSpawnCharacter, id, [](const auto& each) { return each->IdChar(); });
    return slot != listSlotSpawnCharacter.end() ? (*slot)->Position() : Vec2{};
}

CharacterZombieBase& PhaseManager::CreateMember(int id, Vec2 position) {
    const std::string& path = GameData::I()->GetConfigCharaterById(id)->objCharater;
    return *Prefabs::Instantiate(path, GetEntity(), position).Get<CharacterZombieBase>();
}

CharacterZombieBase& PhaseManager::PlaceOnSlot(int id) {
    auto& level = ZombieModeManager::Instance();
    // The slot lies above the feet, so the hero is set lower: a slot at y 3 puts it at y 1.65.
    CharacterZombieBase& member = CreateMember(id, GetPosSlotSpawnCharacter(id) - Vec2{0, SlotHeight});
    member.SetBot(true);
    member.StopBotMoveCenter();
    member.ActiveStatus();
    // A hero placed before play starts may not aim yet. One that joins during play is left as it
    // is.
    if (!level.isPlayGame) member.SetCanAim(false);
    level.AddPlayerToList(member);
    return member;
}

void PhaseManager::SpawnCharacter() {
    // The slots must exist first: this call picks the start point used on the next line, and
    // `PlaceOnSlot` looks up each hero's position among the slots.
    SpawnSlotCharacterStartHome();
    ZombieModeManager::Instance().SetStartPosCentral(posSpawPlayer->Position());
    for (const CharacterData& owned : GameData::I()->ListCharacterData()) {
        // A negative roster index means that the owned character is not on the roster, so it gets
        // no place in the squad.
        if (GameConfiguration::RosterIndexOf(owned.id) >= 0) PlaceOnSlot(owned.id);
    }
}

void PhaseManager::SpawnNewCharacter(int id) {
    const Vec2 position = PlaceOnSlot(id).Position();
    UpdateSlotSpawnCharacter();
    SpawnEffect(NamePrefabPool::StarExplosionVFX, position + Vec2{0, 1}, 2);
}

void PhaseManager::StartGame() {
    // Scans straight away, so that play does not depend on the delayed scan set up in `OnStart`.
    ScanMap();
    startSurvivalTime = Time::Now();
    // A bonus level runs against the clock and has coins only, without teammates, crate or zombie
    // progress.
    if (levelType == LevelType::Bonus) {
        StartBonusCountdown();
        StartSpawnCoinItem();
    } else {
        if (levelType == LevelType::Dark) DarkModeControl::Instance().SetDarkTheme(DarknessDelay);
        SpawnTeamate(false);
        StartSpawnCoinItem();
        SpawnAirDrop();
        // The types left over here, Dark among them, are those whose goal in `IsGoalReached` asks
        // for completed missions.
        if (levelType != LevelType::Normal && levelType != LevelType::Boss) CurrentRoom().ActiveNextMission();
        GamePlayUI::Instance().ActiveZombieProgress(true);
    }
    GameplayMenu::I()->SetLevelText(levelType);
    ZombieModeManager::Instance().PlayGame();
    HideSlotSpawnCharacter();
    if (AudioManager::Exists()) AudioManager::Instance().PlayMusic("BGGameplay");
    // Releases the waves that `WaitPhaseStarted` holds back. It comes last, so they find the level
    // already running.
    phaseStarted = true;
}

}  // namespace ragtag
