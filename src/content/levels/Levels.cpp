/*
 * Builds a playable level out of a plan. BuildLevel puts a PhaseManager on the root and fills it
 * with points, wave areas, the gate and one room, while the helpers turn the plan's glyphs into
 * child entities. The steps share only the root, the plan and that PhaseManager. Things must be
 * placed before they are armed, because arming searches the finished tree. RegisterLevels ties a
 * builder to each level number, and the plan is loaded when that builder runs.
 */
#include "content/levels/Levels.h"

#include "content/levels/LevelObjects.h"
#include "content/levels/RoomFixtures.h"
#include "content/levels/RoomScenery.h"
#include "engine/navigation/NavGrid.h"
#include "engine/scene/Prefabs.h"
#include "game/combat/allies/DroneController.h"
#include "game/combat/props/DynamiteBoxController.h"
#include "game/config/GameConfiguration.h"
#include "game/config/GameTables.h"
#include "game/framework/Layers.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/LevelZombieManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/missions/MissionInLevelController.h"
#include "game/level/room/GateCompletedController.h"
#include "game/level/room/GroundPosSpawnZombieController.h"
#include "game/level/room/RoomController.h"

namespace ragtag {
namespace {

/// The slots lie to the left of and above the point that they are placed around.
constexpr Vec2 SlotBlockShift{1.25f, 0.35f};

// Adds one child for each cell that carries the glyph, in the order of CellsOf. A glyph that the
// plan lacks gives an empty list, so callers can loop over the result without asking first.
std::vector<Ref<Entity>> AddPoints(Entity& root, const LevelPlan& plan, char glyph, std::string_view name,
                                   Vec2 shift = {}) {
    std::vector<Ref<Entity>> points;
    for (const Cell cell : plan.CellsOf(glyph))
        points.emplace_back(root.AddChild(std::string(name), LevelPlan::Centre(cell) + shift));
    return points;
}

// The wave's index picks its glyphs and is also stored in its range, so it has to match the wave's
// place in plan.waves. Each wave needs at least one area cell, since AddWaveArea picks a middle
// one; holes may be absent.
void AddWaves(Entity& root, const LevelPlan& plan, PhaseManager& phase) {
    for (int wave = 0; wave < std::ssize(plan.waves); ++wave) {
        RangeSpawnZombieInfo range{wave, AddWaveArea(root, plan.CellsOf(Glyph::WaveArea(wave)))};
        for (const auto& hole : AddPoints(root, plan, Glyph::Hole(wave), "Hole"))
            range.listPosSpawnZombieOfPart.emplace_back(BuildHole(*hole));
        phase.listRangeSpawnZombie.push_back(std::move(range));
    }
    // One guide serves the whole level, so this stays outside the loop.
    AddZombieGuide(root);
}

/// Of a normal zombie at the highest level that the waves hold.
int CommonZombieHealth(const LevelPlan& plan) {
    // Starts at 1, so that waves without entries still give a level to look up. Entries of every
    // zombie type count: levels 3, 5 and 4 give the health of a normal zombie at level 5.
    int level = 1;
    for (const WaveInfo& wave : plan.waves) {
        for (const ZombieInfo& entry : wave.listZombieInfo) level = std::max(level, entry.levelZombie);
    }
    return static_cast<int>(
        GameTables::Get().Zombie(ZombieType::Normal).GetCharacterStatsInfoByLevel(level).maxHealth);
}

void AddThings(Entity& root, const LevelPlan& plan) {
    const int zombieHealth = CommonZombieHealth(plan);
    for (const auto& box : AddPoints(root, plan, Glyph::WoodBox, "WoodBox")) BuildWoodBox(*box);
    for (const auto& box : AddPoints(root, plan, Glyph::DynamiteBox, "DynamiteBox"))
        BuildDynamiteBox(*box, zombieHealth);
    for (const auto& chest : AddPoints(root, plan, Glyph::Chest, "Chest")) BuildChest(*chest);
    for (const auto& bomb : AddPoints(root, plan, Glyph::Bomb, "Bomb")) BuildBomb(*bomb);
    // These letters come from the plan itself, unlike the fixed glyphs above.
    for (const auto& [letter, thing] : plan.things) {
        for (const auto& place : AddPoints(root, plan, letter, "Thing"))
            BuildPlacedThing(*place, thing, zombieHealth);
    }

    // All heaps share this parent, so one call can hide them together. Each bomb target gets the
    // same callback, and therefore any one of them clears all the rubble.
    Entity& rubble = root.AddChild("Rubble");
    for (const Cell cell : plan.CellsOf(Glyph::Rubble)) AddObstacle(rubble, cell, "props/obstacles/rubble");
    for (const auto& target : AddPoints(root, plan, Glyph::BombTarget, "BombTarget")) {
        BuildBombTarget(*target, {rubble, [&rubble] {
                                      for (const Entity* heap : rubble.Children())
                                          SpawnEffect(NamePrefabPool::DustDirtySmoke, heap->Position(), 3);
                                      rubble.SetActive(false);
                                  }});
    }
    AddCover(root, plan);
}

/// Dynamite and drones keep pace with the room's zombies, or they would be toys after the first few levels.
void ArmThings(Entity& root, const LevelPlan& plan) {
    constexpr int zombiesPerBlast = 2;
    constexpr int shotsPerZombie = 12;
    constexpr int laserBurnsPerZombie = 4;
    // Takes the first entry of the first wave, not the highest level as CommonZombieHealth does.
    // Both lists must hold something, as front() on an empty one is undefined.
    const int level = plan.waves.front().listZombieInfo.front().levelZombie;
    const auto health =
        GameTables::Get().Zombie(ZombieType::Normal).GetCharacterStatsInfoByLevel(level).maxHealth;

    // With a health of 150, a blast deals 300, a drone's shot 12 (12.5 cut down) and its laser 37.
    root.ForEachInChildren<DynamiteBoxController>([&](auto& box) { box.dame = zombiesPerBlast * health; },
                                                  true);
    root.ForEachInChildren<DroneController>(
        [&](auto& drone) {
            drone.SetDame(static_cast<int>(health / shotsPerZombie));
            drone.dameLaserBeam = static_cast<int>(health / laserBurnsPerZombie);
        },
        true);
}

}  // namespace

void BuildLevel(Entity& root, const LevelPlan& plan) {
    auto& phase = root.Add<PhaseManager>();
    phase.levelType = plan.type;
    // The view never looks past the outer walls; the controls fade instead over what lies at the edge.
    phase.numericBoundaries = plan.Bounds();
    // Wall boxes lie on the Wall layer and obstacles on the Item layer, so both belong in the mask
    // for paths to lead round them.
    phase.pathfinder = root.Add<NavGrid>(plan.Bounds(), MaskOf(Layers::Wall, Layers::Item));
    phase.listPosSpawPlayer = AddPoints(root, plan, Glyph::Start, "Start", SlotBlockShift);
    phase.listPosSpawnTeamate = AddPoints(root, plan, Glyph::Teammate, "TeammatePoint");
    phase.listPosSpawnSmallCoin = AddPoints(root, plan, Glyph::SmallCoin, "SmallCoinPoint");
    phase.listPosSpawnBigCoin = AddPoints(root, plan, Glyph::BigCoin, "BigCoinPoint");
    phase.listPosSpawnAirdrop = AddPoints(root, plan, Glyph::Airdrop, "AirdropPoint");
    // Only the first gate cell counts. Its lower right corner becomes the threshold, which is the
    // middle of the foot of a gate two cells wide if its left cell comes first. Without a gate
    // cell the controller stays unset.
    if (const auto gate = plan.CellsOf(Glyph::Gate); !gate.empty()) {
        const Vec2 threshold = LevelPlan::Centre(gate.front()) + Vec2{1, -1} * (LevelPlan::CellSize / 2);
        phase.gateCompletedController = BuildGate(root.AddChild("Gate", threshold));
    }

    BuildRoomScenery(root.AddChild("Scenery"), plan);
    AddWaves(root, plan, phase);
    AddThings(root, plan);
    // Has to follow AddThings: boxes and drones that are added later would not be found.
    ArmThings(root, plan);

    auto& room = root.AddChild("Room").Add<RoomController>();
    room.listWaveInfo = plan.waves;
    if (plan.boss) room.listBossInfor.push_back(*plan.boss);
    // A plan with a mission cell must also have its mission set, because it is dereferenced for
    // each such cell. Without these cells it is not read.
    for (const auto& place : AddPoints(root, plan, Glyph::Mission, "Mission")) {
        room.listMissionInRoom.emplace_back(BuildMission(*place, plan.type, *plan.mission));
    }
    phase.listRoomOfMap = {room};
}

void RegisterLevels() {
    for (int number = 1; number <= GameConfiguration::TotalLevel; ++number) {
        // The number is captured by value, as the loop is over by the time a builder runs. The
        // plan is a temporary that dies when BuildLevel returns, so whatever stays in the scene
        // must copy from it.
        Prefabs::Register(fmt::format("{}{}", LevelZombieManager::linkResoureLevel, number),
                          [number](Entity& root) { BuildLevel(root, LoadLevelPlan(number)); });
    }
    DefinePool(NamePrefabPool::SlotSpawnCharacter, 0, BuildStartSlot);
}

}  // namespace ragtag
