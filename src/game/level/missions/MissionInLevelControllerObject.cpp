/// How a mission's pieces are laid out, and how its object looks before and after it is fixed.
#include "engine/navigation/NavGrid.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/level/missions/MissionInLevelController.h"

namespace ragtag {
namespace {

// The circle's offset applies to the trigger collider; the arrow's is added to the position of the
// object to fix, even for a cage.
struct Setting {
    Vec2 circleOffset;
    float circleRadius;
    Vec2 arrowOffset;
};
constexpr Setting CageSetting{{0, 2.5f}, 2.2f, {0, 7.5f}};
constexpr Setting ObjectSetting{{0, 1.5f}, 1.2f, {0, 3}};
constexpr float SolidEdgeRadius = 0.02f;

}  // namespace

void MissionInLevelController::SetParameterForMission() {
    // Switched off, it leaves every piece as it was placed.
    if (!setParameterValidate) return;
    const bool isRescue = missionType == MissionType::Rescue;
    // Comes first because it moves missionObjects[1], from which the arrow is placed below. With
    // the object at (1, 2), the arrow ends at (1, 5).
    if (!isRescue) LayOutObject();
    const Setting& setting = isRescue ? CageSetting : ObjectSetting;
    colliderTriggerCharacter->SetOffset(setting.circleOffset);
    colliderTriggerCharacter->SetRadius(setting.circleRadius);
    arrowObj->SetLocalPosition(missionObjects[1]->LocalPosition() + setting.arrowOffset);
}

void MissionInLevelController::LayOutObject() {
    const MissionLayout& layout = MissionIngameData::LayoutOf(missionIngameName);
    missionObjects[1]->SetLocalPosition(layout.fixer);
    waypoint->SetLocalPosition(layout.fixer);

    // The art has its origin at its base, so it stands where its shadow lies.
    shadowObject->SetLocalPosition(layout.shadowPosition);
    shadowObject->SetLocalScale(layout.shadowScale);
    missionDisplaySpriteRender->GetEntity().SetLocalPosition(layout.shadowPosition);
    missionDisplaySkeleton->GetEntity().SetLocalPosition(layout.shadowPosition);

    missionDisplayCollider->GetEntity().layer = layout.layer;
    // The solid shape and the navigation obstacle have sizes and offsets of their own, so a change
    // to one does not carry over to the other.
    missionDisplayCollider->SetOffset(layout.solidOffset);
    missionDisplayCollider->SetSize(layout.solidSize);
    missionDisplayCollider->SetEdgeRadius(SolidEdgeRadius);
    dynamicObstacleMissionDisplayCollider->SetBox(layout.obstacleSize, layout.obstacleOffset);
}

// There are three looks, and completed outranks available. OnStart asks for the unavailable one,
// Activate for the normal one and CompleteMission for the completed one.
void MissionInLevelController::SetSpriteForMission(bool available, bool completed) {
    const MissionIngameInfo& info = currentMissionIngameInfo;
    // Only a completed object may be animated, and only if its info asks for it; otherwise the
    // sprite is shown. One of the two is active at a time.
    const bool isAnimated = completed && info.useSkeletonIngame;
    missionDisplaySpriteRender->SetSprite(completed   ? info.completedSprite
                                          : available ? info.normalSprite
                                                      : info.notAvailableSprite);
    missionDisplaySpriteRender->SetActive(!isAnimated);
    missionDisplaySkeleton->SetActive(isAnimated);
    if (!isAnimated) return;
    // The rig has to be in place before Play, since the animation is looked up in it.
    missionDisplaySkeleton->SetRig(info.skeletonDataAsset);
    missionDisplaySkeleton->Play("idle", {.loop = true});
}

}  // namespace ragtag
