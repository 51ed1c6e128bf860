/*
 * Moves the laser's end point round a centre on an ellipse that grows and shrinks, and damages
 * enemies and boxes near it. While the skill runs, each frame works out the end point, advances
 * the sweep and draws the beam. The physics step reuses that stored end point, so damage falls
 * where the beam was last drawn.
 */
#include "game/combat/allies/LaserDroneController.h"

#include "engine/physics/Physics.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/props/BreakableBox.h"
#include "game/framework/Layers.h"

namespace ragtag {
namespace {

constexpr Vec2 ToFloor{0, -4};
constexpr Vec2 Foreshortening{1, 0.5f};
/// What lies less than this below the drone is behind it, and does not stop the beam.
constexpr float Clearance = 1;
constexpr float BurnRadius = 0.5f;

}  // namespace

void LaserDroneController::SetDame(int value, bool valueCrit) {
    dame = value;
    isCrit = valueCrit;
}

void LaserDroneController::StartSpawnLaserBeam() {
    laserBeam.Init(LaserBeam::DroneLine, GetEntity());
    DisableSkill();
}

void LaserDroneController::ActiveSkill() {
    curentRotationRadius = 0;
    directionRotationRadius = 1;
    isRotate = true;
    laserBeam.Activate();
    // Aims straight down until the first frame works out a real end, so a physics step that comes
    // earlier does not burn at the last run's spot.
    endPosLaserBeam = Position() + ToFloor;
}

void LaserDroneController::DisableSkill() {
    isRotate = false;
    laserBeam.Deactive();
}

void LaserDroneController::OnFrame() {
    if (!isRotate || !rotationCenter) return;
    endPosLaserBeam = BeamEnd();
    Sweep();
    laserBeam.DrawLightning(Position(), endPosLaserBeam);
}

void LaserDroneController::OnPhysicsStep() {
    if (!isRotate) return;
    Physics::OverlapCircle(endPosLaserBeam, BurnRadius, MaskOf(Layers::Character), caught);
    for (const Collider* each : caught) {
        if (auto* enemy = each->Get<ZombieBase>()) enemy->HitWithStay(dame, isCrit);
        if (auto* box = each->Get<BreakableBox>()) box->HitWithStay(dame);
    }
}

Vec2 LaserDroneController::BeamEnd() const {
    const Vec2 onEllipse = Vec2::FromAngle(angle * RadToDeg) * Foreshortening * curentRotationRadius;
    const Vec2 onFloor = rotationCenter->Position() + ToFloor + onEllipse;
    const auto hit = Physics::Linecast(Position(), onFloor, MaskOf(Layers::Wall, Layers::Character));
    // With the drone at height 10, a hit at 8.5 ends the beam, while one at 9.5 is ignored and the
    // beam runs on to the floor.
    return hit && hit->point.y < Position().y - Clearance ? hit->point : onFloor;
}

void LaserDroneController::Sweep() {
    angle += angularSpeed * Time::Delta();
    curentRotationRadius += speedChangeRotationRadius * directionRotationRadius * Time::Delta();
    // The limits set the direction instead of flipping it, so overshooting one cannot trap the
    // radius outside. It starts at 0: by default it takes 4 seconds to reach 8, then 2.5 seconds
    // each way between 8 and 3.
    if (curentRotationRadius <= minRotationRadius) directionRotationRadius = 1;
    if (curentRotationRadius >= rotationRadius) directionRotationRadius = -1;
}

}  // namespace ragtag
