#include "game/combat/allies/LaserDroneController.h"

#include "engine/physics/Physics.h"
#include "game/combat/projectiles/TriggerDamageEnemyController.h"
#include "game/framework/Layers.h"

namespace ragtag {
namespace {

constexpr Vec2 ToFloor{0, -4};
constexpr Vec2 Foreshortening{1, 0.5f};
/// What lies less than this below the drone is behind it, and does not stop the beam.
constexpr float Clearance = 1;

}  // namespace

void LaserDroneController::SetDame(int dame, bool isCrit) { laserEndTrans->SetDame(dame, isCrit, nullptr); }

void LaserDroneController::StartSpawnLaserBeam() {
    laserBeam.Init(LaserBeam::DroneLine, GetEntity());
    laserEndTrans->SetCanHitStay(true);
    laserEndTrans->StartHitStay();
    DisableSkill();
}

void LaserDroneController::ActiveSkill() {
    curentRotationRadius = 0;
    directionRotationRadius = 1;
    isRotate = true;
    laserBeam.Activate();
    laserEndTrans->SetPosition(Position() + ToFloor);
    laserEndTrans->SetActive(true);
}

void LaserDroneController::DisableSkill() {
    isRotate = false;
    laserBeam.Deactive();
    laserEndTrans->SetActive(false);
}

void LaserDroneController::OnFrame() {
    if (!isRotate || !rotationCenter) return;
    const Vec2 end = BeamEnd();
    Sweep();
    laserBeam.DrawLightning(Position(), end);
    laserEndTrans->SetPosition(end);
}

Vec2 LaserDroneController::BeamEnd() const {
    const Vec2 onEllipse = Vec2::FromAngle(angle * RadToDeg) * Foreshortening * curentRotationRadius;
    const Vec2 onFloor = rotationCenter->Position() + ToFloor + onEllipse;
    const auto hit = Physics::Linecast(Position(), onFloor, MaskOf(Layers::Wall, Layers::Character));
    return hit && hit->point.y < Position().y - Clearance ? hit->point : onFloor;
}

void LaserDroneController::Sweep() {
    angle += angularSpeed * Time::Delta();
    curentRotationRadius += speedChangeRotationRadius * directionRotationRadius * Time::Delta();
    if (curentRotationRadius <= minRotationRadius) directionRotationRadius = 1;
    if (curentRotationRadius >= rotationRadius) directionRotationRadius = -1;
}

}  // namespace ragtag
