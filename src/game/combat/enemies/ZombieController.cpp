/*
 * Serves several kinds of zombie with one class, switching on type for the rig, the blow and the
 * ending. Attack() starts an animation whose end either resumes the chase or, for a boom zombie,
 * leads through BlowUp() to Dead(), which calls back into ActionDeadPrivate(). Kinds other than
 * boom and coin play a die animation there that ends in FadeCorpse().
 */
#include "game/combat/enemies/ZombieController.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/presentation/CanvasCharacterController.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/config/StatTables.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NamePrefabPool.h"
#include "game/level/parts/SeeThrough.h"

namespace ragtag {

void ZombieController::SetSkeletonDataPrivate() {
    // Read before SetRig() replaces the skeleton, because only the difference in height is added
    // to the bar and the mark. If the top rises from 200 to 260 art units, both gain 60 *
    // WorldUnitsPerArtUnit.
    const float oldTop = mainSkeleton->RestBounds().max.y;
    if (type == ZombieType::Normal) mainSkeleton->SetRig(Random::Game().Pick(skeletonDataAssets));
    if (type == ZombieType::DogZombie) mainSkeleton->SetRig(dogSkeletonDataAsset);

    // The health bar keeps its distance from the head, and the mark reaches up to it.
    Entity& bar = canvasCharacterController->GetEntity();
    const float growth = (mainSkeleton->RestBounds().max.y - oldTop) * WorldUnitsPerArtUnit;
    bar.SetLocalPosition(bar.LocalPosition() + Vec2{0, growth});
    sight->area.max.y += growth;
}

void ZombieController::InitZombie() {
    ZombieBase::InitZombie();
    ResetSpeedMove();
    if (info->timeEffectiveSprintSpeed > 0) StartRoutine(SprintInBursts());
}

/// The dog's gait: a trot that the squad outruns, and dashes that it does not.
Routine ZombieController::SprintInBursts() {
    // Runs until LeavePlay() stops all routines. With percentInscreaseSprintSpeed at 50 the factor
    // switches between 1.5 and 1, and the first dash comes after a full pause.
    while (true) {
        co_await Seconds(info->timeBetweenSprintSpeed);
        SetSprintFactor(1 + info->percentInscreaseSprintSpeed / 100);
        co_await Seconds(info->timeEffectiveSprintSpeed);
        SetSprintFactor(1);
    }
}

void ZombieController::Attack() {
    ZombieBase::Attack();
    const std::string_view blow = CharacterState::ZombieNormalAttack[0];
    switch (type) {
        case ZombieType::Normal:
            return PlayEitherAttack("NormalZombieAttack", "NormalZombieAttack2");
        case ZombieType::Boss:
            return PlayMeleeAttack(blow, attackSpeed, "NormalZombieAttack");
        case ZombieType::SpeedZombie:
            return PlayMeleeAttack(CharacterState::ZombieSpeedAttack, attackSpeed, "RunZombieAttack");
        case ZombieType::BoomZombie:
            // Does not go through PlayMeleeAttack(), whose ending would resume the chase.
            return characterAnimationControl->SetAnimation(CharacterState::ZombieBoomAttack, false,
                                                           attackSpeed, {*this, &ZombieController::BlowUp});
        case ZombieType::TankZombie:
            return PlayMeleeAttack(blow, attackSpeed, "TankZombieAttack");
        case ZombieType::CoinZombie:
            return PlayMeleeAttack(blow, attackSpeed, "CoinZombieAttack");
        default:
            return PlayEitherAttack("ZombieAttackTwoHand", "ZombieAttackOneHand");
    }
}

void ZombieController::PlayEitherAttack(std::string_view firstSound, std::string_view secondSound) {
    const int choice = Random::Range(0, 2);
    // One draw picks both the animation and the sound, so each pair stays together.
    PlayMeleeAttack(CharacterState::ZombieNormalAttack[choice], attackSpeed,
                    choice == 0 ? firstSound : secondSound);
}

void ZombieController::BlowUp() {
    if (isDead) return;
    // Comes before Dead(), which deactivates a boom zombie. One that is killed in mid-swing does
    // not get this far, so it does not detonate.
    SpawnDynamite(true);
    Dead();
}

void ZombieController::ActionDeadPrivate() {
    type == ZombieType::ItemZombie ? DropLoad() : SpawnBuffHealth();
    if (type == ZombieType::BoomZombie) {
        SpawnDynamite(false);
        SetActive(false);
    } else if (type == ZombieType::CoinZombie) {
        SetActive(false);
    } else {
        PlayDie({*this, &ZombieController::FadeCorpse});
    }
    ReportDeathToRoom();
    // One that is back in its pool has no voice of its own any more.
    IsActiveAndEnabled() ? characterAudioControl->ShotAudioClip("ZombieDie") : PlaySound("ZombieDie");
}

/// The item zombie always carries a buff.
void ZombieController::DropLoad() {
    if (!isIdleZombieInHome)
        DropPickup(Random::Range(0, 2) == 0 ? NamePrefabPool::BuffHealthItem : NamePrefabPool::BuffSpeedItem);
}

void ZombieController::FadeCorpse() {
    // The body lies there while the shadow waits CorpseSeconds and then fades for 1 s. Only then
    // does the model fade, with 2 s to do so before the pool takes it back.
    FadeShadow(CorpseSeconds, {*this, [this] {
                                   characterAnimationControl->SetFadeOpacity(0);
                                   ReturnToPoolSoon();
                               }});
}

}  // namespace ragtag
