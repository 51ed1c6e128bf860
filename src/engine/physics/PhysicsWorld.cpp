/*
 * Files each collider by age and by layer, and drives the solver and the triggers over those
 * lists. Step refreshes the layers and takes over teleports before it solves, then shows the
 * bodies at their new places, since the triggers measure colliders where their entities stand.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace ragtag {

void PhysicsWorld::Add(RigidBody& body) {
    bodies.push_back(&body);
    solids.Add(body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase(bodies, &body);
    solids.Remove(body);
}

void PhysicsWorld::Add(Collider& collider) {
    // Serials rise with each Add, which keeps colliders sorted as SolidWorld needs, and 0 marks
    // one that is switched off.
    collider.serial = ++lastSerial;
    collider.listedLayer = collider.Layer();
    colliders.push_back(&collider);
    byLayer[collider.listedLayer].push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.serial = 0;
    std::erase(colliders, &collider);
    // Uses listedLayer because Layer() may have changed since the collider was filed.
    std::erase(byLayer[collider.listedLayer], &collider);
}

void PhysicsWorld::FollowLayerChanges() {
    for (Collider* collider : colliders) {
        if (collider->listedLayer == collider->Layer()) continue;
        std::erase(byLayer[collider->listedLayer], collider);
        collider->listedLayer = collider->Layer();
        byLayer[collider->listedLayer].push_back(collider);
    }
}

void PhysicsWorld::Step(float seconds) {
    FollowLayerChanges();
    for (RigidBody* body : bodies) body->AcceptTeleport();
    solids.Step(seconds, bodies, colliders);
    for (RigidBody* body : bodies) body->Show(1);
    triggers.Step(colliders);
}

void PhysicsWorld::Interpolate() {
    const float fraction = Time::StepFraction();
    for (RigidBody* body : bodies) {
        body->Show(fraction);
        if (body->angularVelocity == 0) continue;
        Entity& entity = body->GetEntity();
        // Turning happens here per frame, as the solver's bodies never rotate.
        entity.SetLocalRotation(entity.LocalRotation() + body->angularVelocity * Time::Delta());
    }
}

}  // namespace ragtag
