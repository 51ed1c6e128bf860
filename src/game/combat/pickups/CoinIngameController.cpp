/*
 * Takes a dropped coin through its hop and, once bonus time is up, on to the squad. EffectMoveItem
 * starts the hop and Land ends it; isEffectMoving marks the time between, when touching a wall
 * loses the coin.
 */
#include "game/combat/pickups/CoinIngameController.h"

#include "engine/navigation/NavGrid.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/combat/WalkerShape.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/Layers.h"
#include "game/level/flow/PhaseManager.h"

namespace ragtag {
namespace {

constexpr float RollSpeed = 5;

}  // namespace

void CoinIngameController::OnCreate() {
    RegisterListener(EventID::LevelBonusTimeup, {*this, &CoinIngameController::OnBonusTimeUp});
}

void CoinIngameController::OnBonusTimeUp() {
    // The listener is registered once at creation, so a coin that is switched off may hear the
    // event too and must not react.
    if (IsActiveAndEnabled()) SetFollow();
}

void CoinIngameController::SetupStart() {
    CoinPickup::SetupStart();
    isEffectMoving = false;
    // A coin that is enabled after the event has missed it, so it asks for the state instead.
    if (PhaseManager::Exists() && PhaseManager::Instance().isLevelBonusTimeup) SetFollow();
}

void CoinIngameController::EffectMoveItem(float x, float y) {
    // A hop would fight the flight to the squad over the position.
    if (followTrans) return;
    isEffectMoving = true;
    Hop(Scattered({x, y}), {*this, [this, x, y] { Land({x, y}); }});
}

/// One that comes down on the furniture rolls off it.
void CoinIngameController::Land(Vec2 origin) {
    isEffectMoving = false;
    const Vec2 floor = Navigation::NearestReachable(origin, Position(), WalkerFootprint);
    if (floor != Position()) Tween::Move(GetEntity(), floor, RollSpeed).SpeedBased();
}

void CoinIngameController::OnTriggerEnter(Collider& other) {
    if (isEffectMoving && !followTrans && !hasCollect && other.HasTag(Tags::Wall)) {
        // Marked as collected without Collect, so it pays nothing and no later contact can pay
        // either.
        hasCollect = true;
        return SetActive(false);
    }
    CoinPickup::OnTriggerEnter(other);
}

}  // namespace ragtag
