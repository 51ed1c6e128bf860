/*
 * Draws the next attack in advance, because the choice also decides how near the target must be: a
 * charge starts within 5 units, an ordinary blow only in normal reach. The physics-step check
 * calls Attack once that range is met. Attack plays the matching animation, whose completion stops
 * the body, makes the capsule a trigger again and draws the next choice.
 */
#include "game/combat/enemies/Boss10ZombieController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/presentation/CharacterState.h"

namespace ragtag {
namespace {

constexpr float ChargeChance = 0.2f;
constexpr float RangeCanAttackSkill1Player = 5;
constexpr float ChargeImpulse = 20;

}  // namespace

void Boss10ZombieController::InitZombiePrivate() {
    BossBase::InitZombiePrivate();
    // This also runs when the squad revives, so a charge that was cut short does not leave the
    // capsule solid.
    bodyCollider->isTrigger = true;
    ChooseNextAttack();
}

void Boss10ZombieController::ChooseNextAttack() { chargesNext = Random::Value() <= ChargeChance; }

void Boss10ZombieController::CheckEnemyFollowPlayer() {
    if (chargesNext ? IsTargetWithin(RangeCanAttackSkill1Player) : IsTargetInReach()) Attack();
}

void Boss10ZombieController::Attack() {
    // Skips BossBase::Attack, which would draw a blow of its own and start a second animation.
    ZombieBase::Attack();
    body->velocity = {};
    const int choice = chargesNext ? 0 : 1;
    characterAnimationControl->SetAnimation(CharacterState::BossZombieAttack[choice], false, 1,
                                            {*this, [this] {
                                                 body->velocity = {};
                                                 bodyCollider->isTrigger = true;
                                                 ChooseNextAttack();
                                                 EndMeleeAttack();
                                             }});
    // The flag still describes the attack in progress; it is redrawn only when the animation
    // completes.
    if (chargesNext) Charge();
    characterAudioControl->ShotAudioClip(AttackSound(choice));
}

void Boss10ZombieController::Charge() {
    // A trigger passes through what it touches, so the capsule has to be solid for the boss to ram
    // anything.
    bodyCollider->isTrigger = false;
    const Vec2 facing{FacesLeft() ? -1.0f : 1.0f, 0};
    // Normalising keeps the push at 20 whatever the distance. Without a target it rushes the way
    // it faces.
    AddForceWithDirection(playerTrans ? (playerTrans->Position() - Position()).Normalized() : facing,
                          ChargeImpulse);
}

}  // namespace ragtag
