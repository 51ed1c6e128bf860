/*
 * Takes a turret from folded, through unfolding, to active, and then lets a search routine and the
 * frame update share the work. The routine picks a target at intervals; the frame update moves the
 * aim point to it and starts the shooting animation, whose event fires the bullet. A shot needs
 * the turret active, fire allowed, a target, the pause over and the last animation finished.
 * Winning or losing withdraws permission to fire, and a revival gives it back.
 */
#include "game/combat/allies/TurretController.h"

#include "game/combat/Damage.h"
#include "game/combat/SquadContact.h"
#include "game/combat/Targets.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/projectiles/BulletBase.h"
#include "game/combat/weapons/Muzzle.h"
#include "game/framework/EventDispatcher.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

constexpr Vec2 ToGun{0, 1};
constexpr float AimSpeed = 500;
constexpr float SlowSeconds = 1;
/// Bullet, flash and hit.
constexpr int PoolsPerKind = 3;

}  // namespace

void TurretController::OnStart() {
    RegisterListener(EventID::Win, {*this, &TurretController::HoldFire});
    RegisterListener(EventID::Lose, {*this, &TurretController::HoldFire});
    RegisterListener(EventID::PlayerRevive, {*this, &TurretController::OpenFire});
    RegisterListener(EventID::UpdatePlayerStats, {*this, &TurretController::UpdateDame});
    SetupStart();
}

void TurretController::SetupStart() {
    StopAllRoutines();
    // The flags go down together with the routines, so a folded turret neither searches nor shoots
    // and a new touch can wake it.
    isActive = isWaitingActive = isShooting = false;
    UpdateDame();
    characterAnimationController->characterSkeleton->aimTarget = nullptr;
    characterAnimationController->SetAnimation("form1", false);
    circleTriggerCollider->SetEnabled(true);
    displayRangeObj->SetActive(true);
}

void TurretController::UpdateDame() {
    // With a squad total of 1000 and the default shares, a shot does 500 and a burn tick 50.
    dame = Damage::Portion(GameData::I()->TotalDameOfAllCharacter(), percentTotalDame);
    tickDame = Damage::Portion(dame, percentTickDame);
}

void TurretController::OnTriggerEnter(Collider& other) {
    // Both flags are checked because isActive stays false until the unfolding animation ends.
    if (IsSquadMember(other) && !isActive && !isWaitingActive) Active();
}

void TurretController::Active() {
    isWaitingActive = canShoot = true;
    characterAnimationController->SetAnimation("form2", false, 1, {*this, &TurretController::OnUnfolded});
    characterAudioControl->ShotAudioClip("TurretTransform");
    circleTriggerCollider->SetEnabled(false);
    displayRangeObj->SetActive(false);
}

void TurretController::OnUnfolded() {
    isWaitingActive = false;
    // The pause flag is set here because folding may have stopped DelayTimeShoot before it could
    // set it again.
    isActive = isShoot = true;
    characterAnimationController->characterSkeleton->aimTarget = followTargetTrans;
    RestartRoutine("DelayTimeFindEnemy", DelayTimeFindEnemy());
}

Routine TurretController::DelayTimeFindEnemy() {
    while (true) {
        FindEnemy();
        co_await Seconds(maxTimeUpdateFindEnemy);
    }
}

void TurretController::FindEnemy() {
    // The target is left alone during a shooting animation, so the bullet goes to the enemy that
    // the shot began with.
    if (!isShooting) sight.Search(Position(), Position() + ToGun, rangeFindEnemy);
}

void TurretController::OnFrame() {
    const ZombieBase* target = sight.Target();
    if (!isActive || !canShoot || !target) return;
    const Vec2 chest = Targets::AimPoint(target->GetEntity());
    // Aiming comes before the shot check, so the gun keeps tracking during the animation and the
    // pause. At 60 frames a second the point moves up to about 8.3 units a frame.
    followTargetTrans->SetPosition(
        MoveTowards(followTargetTrans->Position(), chest, AimSpeed * Time::Delta()));
    if (!isShoot || isShooting) return;
    isShoot = false;
    isShooting = true;
    // Fire runs at the animation's event and starts the pause; the last callback runs at its end.
    // The next shot waits for whichever finishes later.
    characterAnimationController->SetAnimationWithEvent("shoot", false, shootSpeed,
                                                        {*this, &TurretController::Fire},
                                                        {*this, [this] { isShooting = false; }});
}

Routine TurretController::DelayTimeShoot() {
    isShoot = false;
    co_await Seconds(delayTimeShoot);
    isShoot = true;
}

NamePrefabPool TurretController::OwnPool(NamePrefabPool normal) const {
    // Relies on the pool names lying in threes, in the order of TypeTurret. Flame is 2, so its
    // pools lie 6 after the normal ones.
    return EnumOffset(normal, PoolsPerKind * static_cast<int>(typeTurret));
}

void TurretController::Fire() {
    const Vec2 muzzle = posSpawnBullet->Position();
    Muzzle::PuffSmoke(*posSpawnBullet);
    Muzzle::Flash(OwnPool(NamePrefabPool::TurretBulletNormalMuzzleFlash), *posSpawnBullet);

    const float angle = Muzzle::ShotAngle(Position() + ToGun, muzzle, followTargetTrans->Position());
    BulletBase& bullet = Muzzle::Launch(OwnPool(NamePrefabPool::TurretBulletNormal), {muzzle, angle, dame});
    bullet.SetHitVFXName(OwnPool(NamePrefabPool::TurretBulletNormalHit));
    if (typeTurret == TypeTurret::Flame) bullet.SetFlameEffectConfig(duration, totalTurn, tickDame);
    if (typeTurret == TypeTurret::Slow) bullet.SetSlowEffectConfig(slowPercent, SlowSeconds);
    characterAudioControl->ShotAudioClip("TurretGunShot");
    RestartRoutine("DelayTimeShoot", DelayTimeShoot());
}

}  // namespace ragtag
