/*
 * Answers queries by scanning the requested layers of the app's PhysicsWorld, ruling colliders out
 * by their bounds before it measures their hulls. The circle queries and Tap go through
 * ForEachInCircle, on which NearestAccepted builds to keep the closest collider that a predicate
 * lets through, while Linecast times its touches with FirstTouch. The visitors only collect, and
 * Tap notifies after its scan, because a hook that switched a collider on or off would change the
 * lists under the loop.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace ragtag::Physics {
namespace {

PhysicsWorld& World() { return AppLocal<PhysicsWorld>(); }

/// Calls `visit(collider, distance)` for each collider that touches the circle.
template <class Fn>
void ForEachInCircle(Vec2 centre, float radius, LayerMask layers, Fn&& visit) {
    const Rect reach = Rect{centre, centre}.Expanded(radius);
    World().ForEachCollider(layers, [&](Collider& collider) {
        if (!collider.Bounds().Overlaps(reach)) return;
        const float distance = collider.DistanceTo(centre);
        if (distance <= radius) visit(collider, distance);
    });
}

template <class Accept>
Collider* NearestAccepted(Vec2 centre, float radius, LayerMask layers, Accept&& accept) {
    Collider* nearest = nullptr;
    float nearestDistance = INFINITY;
    ForEachInCircle(centre, radius, layers, [&](Collider& collider, float distance) {
        // The distance goes first, so accept is asked only about a collider that would win. On a
        // tie the one visited first stays, and as distances are negative inside, the deeper one
        // wins.
        if (distance >= nearestDistance || !accept(collider)) return;
        nearest = &collider;
        nearestDistance = distance;
    });
    return nearest;
}

/// True when the box lies wholly on one side of the endless line.
bool PassesBy(Vec2 from, Vec2 travel, const Rect& box) {
    const Vec2 half = box.Size() / 2;
    // Both sides carry the length of travel as a factor, which spares a division. For travel (1,
    // 0), a box 2 high whose centre is 3 off the line gives 3 > 1 and is skipped. A zero travel
    // gives 0 > 0, so nothing is skipped.
    return std::abs(Cross(travel, box.Centre() - from)) >
           half.x * std::abs(travel.y) + half.y * std::abs(travel.x);
}

}  // namespace

void SetLayersMeet(int first, int second, bool meet) { World().layers.Set(first, second, meet); }

void SetLayerMeetsOnly(int layer, LayerMask others) {
    // The loop includes the layer itself, which meets its own kind only if its bit is in others.
    for (int other = 0; other < LayerCount; ++other)
        SetLayersMeet(layer, other, (others & MaskOf(other)) != 0);
}

std::optional<RayHit> Linecast(Vec2 from, Vec2 to, LayerMask layers) {
    const Vec2 travel = to - from;
    const Rect reach = Rect{from, from}.Including(to);
    Collider* nearest = nullptr;
    float nearestFraction = INFINITY;
    World().ForEachCollider(layers, [&](Collider& collider) {
        const Rect& bounds = collider.Bounds();
        if (!bounds.Overlaps(reach) || PassesBy(from, travel, bounds)) return;
        for (const Hull& hull : collider.Hulls()) {
            const auto fraction = FirstTouch(Hull::Circle(from, 0), travel, hull);
            if (!fraction || *fraction >= nearestFraction) continue;
            nearest = &collider;
            nearestFraction = *fraction;
        }
    });
    if (!nearest) return std::nullopt;
    return RayHit{nearest, from + travel * nearestFraction, travel.Length() * nearestFraction};
}

void OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::vector<Collider*>& found) {
    found.clear();
    ForEachInCircle(centre, radius, layers, [&](Collider& collider, float) { found.push_back(&collider); });
}

Collider* NearestInCircle(Vec2 centre, float radius, LayerMask layers) {
    return NearestAccepted(centre, radius, layers, [](const Collider&) { return true; });
}

bool Tap(Vec2 point) {
    // With radius 0, only colliders at distance 0 or less count, so the point must lie in or on
    // them.
    Collider* tapped = NearestAccepted(point, 0, AllLayers, [](const Collider& collider) {
        return std::ranges::any_of(collider.GetEntity().Components(),
                                   [](const auto& each) { return each->Has(Hook::Tap); });
    });
    if (tapped) tapped->GetEntity().Notify(Hook::Tap, [](Component& component) { component.OnTap(); });
    return tapped != nullptr;
}

}  // namespace ragtag::Physics
