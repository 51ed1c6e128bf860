#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace ragtag {
namespace {

constexpr float SecondsBetweenSearches = 0.5f;
constexpr float CornerReachedDistance = 0.3f;
constexpr float ClosestApproach = 0.03f;
constexpr float Acceleration = 45;
/// The last stretch is walked at the speed that would cover it in this time, which never overshoots.
constexpr float BrakingSeconds = 0.12f;

/// Another walker is dodged once the gap to it is smaller than this.
constexpr float DodgingGap = 0.6f;
constexpr float SidestepStrength = 1.2f;
/// What remains of the urge forwards right behind someone: enough to work through a crowd, not to plough it.
constexpr float GentlestPush = 0.25f;

struct Crowd {
    std::vector<NavAgent*> agents;
};

}  // namespace

NavAgent::NavAgent(RigidBody& body, const CapsuleCollider& shape)
    : body(body), shape(shape), footprint(Footprint::OfCapsule(shape.Size(), shape.Offset())) {}

void NavAgent::OnEnable() {
    centre = Centre();
    AppLocal<Crowd>().agents.push_back(this);
}

void NavAgent::OnDisable() {
    std::erase(AppLocal<Crowd>().agents, this);
    destination.reset();
    corners.clear();
    velocity = {};
    untilNextSearch = 0;
    isPathPending = reachedEnd = false;
}

void NavAgent::SetCanMove(bool value) {
    if (std::exchange(canMove, value) == value) return;
    if (!canMove) body.velocity = {};
    velocity = body.velocity;
    SearchPath();
}

void NavAgent::SearchPath() {
    corners.clear();
    reachedEnd = false;
    isPathPending = destination.has_value();
}

Vec2 NavAgent::Centre() const { return body.SimulatedPosition() + footprint.offset; }

void NavAgent::OnPhysicsStep() {
    centre = Centre();
    if (!canMove) return;
    if (destination) {
        NavGrid* grid = NavGrid::Active();
        grid ? UpdatePath(*grid) : GoStraightTo(*destination + footprint.offset);
    }
    velocity = MoveTowards(velocity, WantedVelocity(), Acceleration * Time::Delta());
    body.velocity = velocity;
}

void NavAgent::UpdatePath(NavGrid& grid) {
    untilNextSearch -= Time::Delta();
    const Vec2 wanted = *destination + footprint.offset;
    const auto goal = grid.Field().NudgedFree(wanted, footprint);
    if (goal && grid.Field().IsLineClear(centre, *goal, footprint)) return GoStraightTo(*goal);

    if (isPathPending || untilNextSearch <= 0) {
        isPathPending = !grid.TryFindPath(centre, wanted, footprint, corners);
        if (!isPathPending) untilNextSearch = SecondsBetweenSearches;
    }
    PassCorners(grid);
}

void NavAgent::GoStraightTo(Vec2 goal) {
    corners.assign(1, goal);
    isPathPending = false;
}

void NavAgent::PassCorners(NavGrid& grid) {
    while (corners.size() > 1 && (Distance(centre, corners.back()) < CornerReachedDistance ||
                                  grid.Field().IsLineClear(centre, corners[corners.size() - 2], footprint))) {
        corners.pop_back();
    }
}

Vec2 NavAgent::WantedVelocity() {
    if (corners.empty()) return {};
    const Vec2 way = corners.back() - centre;
    const float distance = way.Length();
    const bool isLastStretch = corners.size() == 1;
    reachedEnd = isLastStretch && distance <= std::max(endReachedDistance, ClosestApproach);
    if (reachedEnd || maxSpeed <= 0) return {};
    const float speed = isLastStretch ? std::min(maxSpeed, distance / BrakingSeconds) : maxSpeed;
    return Dodge(way.Normalized(), isLastStretch ? distance : INFINITY) * speed;
}

Vec2 NavAgent::Dodge(Vec2 heading, float range) const {
    float sidestep = 0;
    float blockage = 0;
    for (const NavAgent* other : AppLocal<Crowd>().agents) {
        const Vec2 between = other->centre - centre;
        const float ahead = Dot(between, heading);
        if (ahead <= 0 || ahead > range) continue;
        const float spines = footprint.halfSpine + other->footprint.halfSpine;
        const Vec2 shortest{between.x, between.y - std::clamp(between.y, -spines, spines)};
        const float gap = shortest.Length() - footprint.radius - other->footprint.radius;
        if (gap > DodgingGap || other->shape.Layer() != shape.Layer() || !other->shape.IsActiveAndEnabled())
            continue;

        // Someone who walks on at our own pace is not in the way, and neither is someone we can shoulder
        // aside.
        const float slowness = Clamp01(1 - Dot(other->velocity, heading) / maxSpeed);
        const float heft = std::min(1.0f, other->body.mass / body.mass);
        const float weight =
            Clamp01(1 - gap / DodgingGap) * Clamp01(Dot(shortest.Normalized(), heading)) * slowness * heft;
        // Stepping away from the side the other is on confirms the choice, so the walker never dithers.
        sidestep += Cross(heading, between) > 0 ? -weight : weight;
        blockage = std::max(blockage, weight);
    }
    const Vec2 bent =
        heading * Lerp(1.0f, GentlestPush, blockage) + heading.Perpendicular() * sidestep * SidestepStrength;
    return bent.LengthSquared() > 1 ? bent.Normalized() : bent;
}

}  // namespace ragtag
