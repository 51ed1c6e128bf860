/// One of a drone's lasers: it sweeps a pulsing ellipse on the floor and burns whatever it ends on.
#pragma once

#include "game/combat/projectiles/LaserBeam.h"

namespace ragtag {

class TriggerDamageEnemyController;

class LaserDroneController : public Component {
public:
    /// Follows the end of the beam, and is active only with it.
    Ref<TriggerDamageEnemyController> laserEndTrans;
    float rotationRadius = 8;
    float minRotationRadius = 3;
    float speedChangeRotationRadius = 2;
    /// Radians a second.
    float angularSpeed = 5;

    void SetDame(int dame, bool isCrit);
    void SetRotateCenter(Entity& centre) { rotationCenter = centre; }
    void SetRotate(bool value) { isRotate = value; }
    void SetAngle(float radians) { angle = radians; }
    /// Makes the beam, switched off.
    void StartSpawnLaserBeam();
    void ActiveSkill();
    void DisableSkill();

    void OnFrame() override;

private:
    Vec2 BeamEnd() const;
    void Sweep();

    LaserBeam laserBeam;
    Ref<Entity> rotationCenter;
    float angle = 0;
    float curentRotationRadius = 0;
    float directionRotationRadius = 1;
    bool isRotate = false;
};

}  // namespace ragtag
