/*
 * Moves the zombie through a leap with a tween and keeps its shadow and obstacle off while it is
 * in the air. A completed leap goes from JumpToPlayer to Land, and on to EndJump once the landing
 * animation is over. Death and a squad revival can interrupt it, and both use DropFromJump to put
 * the body back on reachable ground.
 */
#include "game/combat/enemies/JumpZombie.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/config/StatTables.h"

namespace ragtag {

void JumpZombie::SetupStatsDataPrivate() { SetJumpRange(info->jumpRange); }

void JumpZombie::InitZombiePrivate() {
    // InitZombie clears isJumping before it calls this, so the branch serves a revival in
    // mid-leap. The base would only reset the flag, leaving the tween running and the shadow and
    // obstacle off.
    if (isJumping) {
        DropFromJump();
        EndJump();
    }
    ZombieBase::InitZombiePrivate();
}

void JumpZombie::JumpToPlayer() {
    if (isAttacking || isJumping || isSuckIn || !playerTrans) return;
    EndPush();
    ZombieBase::JumpToPlayer();
    shadow->SetActive(false);
    // In the air it passes over crates and other zombies.
    dynamicObstacle->SetActive(false);
    characterAnimationControl->SetAnimation(CharacterState::JumpUp, false, 1);
    // Kept for DropFromJump, which needs to know from which side of the walls the leap began.
    jumpStart = Position();
    Tween::Jump(GetEntity(), GroundNear(jumpStart, playerTrans->Position()), jumpForce, jumpDuration)
        .SetEase(Ease::Linear)
        .OnComplete({*this, &JumpZombie::Land});
}

void JumpZombie::Land() {
    DropFromJump();
    characterAnimationControl->SetAnimation(CharacterState::JumpDown, false, 1,
                                            {*this, &JumpZombie::EndJump});
}

void JumpZombie::DropFromJump() {
    // Stopped before the position is set, or an unfinished tween would carry the body on from
    // there.
    Tween::Kill(GetEntity());
    // Measured from the take-off point, since the current position may be above a wall or beyond
    // it.
    SetPosition(GroundNear(jumpStart, Position()));
    shadow->SetActive(true);
    dynamicObstacle->SetActive(true);
}

void JumpZombie::EndJump() {
    // Cleared only now, so the landing animation still counts as part of the leap and Attack
    // refuses to strike during it.
    isJumping = false;
    PlayIdle();
    SetFollowPlayer(true);
}

void JumpZombie::Attack() {
    if (isJumping) return;
    ZombieBase::Attack();
    characterAudioControl->ShotAudioClip("JumpZombieAttack");
    characterAnimationControl->SetAnimation(CharacterState::ZombieJumpAttack, false, attackSpeed,
                                            {*this, [this] {
                                                 EndAttack();
                                                 EndMeleeAttack();
                                                 SetMayWalk(true);
                                             }});
}

void JumpZombie::Dead() {
    // First, so that neither the body nor its coin is left inside a wall.
    if (std::exchange(isJumping, false)) DropFromJump();
    ZombieBase::Dead();
}

void JumpZombie::ActionDeadPrivate() {
    EndPush();
    PlayDie({*this, [this] { FadeAwayLingering(); }});
    ReportDeathToRoom();
}

}  // namespace ragtag
