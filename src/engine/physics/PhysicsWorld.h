/// Keeps the bodies and colliders that are switched on, and runs the physics step over them.
#pragma once

#include <bit>
#include <vector>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/SolidWorld.h"
#include "engine/physics/TriggerContacts.h"

namespace ragtag {

/// The engine's own; the game speaks to `Physics`, `RigidBody` and `Collider`.
class PhysicsWorld {
public:
    LayerMatrix layers;

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Moves the bodies, then delivers the trigger contacts.
    void Step(float seconds);
    /// Places the bodies' entities for this frame.
    void Interpolate();

    /// `visit` must not switch colliders on or off.
    template <class Fn>
    void ForEachCollider(LayerMask mask, Fn&& visit) const {
        for (; mask != 0; mask &= mask - 1) {
            for (Collider* collider : byLayer[std::countr_zero(mask)]) visit(*collider);
        }
    }
    const SolidWorld& Solids() const { return solids; }

private:
    void FollowLayerChanges();

    std::vector<RigidBody*> bodies;
    /// In the order they were switched on.
    std::vector<Collider*> colliders;
    std::array<std::vector<Collider*>, LayerCount> byLayer;
    std::uint32_t lastSerial = 0;
    SolidWorld solids{layers};
    TriggerContacts triggers{layers};
};

}  // namespace ragtag
