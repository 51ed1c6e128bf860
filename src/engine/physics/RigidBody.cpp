#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace ragtag {

void RigidBody::OnCreate() {
    // Colliders that woke before this body was added took themselves for scenery.
    GetEntity().ForEachInChildren<Collider>(
        [](Collider& collider) { collider.body = collider.GetEntity().GetInParents<RigidBody>(); });
}

void RigidBody::OnEnable() {
    previous = current = shown = Position();
    AppLocal<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    AppLocal<PhysicsWorld>().Remove(*this);
    velocity = {};
    angularVelocity = 0;
}

void RigidBody::AcceptTeleport() {
    if (WasTeleported()) previous = current = shown = Position();
}

void RigidBody::Show(float fraction) {
    AcceptTeleport();
    const Vec2 position = fraction < 1 ? Lerp(previous, current, fraction) : current;
    if (position == shown) return;
    SetPosition(position);
    // Read back, since a parent's transform may round it.
    shown = Position();
}

}  // namespace ragtag
