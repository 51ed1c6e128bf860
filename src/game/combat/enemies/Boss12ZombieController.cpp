/*
 * Loops the wing animation on a track of its own, so that the body's animations on other tracks do
 * not replace it, and adds a burst to the shared boss death.
 */
#include "game/combat/enemies/Boss12ZombieController.h"

#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

constexpr int WingTrack = 1;
constexpr Vec2 BurstOffset{0, 2};
/// As long as the boss takes to fade.
constexpr float BurstSeconds = 1;

}  // namespace

void Boss12ZombieController::InitZombiePrivate() {
    BossBase::InitZombiePrivate();
    characterAnimationControl->AddAnimation(wingAnimationReference, true, WingTrack, 1);
}

void Boss12ZombieController::Fall() {
    // The wings' track has to be emptied first, or they would keep beating during the death
    // animation.
    characterAnimationControl->ClearTrackAdd();
    PlayDie({*this, [this] {
                 // The burst appears two units above the boss's position, just as the fade begins.
                 SpawnEffect(NamePrefabPool::BossHitGreen, Position() + BurstOffset, BurstSeconds);
                 FadeAway();
             }});
}

}  // namespace ragtag
