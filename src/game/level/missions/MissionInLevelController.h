/// One mission of a level: a hero to free or an object to fix, by walking into its circle.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Entity.h"
#include "game/config/GameTypes.h"
#include "game/level/missions/MissionIngameData.h"

namespace ragtag {

class BoxCollider;
class CircleCollider;
class InSight;
class NavObstacle;
class SkeletonModel;
class SpriteRenderer;
struct CharConfig;

struct MissionIngameRewardCompleted {
    ItemIngameType itemType;
    int valueSpawn;
};

class MissionInLevelController : public Component {
public:
    MissionType missionType = MissionType::NormalFixer;
    MissionIngameName missionIngameName = MissionIngameName::GlassBathRoom;
    /// Who sits in the cage.
    CharacterNameType characterNameType = CharacterNameType::Pistol;
    bool showPopupTaskCompleted = true;
    bool isRewardCompleted = false;
    std::vector<MissionIngameRewardCompleted> listReward;
    bool setParameterValidate = true;

    Ref<CircleCollider> colliderTriggerCharacter;
    Ref<SpriteRenderer> displayRangeCharacterTriggerMissionSpriterender;
    /// Where rewards appear.
    Ref<Entity> centerPoint;
    Ref<Entity> progressObj;
    Ref<SpriteRenderer> fillProgressDoingMissionImage;
    Ref<Entity> waypoint;
    Ref<Entity> arrowObj;
    /// The cage group and the object to fix.
    std::array<Ref<Entity>, 2> missionObjects;
    /// Over whichever of them stands there, until the mission is done.
    Ref<InSight> sight;

    Ref<SkeletonModel> characterSkeleton;
    Ref<SkeletonModel> cageSkeleton;
    Ref<Collider> rescueDisplayCollider;

    Ref<Entity> shadowObject;
    Ref<SpriteRenderer> missionDisplaySpriteRender;
    Ref<SkeletonModel> missionDisplaySkeleton;
    Ref<BoxCollider> missionDisplayCollider;
    Ref<NavObstacle> dynamicObstacleMissionDisplayCollider;

    float timeCompleteMission = 0;
    bool isMissionDoing = false;
    bool isMissionCompeted = false;
    bool isMissionActivate = false;

    float GetDistance(float x, float y) const;
    /// Opens the mission to the squad: at once with `dontWait`, else after 10 to 20 seconds.
    void ActiveStatusMission(bool dontWait);
    void DisableStatusMission();
    /// Only while the mission is active.
    void ActiveWaypoint(bool active);

    bool CanDoingMission() const { return !isMissionDoing && !isMissionCompeted; }
    void DoingMission();
    void CancelMission();
    void CompleteMission();
    /// Runs once the completion has been shown.
    void AddCompletedEvent(Callback<> callback);
    void RewardCompletedMission();

    /// For whoever builds the object: lays its pieces out for its kind.
    void SetParameterForMission();
    void SetTextDisplayInfo(std::string_view /*text*/) {}

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Activate(bool dontWait);
    Routine Work();
    void ResetProgress();
    void FadeCircle(float alpha);
    void SetSpriteForMission(bool available, bool completed);
    void LayOutObject();
    void ShowCompletion();
    Routine SpawnReward(MissionIngameRewardCompleted reward);

    void FillCage();
    void BreakCage();
    void JoinSquad();
    void CallDropShip();

    MissionIngameInfo currentMissionIngameInfo;
    /// The hero to be gained; null when the player owns the captive already.
    const CharConfig* charConfig = nullptr;
    Signal<> missionCompletedEvent;
    Vec2 maxSizeFill{2, 0.3f};
    bool isMissionTrigger = false;
};

}  // namespace ragtag
