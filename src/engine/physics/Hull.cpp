/*
 * Moves, maps and measures convex shapes made of a few corners and a rounded skin, and finds when
 * a moving one first touches a still one. Distances are taken between the bare corners and edges,
 * and the radius comes off last. `FirstTouch` repeats Box2D's distance query, advancing along the
 * travel until the gap has closed or cannot close.
 */
#include "engine/physics/Hull.h"

#include <box2d/b2_distance.h>

namespace ragtag {
namespace {

constexpr float TouchingGap = 0.001f;
constexpr int MostAdvances = 16;

float SquaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = along.LengthSquared();
    // A segment without length, such as a circle's single corner, would divide by zero; it is
    // measured from `from`.
    const float t = lengthSquared > 0 ? Clamp01(Dot(point - from, along) / lengthSquared) : 0;
    return (point - Lerp(from, to, t)).LengthSquared();
}

std::array<b2Vec2, 4> Vertices(const Hull& hull) {
    std::array<b2Vec2, 4> vertices;
    std::ranges::transform(hull.corners, vertices.begin(), [](Vec2 v) { return b2Vec2(v.x, v.y); });
    return vertices;
}

}  // namespace

Hull Hull::Box(const Rect& box, float radius) {
    return {{box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}}, 4, radius};
}

Hull Hull::Mapped(const Affine& map) const {
    Hull mapped = *this;
    for (int i = 0; i < count; ++i) mapped.corners[i] = map.Point(corners[i]);
    // The skin stays round under uneven scale, so the longer axis decides: radius 0.5 scaled by
    // (2, 1) becomes 1.
    mapped.radius *= std::sqrt(std::max(map.xAxis.LengthSquared(), map.yAxis.LengthSquared()));
    return mapped;
}

Hull Hull::Moved(Vec2 shift) const {
    Hull moved = *this;
    for (int i = 0; i < count; ++i) moved.corners[i] += shift;
    return moved;
}

Rect Hull::Bounds() const {
    Rect bounds{corners[0], corners[0]};
    for (int i = 1; i < count; ++i) bounds = bounds.Including(corners[i]);
    return bounds.Expanded(radius);
}

float Hull::DistanceTo(Vec2 point) const {
    if (count < 4) return std::sqrt(SquaredDistanceToSegment(point, corners[0], corners[count - 1])) - radius;
    float nearest = INFINITY;
    int turns = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % 4];
        nearest = std::min(nearest, SquaredDistanceToSegment(point, from, to));
        const float side = Cross(to - from, point - from);
        turns += (side > 0) - (side < 0);
    }
    // A mirrored box winds the other way, so inside means the same side of all four edges.
    return (std::abs(turns) == 4 ? -std::sqrt(nearest) : std::sqrt(nearest)) - radius;
}

std::optional<float> FirstTouch(const Hull& moving, Vec2 travel, const Hull& still) {
    // The Box2D proxies point into these arrays instead of copying them, so both must outlive the
    // loop.
    const auto movingVertices = Vertices(moving);
    const auto stillVertices = Vertices(still);
    b2DistanceInput input;
    input.proxyA.Set(movingVertices.data(), moving.count, 0);
    input.proxyB.Set(stillVertices.data(), still.count, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};

    // Convex shapes cannot meet before the gap between their nearest points has closed, so each advance is
    // safe.
    float fraction = 0;
    for (int advance = 0; advance < MostAdvances; ++advance) {
        input.transformA.p.Set(travel.x * fraction, travel.y * fraction);
        b2DistanceOutput nearest;
        b2Distance(&nearest, &cache, &input);
        const float gap = nearest.distance - moving.radius - still.radius;
        // Overlapping cores have distance 0 and leave here, before the division by the distance
        // below.
        if (gap <= TouchingGap) return fraction;
        const b2Vec2 across = nearest.pointB - nearest.pointA;
        // How much the gap shrinks per whole travel. Circles of radius 0.5 with centres 5 apart
        // have a gap of 4; travel of 8 straight at the other closes 8, so the fraction becomes
        // just under 0.5.
        const float closing = Dot(travel, {across.x, across.y}) / nearest.distance;
        // Convex shapes that are not approaching now will not approach later on a straight line.
        // Zero travel ends here too, unless they already touch.
        if (closing <= 0) return std::nullopt;
        // Stopping a hair short keeps the direction between the two well defined.
        fraction += (gap - TouchingGap / 2) / closing;
        if (fraction > 1) return std::nullopt;
    }
    // A grazing approach may use up the advances; the fraction reached so far then counts as the
    // touch.
    return fraction;
}

}  // namespace ragtag
