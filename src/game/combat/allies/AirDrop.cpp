/*
 * Takes the crate from the sky to the booster popup through a chain of tween and animation
 * callbacks: Broken, LoseParachute, Drop, Stand and, on a touch, Open. SetUp resets it all and
 * starts the chain. Two flags guard it: `isflew` lets the fall start once per reset, and
 * `airDropAvailable` holds from the landing until the crate is opened or disabled.
 */
#include "game/combat/allies/AirDrop.h"

#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonModel.h"
#include "engine/tween/Tween.h"
#include "game/combat/SquadContact.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/services/analytics/TrackingManager.h"

namespace ragtag {
namespace {

constexpr float FadeInSeconds = 0.4f;
/// How much faster it falls without its parachute.
constexpr float FreeFall = 3;
constexpr float ThinSmoke = 0.4f;
constexpr float FullSmoke = 0.8f;
constexpr float SmokeGrowthSeconds = 6;

}  // namespace

void AirDrop::OnCreate() {
    for (const EventID id : {EventID::PauseGame, EventID::Win, EventID::Lose})
        RegisterListener(id, {*this, &AirDrop::HidePointer});
    for (const EventID id : {EventID::ContinueGame, EventID::PlayerRevive})
        RegisterListener(id, {*this, &AirDrop::ShowPointer});
}

void AirDrop::ActiveWaypoint(bool active) { waypoint->SetActive(active); }
void AirDrop::HidePointer() { ActiveWaypoint(false); }
// Resuming in mid-fall, or after the crate was opened, leaves the pointer hidden, because the flag
// is false then.
void AirDrop::ShowPointer() { ActiveWaypoint(airDropAvailable); }

void AirDrop::SetUp() {
    // Tweens of an earlier fall would otherwise go on moving the reused crate and set off its
    // later stages.
    Tween::KillAllInside(GetEntity());
    // `isflew` has to be cleared before the call to Broken below, which returns at once while it
    // is set.
    airDropAvailable = isflew = false;
    ActiveWaypoint(false);
    unboxCollider2D->SetEnabled(false);
    smokeFX->SetActive(false);
    GetEntity().SetLocalPosition(flyPos);
    Broken();
}

void AirDrop::Broken() {
    // The exchange marks the fall as started and yields the earlier state, so a repeated call does
    // not restart the tweens.
    if (std::exchange(isflew, true)) return;
    flyingCollider2D->SetEnabled(false);
    mainSkeleton->SetActive(true);
    mainSkeleton->sortingLayer = SortingLayer::Effect;
    mainSkeleton->Play("idle", {.loop = true});
    // Its fall may start in plain view.
    mainSkeleton->color.a = 0;
    Tween::Value(*mainSkeleton, 0, 1, FadeInSeconds, [this](float alpha) { mainSkeleton->color.a = alpha; });
    // The third argument is a speed, not a duration: at 3, a way of 12 units takes 4 seconds.
    Tween::MoveLocal(GetEntity(), brokenPos, flyingSpeed)
        .SpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete({*this, &AirDrop::LoseParachute});
}

// The crate hangs at `brokenPos` until this animation completes, and only then falls on.
void AirDrop::LoseParachute() { mainSkeleton->Play("broken", {.onComplete = {*this, &AirDrop::Drop}}); }

void AirDrop::Drop() {
    mainSkeleton->sortingLayer = SortingLayer::Character;
    mainSkeleton->Play("idle2");
    Tween::MoveLocal(GetEntity(), standingPos, FreeFall * flyingSpeed)
        .SpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete({*this, &AirDrop::Stand});
}

void AirDrop::Stand() {
    airDropAvailable = true;
    ActiveWaypoint(true);
    // Enabled only now, so that the crate cannot be opened while it is in the air.
    unboxCollider2D->SetEnabled(true);
    smokeFX->SetActive(true);
    smokeFX->GetEntity().SetLocalScale(ThinSmoke);
    Tween::Scale(smokeFX->GetEntity(), FullSmoke, SmokeGrowthSeconds);
}

void AirDrop::OnTriggerEnter(Collider& other) {
    if (airDropAvailable && IsSquadMember(other)) Open();
}

void AirDrop::Open() {
    TrackingManager::Instance().TrackEvent("ingame_user_open_airdrop_world");
    // Cleared before the popup is pushed, so a second member who touches the crate does not open
    // it again.
    airDropAvailable = false;
    mainSkeleton->SetActive(false);
    smokeFX->SetActive(false);
    GamePlayUI::Instance().DisableMissionIngame();
    ActiveWaypoint(false);
    CanvasManager::Push(GlobalUIInfo::SlotMachineBoosterItemPopup);
}

void AirDropCollider::OnTriggerEnter(Collider& other) {
    if (IsSquadMember(other) && GameplayMenu::Statics().isGamePlay) airDrop->Broken();
}

}  // namespace ragtag
