/*
 * Replaces the base's reach check with one for range and a countdown, which starts the
 * AttackAxit() volley. Each ThrowAxit() plays an animation whose event releases a flask and whose
 * end clears isThrowing, and that lets the volley go on to the next flask. After the last one the
 * chase resumes and the countdown starts to run.
 */
#include "game/combat/enemies/ZombieFireAxitController.h"

#include "engine/core/Random.h"
#include "game/combat/enemies/AxitFireController.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/config/StatTables.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

constexpr float TimeDelayFire = 4;
constexpr int FlasksPerVolley = 3;

}  // namespace

void ZombieFireAxitController::SetupStatsDataPrivate() { SetRangeTargetAxit(info->rangeTargetAxit); }

void ZombieFireAxitController::InitZombiePrivate() {
    ZombieBase::InitZombiePrivate();
    // A volley that the squad's fall cut short must not go on in the middle of the new chase.
    StopRoutine("AttackAxit");
    isThrowing = isThrowBoom = false;
    timeCountDown = TimeDelayFire;
}

void ZombieFireAxitController::OnFrame() {
    ZombieBase::OnFrame();
    // Stands still during a volley, so the pause of 4 s runs from the end of the last throw and
    // not from the first.
    if (!isThrowBoom && timeCountDown > 0) timeCountDown -= Time::Delta();
}

void ZombieFireAxitController::CheckEnemyFollowPlayer() {
    if (timeCountDown > 0 || !IsTargetWithin(rangeTargetAxit)) return;
    // Leaves the following mode, in which this check is made, so no second volley starts during
    // the first.
    SetFollowPlayer(false);
    StartRoutine("AttackAxit", AttackAxit());
}

Routine ZombieFireAxitController::AttackAxit() {
    isRunning = false;
    isThrowBoom = true;
    timeCountDown = TimeDelayFire;
    for (int flask = 0; flask < FlasksPerVolley; ++flask) {
        ThrowAxit();
        co_await Until([this] { return !isThrowing; });
    }
    SetFollowPlayer(true);
    isThrowBoom = false;
}

void ZombieFireAxitController::ThrowAxit() {
    // With no target the throw ends at once, and the loop in AttackAxit() goes on without waiting.
    if (!playerTrans) return EndThrow();
    isThrowing = true;
    FaceTarget();
    // The aim is fixed as the throw starts, so the flask goes to where the target stood then, even
    // if it moves before the release.
    characterAnimationControl->SetAnimationWithEvent(
        CharacterState::ZombieNormalAttack[0], false, 1,
        {*this, [this, aim = playerTrans->Position()] { ReleaseFlask(aim); }},
        {*this, &ZombieFireAxitController::EndThrow});
    characterAudioControl->ShotAudioClip("PoisonZombieAttack");
}

void ZombieFireAxitController::ReleaseFlask(Vec2 aim) {
    Spawn<AxitFireController>(NamePrefabPool::AxitFire, posFire->Position()).Throw(aim, dame);
    characterAudioControl->ShotAudioClip("ThrowPoison");
}

void ZombieFireAxitController::EndThrow() {
    PlayIdle();
    isThrowing = false;
}

void ZombieFireAxitController::Attack() {
    ZombieBase::Attack();
    const int choice = Random::Range(0, 2);
    PlayMeleeAttack(CharacterState::ZombieNormalAttack[choice], attackSpeed,
                    choice == 0 ? "ZombieAttackOneHand" : "ZombieAttackTwoHand");
}

void ZombieFireAxitController::ActionDeadPrivate() {
    PlayDie({*this, [this] { FadeAwayLingering(); }});
    characterAudioControl->ShotAudioClip("ZombieDie");
    ReportDeathToRoom();
}

}  // namespace ragtag
