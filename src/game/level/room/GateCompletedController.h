/// The exit gate, which opens when the level's goal is reached, and the trigger that leads the squad through.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace ragtag {

class SkeletonModel;
class WorldText;

class GateCompletedController : public Component {
public:
    Ref<Entity> colliderWinObj;
    Ref<Entity> arrowObj;
    Ref<Entity> waypoint;
    Ref<WorldText> infoMissionText;
    Ref<SkeletonModel> mainSkeleton;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { SetupStart(); }

    void SetupStart() { SetOpenGate(false); }
    void SetOpenGate(bool open);
    void SetGateCompleted();
    void SetInfoMissionText(std::string_view text);
    void CheckActiveWaypoint(bool shown);
    bool IsDoorOpened() const { return isDoorOpened; }

private:
    void HidePointer() { CheckActiveWaypoint(false); }
    void ShowPointer() { CheckActiveWaypoint(true); }

    bool isDoorOpened = false;
};

class ColliderCompletedGate : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    /// For a member that is revived on the threshold.
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

private:
    bool isMoveGate = false;
};

}  // namespace ragtag
