/*
 * Takes a thrown item from its fall to its return to the pool. Throw resets the field and drops a
 * ball, whose landing calls Open; Open switches the trigger on and starts HoldThenClose, which
 * times the field and shuts it. The collider and isMagnet go on together but off apart, and Caught
 * goes by isMagnet.
 */
#include "game/combat/items/ItemField.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/items/FallingItem.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/framework/AudioManager.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

constexpr float FallSpeed = 30;
constexpr float ExplosionSeconds = 2;
/// Those inside are let go as the trigger goes off, so the field must outlast it.
constexpr float ReleaseSeconds = 0.5f;
constexpr float LingerSeconds = 3;

}  // namespace

void ItemField::Throw() {
    isMagnet = false;
    circleCollider->SetEnabled(false);
    particles->Stop();
    look->Play("Closed");
    characterAudioController->SetLoop(false);
    characterAudioController->ShotAudioClip("ThrowItem");
    FallingItem::Drop(kind.ball, Position(), FallSpeed, Ease::Linear, {*this, &ItemField::Open});
}

void ItemField::Open() {
    SpawnEffect(kind.explosion, Position(), ExplosionSeconds);
    if (!kind.landingSound.empty()) PlaySound(kind.landingSound);
    particles->Play();
    look->Play("Open");
    // Raised before the collider is enabled, so that the first zombie to enter is already caught.
    isMagnet = true;
    circleCollider->SetEnabled(true);
    PlaySound("ItemThrowBreak");
    StartRoutine(HoldThenClose());
}

// With a timeActive of 5, the collider goes off 5 seconds after the landing, and Caught gives null
// from 5.5 seconds on.
Routine ItemField::HoldThenClose() {
    characterAudioController->SetLoop(true);
    characterAudioController->ShotAudioClip(kind.loopingSound);
    co_await Seconds(kind.timeActive);
    circleCollider->SetEnabled(false);
    particles->Stop();
    look->Play("Close");
    co_await Seconds(ReleaseSeconds);
    characterAudioController->StopAudioClip();
    isMagnet = false;
    PoolingManager::Instance().DisableObject(GetEntity(), LingerSeconds);
}

ZombieBase* ItemField::Caught(const Collider& other) const {
    return isMagnet ? other.Get<ZombieBase>() : nullptr;
}

}  // namespace ragtag
