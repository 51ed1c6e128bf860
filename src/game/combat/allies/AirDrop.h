/// The supply crate: it floats down on a parachute, and opens the booster slot machine when it is touched.
#pragma once

#include "engine/scene/Entity.h"

namespace ragtag {

class ParticleSystem;
class SkeletonModel;

/// It stands on the crate, a child of the pooled object; that object stays on the drop point.
class AirDrop : public Component {
public:
    Ref<SkeletonModel> mainSkeleton;
    Ref<ParticleSystem> smokeFX;
    Ref<Collider> unboxCollider2D;
    Ref<Collider> flyingCollider2D;
    Ref<Entity> waypoint;
    /// Relative to the drop point: where it starts, where the parachute tears off, and where it stands.
    Vec2 flyPos;
    Vec2 brokenPos;
    Vec2 standingPos;
    float flyingSpeed = 3;

    /// It has landed and has not been opened.
    bool airDropAvailable = false;

    /// Resets the crate and starts its fall.
    void SetUp();
    /// Starts the fall, unless it has started.
    void Broken();
    void ActiveWaypoint(bool active);

    void OnCreate() override;
    void OnDisable() override { airDropAvailable = false; }
    void OnTriggerEnter(Collider& other) override;

private:
    void LoseParachute();
    void Drop();
    void Stand();
    void Open();
    void HidePointer();
    void ShowPointer();

    bool isflew = false;
};

/// On the part of the crate that hangs in the air.
class AirDropCollider : public Component {
public:
    Ref<AirDrop> airDrop;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ragtag
