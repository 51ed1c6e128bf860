/*
 * Defines how each projectile hero departs from ProjectileShooter: which pools it uses, which
 * muzzle, what flash and how many projectiles. SetBulletNamePrefab() fills the pools that the
 * flash and launch steps read later, so it has to run before the first shot. Where the projectile
 * depends on the skin, it must run again after a change of skin.
 */
#include "game/combat/weapons/ProjectileWeapons.h"

#include "engine/core/Random.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/projectiles/ShurikenController.h"
#include "game/combat/weapons/Muzzle.h"

namespace ragtag {
namespace {

using Pool = NamePrefabPool;

constexpr float LatestPellet = 0.1f;
constexpr float PumpDelay = 0.2f;

}  // namespace

void PlayerZombieController::SetBulletNamePrefab() {
    SetPools(Pool::PistolBullet0, Pool::PistolBulletMuzzleFlash0, Pool::PistolBulletHit0);
}

// Leaves out the base's wait for endAnimShooting, so a new cycle may cut into a loop that is still
// running out.
void PlayerZombieController::Shoot() {
    if (MayStartShooting()) BeginShotCycle(shootSpeed, true);
}

void PlayerZombieController::SpawnBulletShoot() {
    // After a stop the loop plays to its end and can still raise shot events, which are dropped
    // here.
    if (isShooting) ProjectileShooter::SpawnBulletShoot();
}

void PlayerZombieAkController::SetBulletNamePrefab() {
    SetPools(Pool::AKBullet0, Pool::AKBulletMuzzleFlash0, Pool::AKBulletHit0);
}

void PlayerZombieAkController::SetSkinPrivate() {
    if (akHead) akHead->SetActive(skinID == LastSkin);
}

void PlayerZombieTwoPistolController::SetBulletNamePrefab() {
    SetPools(Pool::TwoPistolBullet0, Pool::TwoPistolBulletMuzzleFlash0, Pool::TwoPistolBulletHit0);
}

// The hands start over with the animation. Doing so when shooting stops would swap them in the loop that is
// still running out.
void PlayerZombieTwoPistolController::Shoot() {
    // Reset only when a new cycle can begin, so its first shot comes from posSpawnBullet.
    if (!isShooting && endAnimShooting) isShootHandLeft = false;
    ProjectileShooter::Shoot();
}

Entity& PlayerZombieTwoPistolController::NextMuzzle() {
    // The exchange returns the old value and stores its opposite: false picks posSpawnBullet and
    // leaves true, so the next shot uses posSpawnBullet2.
    return std::exchange(isShootHandLeft, !isShootHandLeft) ? *posSpawnBullet2 : *posSpawnBullet;
}

void PlayerZombieArcherController::SetBulletNamePrefab() {
    SetPools(PoolForSkin(Pool::Arrow0), Pool::AKBulletMuzzleFlash0, Pool::None);
}

void PlayerZombieArcherController::ShowFlash(Entity& muzzle, float angle) {
    Muzzle::Flash(flashBulletNamePrefab, muzzle.Position(), angle);
}

void PlayerZombieBazokaController::SetBulletNamePrefab() {
    SetPools(PoolForSkin(Pool::BazookaRocketBullet0), Pool::BazookaRocketBulletMuzzleFlash0,
             Pool::BazookaRocketBulletHit0);
}

void PlayerZombieGatlingController::SetBulletNamePrefab() {
    SetPools(Pool::GatlingBullet0, Pool::GatlingBulletMuzzleFlash0, Pool::GatlingBulletHit0);
}

void PlayerZombieShotgunController::SetBulletNamePrefab() {
    SetPools(Pool::ShotgunBullet0, Pool::ShotgunBulletMuzzleFlash0, Pool::ShotgunBulletHit0);
}

void PlayerZombieShotgunController::ShowFlash(Entity& muzzle, float /*angle*/) {
    Muzzle::PuffSmoke(muzzle);
    Muzzle::Flash(flashBulletNamePrefab, muzzle, FlashOffset);
}

// Each pellet gets its own scatter and a delay of up to 0.1 seconds, but carries the full damage
// of the shot. With countBullet at 2, two hits deal it twice. Position and angle are fixed now, so
// a pellet that leaves late still starts where the muzzle was. The pump at 0.2 seconds follows the
// last pellet.
void PlayerZombieShotgunController::Fire(const Shot& shot) {
    for (int i = 0; i < countBullet; ++i) {
        const float delay = Random::Range(0.0f, LatestPellet);
        StartRoutine(WaitSpawnBullet(delay, Scattered(shot)));
    }
    CallAfter("DelayShotPump", PumpDelay, [this] { DelayShotPump(); });
}

Routine PlayerZombieShotgunController::WaitSpawnBullet(float delay, Shot pellet) {
    co_await Seconds(delay);
    Launch(pellet);
}

// Over the blast, which would otherwise be cut short.
void PlayerZombieShotgunController::DelayShotPump() {
    characterAudioControl->ShotAudioClipNoAdd("ShotgunPump");
}

// No flash pool is needed because ShowFlash() is empty for this hero.
void PlayerZombieShurikenController::SetBulletNamePrefab() {
    SetPools(PoolForSkin(Pool::Shuriken0), Pool::None, Pool::None);
}

void PlayerZombieShurikenController::Fire(const Shot& shot) {
    // Each object in the chosen pool must carry a ShurikenController, as the result of Get is used
    // unchecked. The facing is read at launch.
    Launch(Scattered(shot)).GetEntity().Get<ShurikenController>()->SetDirectionRotate(FacesRight());
}

}  // namespace ragtag
