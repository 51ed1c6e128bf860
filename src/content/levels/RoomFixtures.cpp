/*
 * Assembles the fixtures that a room's controllers work with. Each builder adds sprites, skeletons
 * and sensors to an entity and hands them to the controller that will drive them. Start slots,
 * holes and gates are built on an entity that the caller has already placed, so their offsets are
 * local to it. Wave areas, the zombie guide and the cover add a child of their own instead.
 */
#include "content/levels/RoomFixtures.h"

#include "content/actors/ObjectParts.h"
#include "content/levels/WaypointObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/framework/Layers.h"
#include "game/level/parts/Scenery.h"
#include "game/level/parts/SeeThrough.h"
#include "game/level/parts/Waypoint.h"
#include "game/level/room/ColliderRangeSpawnZombieController.h"
#include "game/level/room/GateCompletedController.h"
#include "game/level/room/GroundPosSpawnZombieController.h"
#include "game/level/room/SlotSpawnCharacterController.h"
#include "game/level/room/ZombieGuide.h"
#include "game/ui/common/IdleMotion.h"

namespace ragtag {
namespace {

// A full cell, so that the sensors of neighbouring cells meet without a gap.
constexpr Vec2 CellArea{LevelPlan::CellSize, LevelPlan::CellSize};

}  // namespace

void BuildStartSlot(Entity& root) {
    // The slot's origin floats this far above the floor, and everything that stands on the ground
    // is placed from here.
    constexpr Vec2 feet{0, -PhaseManager::SlotHeight};
    root.layer = Layers::Ghost;
    auto& slot = root.Add<SlotSpawnCharacterController>();
    // Reaches from 0.4 below the feet to 1.6 above them.
    slot.myCollider = root.Add<BoxCollider>(Vec2{2.2f, 2}, feet + Vec2{0, 0.6f}).AsTrigger();
    root.AddChild("Pad", feet).Add<SpriteRenderer>("props/common/slot", SortingLayer::Decal, 1);

    slot.mainSkeleton = root.AddChild("NextHero", feet).Add<SkeletonModel>();
    slot.mainSkeleton->color = {0.55f, 0.6f, 0.8f, 1};
    slot.plusIconObj = root.AddChild("Plus", feet + Vec2{0, 0.35f});
    slot.plusIconObj->Add<SpriteRenderer>("props/common/plus", SortingLayer::Character, 40);
    slot.plusIconObj->Add<IdleBob>(Vec2{0, 0.06f}, 1.8f);
}

Entity& AddWaveArea(Entity& root, const std::vector<Cell>& cells) {
    // The list must not be empty. Five cells give index 2, and so do four. Being one of the cells,
    // this point lies inside the area even where the area bends.
    const Vec2 middle = LevelPlan::Centre(cells[cells.size() / 2]);
    Entity& area = root.AddChild("WaveArea", middle);
    // Offsets count from the middle cell, where the entity stands, hence the subtraction.
    for (const Cell cell : cells) AddSensor<BoxCollider>(area, CellArea, LevelPlan::Centre(cell) - middle);
    area.Add<ColliderRangeSpawnZombieController>();
    return area;
}

GroundPosSpawnZombieController& BuildHole(Entity& root) {
    auto& hole = root.Add<GroundPosSpawnZombieController>();
    hole.mainSkeleton = root.Add<SkeletonModel>("props/hole");
    hole.mainSkeleton->SetSorting(SortingLayer::Decal);
    hole.mainSkeleton->Play("idle", {.loop = true});
    return hole;
}

void AddZombieGuide(Entity& root) {
    Entity& marker = root.AddChild("ZombieGuide");
    auto& guide = marker.Add<ZombieGuide>();
    guide.waypoint = *AddWaypoint(marker, WaypointKind::Zombies).Get<Waypoint>();
    guide.arrow = AddGoalArrow(marker, {0, 0.4f});
    // A child of the arrow, so it bobs, shows and hides along with it.
    auto& mark = guide.arrow->AddChild("Mark", {0, 1.75f})
                     .Add<SpriteRenderer>("props/common/mark_zombies", SortingLayer::UI, -1);
    mark.GetEntity().SetLocalScale(1.5f);

    // As far as both reach while they bob.
    const Rect arrow = guide.arrow->Get<SpriteRenderer>()->Bounds();
    // Stretching the arrow's box to two opposite corners of the mark's box gives the union of
    // both. The mark must have its final scale by now.
    const Rect both = arrow.Including(mark.Bounds().min).Including(mark.Bounds().max);
    const Vec2 bob{0, GoalArrowBob};
    // Relative to the marker, so the area stays right when the marker moves. The bob widens it
    // both ways: a span from 0.4 to 2.6 becomes 0.15 to 2.85.
    guide.arrowArea = {both.min - bob - marker.Position(), both.max + bob - marker.Position()};
}

GateCompletedController& BuildGate(Entity& root) {
    auto& gate = root.Add<GateCompletedController>();
    gate.mainSkeleton = root.Add<SkeletonModel>("props/gate");
    gate.mainSkeleton->SetSorting(SortingLayer::Decor);
    Entity& info = root.AddChild("Info", {0, 3.5f});
    gate.infoMissionText = info.Add<WorldText>("", TextFormat{.size = 0.55f});
    gate.infoMissionText->SetSorting(SortingLayer::Decor, 1);
    info.Add<ClearOfDisplay>().label = gate.infoMissionText;
    gate.arrowObj = AddGoalArrow(root, {0, 0.9f});
    gate.waypoint = AddWaypoint(root, WaypointKind::Gate);
    // Its frame and its count.
    root.Add<InSight>(Rect{{-2, 0}, {2, 4}});

    gate.colliderWinObj = root.AddChild("Threshold", {0, 0.2f});
    AddSensor<BoxCollider>(*gate.colliderWinObj, Vec2{3.2f, 0.6f});
    gate.colliderWinObj->Add<ColliderCompletedGate>();
    return gate;
}

void AddCover(Entity& root, const LevelPlan& plan) {
    const auto cells = plan.CellsOf(Glyph::Hidden);
    if (cells.empty()) return;
    // Begins at a real cell, because an empty rectangle at the origin would stretch the area to
    // there.
    Rect area{LevelPlan::Centre(cells.front()), LevelPlan::Centre(cells.front())};
    for (const Cell cell : cells) area = area.Including(LevelPlan::Centre(cell));
    // From the centres of the outer cells to their edges. Cells in between are covered too, even
    // if they are not marked as hidden.
    area = area.Expanded(LevelPlan::CellSize / 2);

    Entity& cover = root.AddChild("Cover", {area.min.x, area.max.y});
    // The entity stands at the top left corner, so an area of 6 by 4 puts the sensor's centre at
    // (3, -2). The sensor reaches half a unit beyond the cover on each side, so it is touched
    // before the cover's edge.
    AddSensor<BoxCollider>(cover, area.Expanded(0.5f).Size(), area.Centre() - cover.LocalPosition());
    auto& sprite =
        cover.Add<SpriteRenderer>(fmt::format("rooms/{}/wall_top", plan.theme), SortingLayer::Dark, -1);
    sprite.size = area.Size();
    sprite.tiled = true;
    cover.Add<TriggerBlack>().spriteRenderer = sprite;
}

}  // namespace ragtag
