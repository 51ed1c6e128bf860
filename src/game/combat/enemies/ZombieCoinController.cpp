/*
 * Clears canFindPlayer after the base set-up, so that Wander() does not go on to look for a
 * target, and pays out a larger burst of coins at death.
 */
#include "game/combat/enemies/ZombieCoinController.h"

#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {

void ZombieCoinController::InitZombie() {
    ZombieBase::InitZombie();
    canFindPlayer = false;
    ResetSpeedMove();
    SetMoveRandom();
}

void ZombieCoinController::Attack() {
    ZombieBase::Attack();
    PlayMeleeAttack(CharacterState::ZombieNormalAttack[0], attackSpeed, "CoinZombieAttack");
}

void ZombieCoinController::SpawnCoinDead() {
    // One roll decides for the blast and the coins together, so the effect does not promise coins
    // that fail to appear.
    if (!RollCoinChance()) return;
    SpawnEffect(NamePrefabPool::CoinBlast, Position() + Vec2{0, 1}, 2);
    SpawnCoin(2, 5);
}

void ZombieCoinController::ActionDeadPrivate() {
    characterAnimationControl->SetAnimation(CharacterState::Idle, false, 1);
    FadeAway();
    characterAudioControl->ShotAudioClip("ZombieDie");
    ReportDeathToRoom();
}

}  // namespace ragtag
