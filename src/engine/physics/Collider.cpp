/*
 * Turns a collider's shape into world-space hulls and lists it with the physics world while it is
 * enabled. Subclasses append hulls around the origin, and `Place` caches them, mapped, with their
 * bounds. Readers come through `Follow`, which places them anew only after a move or reshape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace ragtag {

RigidBody* Collider::Body() const { return body && body->IsActiveAndEnabled() ? body.Get() : nullptr; }

float Collider::DistanceTo(Vec2 point) const {
    float nearest = INFINITY;
    for (const Hull& hull : Hulls()) nearest = std::min(nearest, hull.DistanceTo(point));
    return nearest;
}

void Collider::OnEnable() {
    body = GetEntity().GetInParents<RigidBody>();
    AppLocal<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() { AppLocal<PhysicsWorld>().Remove(*this); }

void Collider::Place(const Affine& world) const {
    placed = world;
    reshaped = false;
    hulls.clear();
    AddHulls(hulls);
    // The offset comes before the map, so it turns, scales and flips with the entity.
    for (Hull& hull : hulls) hull = hull.Moved(offset).Mapped(world);
    // An edge with fewer than two points has no hulls; its bounds shrink to the entity's origin.
    bounds = hulls.empty() ? Rect{world.origin, world.origin} : hulls.front().Bounds();
    for (size_t i = 1; i < hulls.size(); ++i) {
        const Rect piece = hulls[i].Bounds();
        bounds = bounds.Including(piece.min).Including(piece.max);
    }
}

void CircleCollider::AddHulls(std::vector<Hull>& shape) const { shape.push_back(Hull::Circle({}, radius)); }

void BoxCollider::AddHulls(std::vector<Hull>& shape) const {
    shape.push_back(Hull::Box(Rect::Around({}, size), edgeRadius));
}

void CapsuleCollider::AddHulls(std::vector<Hull>& shape) const {
    const float radius = std::min(size.x, size.y) / 2;
    // Size (1, 2) gives radius 0.5 and `end` (0, 0.5), a vertical spine of length 1. Equal sides
    // leave no spine, hence the circle.
    const Vec2 end = size / 2 - Vec2{radius, radius};
    shape.push_back(end == Vec2{} ? Hull::Circle({}, radius) : Hull::Segment(-end, end, radius));
}

void EdgeCollider::SetPoints(std::span<const Vec2> value) {
    points.assign(value.begin(), value.end());
    MarkReshaped();
}

void EdgeCollider::AddHulls(std::vector<Hull>& shape) const {
    for (size_t i = 1; i < points.size(); ++i)
        shape.push_back(Hull::Segment(points[i - 1], points[i], edgeRadius));
}

}  // namespace ragtag
