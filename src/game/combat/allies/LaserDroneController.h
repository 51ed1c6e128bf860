/// One of a drone's lasers: it sweeps a pulsing ellipse on the floor and burns whatever it ends on.
#pragma once

#include <vector>

#include "game/combat/projectiles/LaserBeam.h"

namespace ragtag {

class LaserDroneController : public Component {
public:
    float rotationRadius = 8;
    float minRotationRadius = 3;
    float speedChangeRotationRadius = 2;
    /// Radians a second.
    float angularSpeed = 5;

    void SetDame(int value, bool valueCrit);
    void SetRotateCenter(Entity& centre) { rotationCenter = centre; }
    void SetRotate(bool value) { isRotate = value; }
    void SetAngle(float radians) { angle = radians; }
    /// Makes the beam, switched off.
    void StartSpawnLaserBeam();
    void ActiveSkill();
    void DisableSkill();

    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    Vec2 BeamEnd() const;
    void Sweep();

    LaserBeam laserBeam;
    Ref<Entity> rotationCenter;
    Vec2 endPosLaserBeam;
    /// Kept for its capacity.
    std::vector<Collider*> caught;
    int dame = 5;
    bool isCrit = false;
    float angle = 0;
    float curentRotationRadius = 0;
    float directionRotationRadius = 1;
    bool isRotate = false;
};

}  // namespace ragtag
