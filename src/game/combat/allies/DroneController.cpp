/*
 * Steers, shoots and uses lasers in three loops that run side by side. The physics step moves the
 * drone, the frame searches for enemies and fires, and a routine started in OnStart switches the
 * lasers on and off. The last two share `sight`, so one search serves both the gun and the skill.
 */
#include "game/combat/allies/DroneController.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/Damage.h"
#include "game/combat/allies/LaserDroneController.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/combat/weapons/Muzzle.h"
#include "game/framework/Nearest.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/ZombieModeManager.h"

namespace ragtag {

void DroneController::OnStart() {
    for (int i = 0; i < countLaserSpawner; ++i) {
        auto& laser = Spawn<LaserDroneController>(NamePrefabPool::LaserBeamDrone, Position(), &GetEntity());
        // Damage and centre are set before the beam is started, and the list keeps the lasers for
        // the skill to switch.
        laser.SetDame(dameLaserBeam, isLaserBeamCrit);
        laser.SetRotateCenter(*rotateTrans);
        laser.StartSpawnLaserBeam();
        listLaser.emplace_back(laser);
    }
    laserBeamStartVFX->Stop();
    StartRoutine("WaitTimeUseSkill", WaitTimeUseSkill());
}

void DroneController::SetCharacterFollow(Entity& followTrans) {
    transFollow = followTrans;
    characterZombieBase = followTrans.Get<CharacterZombieBase>();
}

void DroneController::FindMemberToFollow() {
    const auto& level = ZombieModeManager::Instance();
    if (!hasBeenSeen || !level.isPlayGame) return;
    if (Entity* member = Nearest(level.listCharacterAliveTrans, Position())) SetCharacterFollow(*member);
}

void DroneController::OnPhysicsStep() {
    // An entity without a CharacterZombieBase is never taken for dead here. If no new member is
    // found, the old one stays followed.
    if (!transFollow || (characterZombieBase && characterZombieBase->isDead)) FindMemberToFollow();
    // The speed grows with the distance, so the drone slows as it arrives. At 400 and a step of
    // 0.02 seconds the factor is 8, and half a unit away gives 4 units a second.
    myBody->velocity =
        transFollow ? (transFollow->Position() + Hover - Position()) * (moveSpeed * Time::Delta()) : Vec2{};
}

void DroneController::OnFrame() {
    currentTimeFindEnemy += Time::Delta();
    // At 0.2 seconds this searches about five times a second; in between, Target still drops an
    // enemy that has died.
    if (currentTimeFindEnemy >= maxTimeUpdateFindEnemy) {
        currentTimeFindEnemy = 0;
        sight.Search(Position(), Position(), rangeFindEnemy);
    }

    const ZombieBase* target = sight.Target();
    if (!canShoot || !target) return;
    posSpawnBullet->SetRotation((target->Position() - posSpawnBullet->Position()).Angle());
    // The count stands still while there is no target. It starts at 0.1, equal to the default
    // delay, so the first shot need not wait.
    if (currentTimeBulletShoot >= timeDelayBulletShoot) {
        currentTimeBulletShoot = 0;
        Fire();
    } else {
        currentTimeBulletShoot += Time::Delta();
    }
}

void DroneController::Fire() {
    Muzzle::Shot shot{.from = posSpawnBullet->Position(),
                      .angle = posSpawnBullet->Rotation(),
                      .damage = Damage::Roll(dame),
                      .isCritical = Damage::RollCritical(percentCriticalDamage)};
    // Multiplies the rolled damage, not `dame`: 10 rolls 7 to 10, and a roll of 8 becomes 16 or
    // 24.
    if (shot.isCritical) shot.damage = Damage::Critical(shot.damage);
    Muzzle::Flash(NamePrefabPool::LaserDroneFlash, shot.from, shot.angle);
    // Only the bullet is scattered; the flash keeps the exact aim.
    Muzzle::Launch(NamePrefabPool::LaserDroneBullet, Muzzle::Scattered(shot, angleInscreaseRandomBullet));
    characterAudioControl->ShotAudioClip("Ak47GunShot");
}

Routine DroneController::WaitTimeUseSkill() {
    while (true) {
        co_await Seconds(Random::Range(minRandomTimeUseSkillLaserBeam, maxRandomTimeUseSkillLaserBeam));
        // The pause may end with nobody in sight, so the skill waits for a target. Once begun, the
        // routine lets it run its full time even if that target dies.
        co_await Until([this] { return sight.Target() != nullptr; });
        UseSkill();
        co_await Seconds(timeSkillLaserBeam);
        StopUsingSkill();
    }
}

void DroneController::UseSkill() {
    // The routine and outside callers can both switch the skill, so a call that changes nothing
    // returns early.
    if (std::exchange(usingSkill, true)) return;
    for (size_t i = 0; i < listLaser.size(); ++i) {
        // Spreads the lasers evenly round the circle, in radians: three of them start at 0, 2π/3
        // and 4π/3.
        listLaser[i]->SetAngle(2 * Pi * static_cast<float>(i) / static_cast<float>(listLaser.size()));
        listLaser[i]->ActiveSkill();
    }
    laserBeamStartVFX->Play();
}

void DroneController::StopUsingSkill() {
    if (!std::exchange(usingSkill, false)) return;
    for (const auto& laser : listLaser) laser->DisableSkill();
    laserBeamStartVFX->Stop();
}

}  // namespace ragtag
