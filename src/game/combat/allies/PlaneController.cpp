/*
 * Runs a two-leg flight as a chain of completion callbacks: fly to the target, play the landing
 * animation, tell the caller, fly to the end point and deactivate. SetPosMove has to come before
 * StartMove, which reads the target at once; the end point is read at take-off.
 */
#include "game/combat/allies/PlaneController.h"

#include "engine/skeleton/SkeletonModel.h"
#include "engine/tween/Tween.h"
#include "game/combat/presentation/CharacterAudioController.h"

namespace ragtag {
namespace {

/// In step with the animation "fly".
constexpr float TouchdownDelay = 0.4f;
constexpr float LiftDelay = 0.8f;

}  // namespace

void PlaneController::OnEnable() {
    characterAudioController->SetLoop(true);
    characterAudioController->ShotAudioClip("SpaceShipLoop");
}

void PlaneController::SetPosMove(Vec2 target, Vec2 end) {
    posMoveTarget = target;
    posMoveEnd = end;
}

void PlaneController::StartMove(Callback<> callback) {
    onLanded = std::move(callback);
    FlyTo(posMoveTarget, {*this, &PlaneController::Land});
}

void PlaneController::FlyTo(Vec2 point, Callback<> onArrival) {
    mainSkeleton->Play("idle", {.loop = true});
    Tween::Move(GetEntity(), point, speedMove)
        .SpeedBased()
        .SetEase(Ease::InOutSine)
        .OnComplete(std::move(onArrival));
    characterAudioController->ShotAudioClipNoAdd("SpaceShipStartEngine");
}

void PlaneController::Land() {
    // This animation's completion is what starts the take-off. The sounds run beside it on their
    // own timer and hold nothing up.
    mainSkeleton->Play("fly", {.onComplete = {*this, &PlaneController::TakeOff}});
    RestartRoutine("LandingSounds", LandingSounds());
}

Routine PlaneController::LandingSounds() {
    co_await Seconds(TouchdownDelay);
    characterAudioController->ShotAudioClipNoAdd("SpaceShipLanding");
    // Counted from the touchdown sound, so the lift is heard 1.2 seconds after the animation
    // starts.
    co_await Seconds(LiftDelay);
    characterAudioController->ShotAudioClipNoAdd("SpaceShipLift");
}

void PlaneController::TakeOff() {
    // Emptied before the call, so the callback runs once per StartMove and may itself store a new
    // one.
    std::exchange(onLanded, nullptr)();
    FlyTo(posMoveEnd, {*this, [this] { SetActive(false); }});
}

}  // namespace ragtag
