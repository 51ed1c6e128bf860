/// The prepared mission: a cage or an object to fix, with its circle, arrow, pointer and progress bar.
#include "content/actors/ObjectParts.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/WaypointObject.h"
#include "engine/navigation/NavGrid.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/level/missions/MissionInLevelController.h"
#include "game/level/parts/SeeThrough.h"

namespace ragtag {
namespace {

/// From a rescue mission's position up to the middle of its cell, and to the floor of its cage.
constexpr Vec2 ToCageCell{0, 1.9f};
constexpr Vec2 ToCageFloor{0, 1.4f};

void AddCage(MissionInLevelController& mission) {
    Entity& group = mission.GetEntity().AddChild("Cage", ToCageFloor);
    group.Add<SortingGroup>();
    AddSprite(group, "props/cage/base", {}, SortingLayer::Decor);
    mission.characterSkeleton = group.AddChild("Captive").Add<SkeletonModel>();
    mission.characterSkeleton->zoom = CagedZoom;
    mission.cageSkeleton = group.Add<SkeletonModel>("props/cage");
    mission.cageSkeleton->sortingOrder = 1;
    mission.rescueDisplayCollider = AddCellBlock(group, 2, ToCageCell - ToCageFloor);
    mission.missionObjects[0] = group;
}

void AddObjectToFix(MissionInLevelController& mission) {
    // The arrow is placed from here, also over a cage, which is lower than the height that it allows for.
    Entity& group = mission.GetEntity().AddChild("Object", {0, -2.2f});
    mission.shadowObject = AddFloorShadow(group, 0.8f).GetEntity();
    mission.missionDisplaySpriteRender = group.AddChild("Picture").Add<SpriteRenderer>();
    mission.missionDisplaySkeleton = group.AddChild("Model").Add<SkeletonModel>();
    mission.missionDisplayCollider = group.AddChild("Block").Add<BoxCollider>();
    mission.dynamicObstacleMissionDisplayCollider = group.Add<NavObstacle>();
    mission.missionObjects[1] = group;
}

void AddSigns(MissionInLevelController& mission) {
    Entity& root = mission.GetEntity();
    mission.waypoint = AddWaypoint(root, WaypointKind::Mission);
    mission.arrowObj = AddGoalArrow(root, {});
    mission.displayRangeCharacterTriggerMissionSpriterender =
        AddSprite(root, "props/common/range_disc", {}, SortingLayer::Decor, -1);

    constexpr Vec2 barSize{2, 0.3f};
    Entity& bar = root.AddChild("Progress", {0, 4.2f});
    AddSprite(bar, "actors/headbar/frame", {}, SortingLayer::UI).size = barSize + Vec2{0.12f, 0.12f};
    mission.progressObj = bar;
    mission.fillProgressDoingMissionImage =
        AddSprite(bar, "actors/headbar/green", {-barSize.x / 2, 0}, SortingLayer::UI, 1);
    mission.fillProgressDoingMissionImage->size = barSize;
}

/// What stands there until the mission is done, from its position: the cage, or the object as it is before
/// it is fixed. Only once the object has been laid out.
Rect BodyArea(const MissionInLevelController& mission) {
    if (mission.missionType == MissionType::Rescue) return CageArea(*mission.cageSkeleton, ToCageFloor);
    const Sprite& broken = GetSprite(MissionIngameData::InfoOf(mission.missionIngameName).notAvailableSprite);
    return ArtArea(broken.bounds, mission.missionDisplaySpriteRender->Position() - mission.Position());
}

MissionType TypeOf(LevelType levelType, const MissionPlan& plan) {
    if (plan.isRescue) return MissionType::Rescue;
    return levelType == LevelType::Dark ? MissionType::Electronic : MissionType::NormalFixer;
}

}  // namespace

MissionInLevelController& BuildMission(Entity& root, LevelType levelType, const MissionPlan& plan) {
    const MissionLayout& layout = MissionIngameData::LayoutOf(plan.object);
    const Vec2 toCell = plan.isRescue ? ToCageCell : layout.fixer + layout.solidOffset;
    Entity& entity = root.AddChild("Mission", -toCell);
    auto& mission = entity.Add<MissionInLevelController>();
    mission.missionType = TypeOf(levelType, plan);
    mission.missionIngameName = plan.object;
    mission.characterNameType = plan.captive;
    for (const auto& [item, count] : plan.rewards) mission.listReward.push_back({item, count});
    mission.isRewardCompleted = !plan.rewards.empty();
    mission.AddCompletedEvent({mission, &MissionInLevelController::RewardCompletedMission});

    mission.colliderTriggerCharacter = AddSensor<CircleCollider>(entity);
    mission.centerPoint = entity.AddChild("Centre", {0, 0.2f});
    AddCage(mission);
    AddObjectToFix(mission);
    AddSigns(mission);
    mission.missionObjects[plan.isRescue ? 1 : 0]->SetActive(false);
    mission.SetParameterForMission();
    mission.sight = entity.Add<InSight>(BodyArea(mission));

    const CircleCollider& circle = *mission.colliderTriggerCharacter;
    Entity& disc = mission.displayRangeCharacterTriggerMissionSpriterender->GetEntity();
    disc.SetLocalPosition(circle.Offset());
    disc.SetLocalScale(circle.Radius());
    return mission;
}

}  // namespace ragtag
