/// Questions to the physical world, and its layer matrix. A query sees triggers and solids as they stand at
/// that moment, whatever the matrix says, and allocates nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace ragtag {

inline constexpr LayerMask AllLayers = ~LayerMask{0};

struct RayHit {
    Collider* collider;
    Vec2 point;
    float distance;
};

namespace Physics {

/// At first every layer meets every other. Set the matrix before any collider wakes.
void SetLayersMeet(int first, int second, bool meet);
/// Makes `layer` meet exactly `others`.
void SetLayerMeetsOnly(int layer, LayerMask others);

/// The nearest hit between the two points. A line that starts inside a collider hits it at once.
std::optional<RayHit> Linecast(Vec2 from, Vec2 to, LayerMask layers);
/// `direction` may have any length.
inline std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return Linecast(origin, origin + direction.Normalized() * distance, layers);
}

/// Replaces the contents of `found` with the colliders that touch the circle, by layer and then in the order
/// they were switched on. Keep the vector for its capacity; the pointers are good until the frame ends.
void OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::vector<Collider*>& found);
/// Of the colliders that touch the circle, the one nearest to its centre, or null.
Collider* NearestInCircle(Vec2 centre, float radius, LayerMask layers);

/// Calls `OnTap` on the entity of the nearest collider under the point that listens. False when none does.
bool Tap(Vec2 point);

}  // namespace Physics
}  // namespace ragtag
