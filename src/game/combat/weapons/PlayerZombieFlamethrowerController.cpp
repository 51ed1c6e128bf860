/*
 * Keeps one pooled flame seated on the muzzle and switches it on and off with the shot cycle. No
 * bullets are spawned, so damage reaches the flame through UpdateStatsPrivate() whenever it
 * changes. OnStart() takes the flame, and until then the methods that use it do nothing to it.
 */
#include "game/combat/weapons/PlayerZombieFlamethrowerController.h"

#include "game/combat/projectiles/FlameThrowerBulletController.h"
#include "game/combat/weapons/Muzzle.h"

namespace ragtag {

void PlayerZombieFlamethrowerController::OnStart() {
    CharacterZombieBase::OnStart();
    GetFlameThrower();
}

void PlayerZombieFlamethrowerController::GetFlameThrower() {
    flameThrowerBulletControl =
        Muzzle::Attach(bulletNamePrefab, *posSpawnBullet).Get<FlameThrowerBulletController>();
    UpdateStatsPrivate();
    DisableFlameThrower();
}

void PlayerZombieFlamethrowerController::ActiveFlameThrower() {
    if (flameThrowerBulletControl) flameThrowerBulletControl->EnableFlame();
}

void PlayerZombieFlamethrowerController::DisableFlameThrower() {
    if (flameThrowerBulletControl) flameThrowerBulletControl->DisableFlame();
}

void PlayerZombieFlamethrowerController::Shoot() {
    if (!MayStartShooting()) return;
    BeginShotCycle(1, false);
    ActiveFlameThrower();
}

void PlayerZombieFlamethrowerController::StopShoot() {
    if (!isShooting) return;
    DisableFlameThrower();
    EndShotCycle();
}

void PlayerZombieFlamethrowerController::UpdateStatsPrivate() {
    if (flameThrowerBulletControl) flameThrowerBulletControl->SetDame(dameShoot, false, this);
}

// The pool is chosen first, and the old flame is put away before another is taken.
// GetFlameThrower() leaves the new one unlit, so it must be lit again if she is shooting.
void PlayerZombieFlamethrowerController::UpdateStatsWithChangeSkin() {
    SetBulletNamePrefab();
    if (!flameThrowerBulletControl) return;
    DisableFlameThrower();
    flameThrowerBulletControl->SetActive(false);
    GetFlameThrower();
    if (isShooting) ActiveFlameThrower();
}

}  // namespace ragtag
