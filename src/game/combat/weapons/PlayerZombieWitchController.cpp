/*
 * Drives two lightning beams that are built once at the start and then switched on and off. The
 * shot animation runs without spawn events, and Shoot() moves the beams' ends on each call while
 * she is shooting. Damage is pushed into the beams whenever the stats change.
 */
#include "game/combat/weapons/PlayerZombieWitchController.h"

#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/projectiles/ChainLightning.h"
#include "game/framework/Layers.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

constexpr float BeamReach = 50;
constexpr LayerMask layerRaycastLaser = MaskOf(Layers::Character, Layers::Wall);

}  // namespace

void PlayerZombieWitchController::OnStart() {
    CharacterZombieBase::OnStart();
    SpawnBulletShoot();
}

void PlayerZombieWitchController::SpawnBulletShoot() {
    beams = {TakeBeam(*posSpawnBullet, *posEndLaser1, true),
             TakeBeam(*posSpawnBullet2, *posEndLaser2, false)};
    UpdateStatsPrivate();
    DeactiveLaser();
}

ChainLightning& PlayerZombieWitchController::TakeBeam(Entity& hand, Entity& end, bool isReal) {
    auto& beam = Spawn<ChainLightning>(NamePrefabPool::LightningChain, {}, GetEntity().Parent());
    beam.SetStartPosTrans(hand, end);
    beam.SetStartTriger(isReal);
    beam.SetEnableAudio(isReal);
    return beam;
}

// Can run before the beams exist, hence the check on each.
void PlayerZombieWitchController::UpdateStatsPrivate() {
    for (ChainLightning* beam : beams) {
        if (beam) beam->SetDame(dameShoot, false, this);
    }
}

void PlayerZombieWitchController::Shoot() {
    if (MayStartShooting()) {
        BeginShotCycle(1, false);
        ActiveLaser();
    }
    // Not an else branch: the beams are aimed on the call that starts the cycle and on each later
    // one, so that they follow aimTrans.
    if (!isShooting) return;
    AimBeam(*posSpawnBullet, *posEndLaser1);
    AimBeam(*posSpawnBullet2, *posEndLaser2);
}

void PlayerZombieWitchController::AimBeam(const Entity& hand, Entity& end) const {
    const Vec2 from = hand.Position();
    const auto hit = Physics::Raycast(from, aimTrans->Position() - from, BeamReach, layerRaycastLaser);
    // With nothing hit within 50 units, the end stays where it last was.
    if (!hit) return;
    // It arcs over a wooden box, which would otherwise shield her target for good.
    end.SetPosition(hit->collider->HasTag(Tags::WoodBoxBuff) ? aimTrans->Position() : hit->point);
}

void PlayerZombieWitchController::StopShoot() {
    if (!isShooting) return;
    DeactiveLaser();
    EndShotCycle();
}

// Needs the beams built by SpawnBulletShoot(), as it uses them unchecked.
void PlayerZombieWitchController::ActiveLaser() {
    for (const auto& beam : beams) beam->SetEnabled(true);
    for (ParticleSystem* sparks : listParticleLightning) sparks->Play();
    beams.front()->StartLightning();
}

void PlayerZombieWitchController::DeactiveLaser() {
    // DisableStatusPrivate() may lead here before the beams are built. Both are assigned together,
    // so testing the first is enough.
    if (!beams.front()) return;
    for (const auto& beam : beams) {
        beam->SetEnabled(false);
        beam->Clear();
    }
    for (ParticleSystem* sparks : listParticleLightning) sparks->Stop();
    beams.front()->EndLightning();
}

}  // namespace ragtag
