/// Walks a rigid body to a destination, round the obstacles of the active grid and past other walkers.
#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/Footprint.h"
#include "engine/scene/Entity.h"

namespace ragtag {

class CapsuleCollider;
class NavGrid;
class RigidBody;

/// While it is enabled and may move it sets the body's velocity on every physics step; otherwise it leaves
/// the body alone. Disabling it forgets the destination. Without a grid it walks straight.
class NavAgent final : public Component {
public:
    /// `shape` is the body's solid collider, at the body's position and not scaled. The agent steps round the
    /// other agents whose shapes are on the same layer.
    NavAgent(RigidBody& body, const CapsuleCollider& shape);

    float maxSpeed = 4;
    /// It stops this far from the end of its path.
    float endReachedDistance = 0.2f;

    bool CanMove() const { return canMove; }
    /// Taking the permission away stops the body.
    void SetCanMove(bool value);

    /// May be called on every step: the path follows by itself.
    void SetDestination(Vec2 point) { destination = point; }
    /// Drops the path, so that a new one is searched without the usual pause.
    void SearchPath();

    bool IsPathPending() const { return isPathPending; }
    bool HasPath() const { return !corners.empty(); }
    /// The end is the destination, or as near to it as the agent can get.
    bool ReachedEndOfPath() const { return reachedEnd; }
    /// How it means to move. It changes smoothly however the body is jostled, so it suits facing and
    /// animation.
    Vec2 Velocity() const { return velocity; }
    const Footprint& GetFootprint() const { return footprint; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    Vec2 Centre() const;
    void UpdatePath(NavGrid& grid);
    void GoStraightTo(Vec2 goal);
    void PassCorners(NavGrid& grid);
    Vec2 WantedVelocity();
    /// Bends and shortens a unit heading to get past whoever stands within `range` ahead.
    Vec2 Dodge(Vec2 heading, float range) const;

    RigidBody& body;
    const CapsuleCollider& shape;
    Footprint footprint;
    std::optional<Vec2> destination;
    /// Positions of the footprint's centre, the next one last.
    std::vector<Vec2> corners;
    Vec2 centre;
    Vec2 velocity;
    float untilNextSearch = 0;
    bool canMove = true;
    bool isPathPending = false;
    bool reachedEnd = false;
};

/// Keeps an agent's destination on a moving entity. Without a target the last destination stands.
class DestinationSetter final : public Component {
public:
    explicit DestinationSetter(NavAgent& agent) : agent(agent) {}

    Ref<Entity> target;
    /// From the target to the destination.
    Vec2 offset;

    void OnPhysicsStep() override {
        if (target) agent.SetDestination(target->Position() + offset);
    }

private:
    NavAgent& agent;
};

}  // namespace ragtag
