/*
 * Switches the exit gate between shut and open and starts the squad's walk through it. SetOpenGate
 * keeps the flag, arrow, win trigger, waypoint and looping animation in step, and the flag then
 * decides whether waypoint events may touch the pointer. The trigger asks PhaseManager for the
 * walk when a player touches it in a level that is neither won nor lost.
 */
#include "game/level/room/GateCompletedController.h"

#include "engine/physics/Collider.h"
#include "engine/render/WorldText.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/framework/Layers.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/parts/WaypointEvents.h"

namespace ragtag {

void GateCompletedController::OnEnable() {
    ListenForWaypointEvents({*this, &GateCompletedController::HidePointer},
                            {*this, &GateCompletedController::ShowPointer});
}

void GateCompletedController::OnDisable() {
    StopListeningForWaypointEvents({*this, &GateCompletedController::HidePointer},
                                   {*this, &GateCompletedController::ShowPointer});
}

void GateCompletedController::SetOpenGate(bool open) {
    isDoorOpened = open;
    arrowObj->SetActive(open);
    colliderWinObj->SetActive(open);
    waypoint->SetActive(open);
    mainSkeleton->Play(open ? "idle2" : "idle", {.loop = true});
}

void GateCompletedController::SetGateCompleted() {
    SetInfoMissionText("");
    arrowObj->SetActive(false);
    mainSkeleton->Play("win");
}

void GateCompletedController::SetInfoMissionText(std::string_view text) { infoMissionText->SetText(text); }

void GateCompletedController::CheckActiveWaypoint(bool shown) {
    // A shut gate ignores both events, so a show event can't reveal a pointer to a closed exit.
    if (isDoorOpened) waypoint->SetActive(shown);
}

void ColliderCompletedGate::OnTriggerEnter(Collider& other) {
    const auto& level = ZombieModeManager::Instance();
    if (isMoveGate || !other.HasTag(Tags::Player) || level.isWin || level.isLose) return;
    // Set before the call and never cleared here, since OnTriggerStay runs this same method again
    // for as long as a member stands in the trigger.
    isMoveGate = true;
    PhaseManager::Instance().SetCharacterMoveGate();
}

}  // namespace ragtag
