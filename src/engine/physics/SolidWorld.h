/// The Box2D world, which mirrors the bodies and the solid colliders and works out how they push each other.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Hull.h"

class b2Body;
class b2ContactFilter;
class b2World;

namespace ragtag {

class Collider;
class LayerMatrix;
class RigidBody;

class SolidWorld {
public:
    explicit SolidWorld(const LayerMatrix& layers);
    ~SolidWorld();

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// `colliders` come in the order of their serials.
    void Step(float seconds, std::span<RigidBody* const> bodies, std::span<Collider* const> colliders);

    /// Changes with the step after a solid collider without a body has come, gone or moved.
    std::uint32_t SceneryVersion() const { return sceneryVersion; }
    double SolverSeconds() const { return solverSeconds; }

private:
    struct Solid;

    void MirrorColliders(std::span<Collider* const> colliders);
    void Mirror(const Collider& collider, Solid& solid);
    void Clear(Solid& solid);
    static void Prepare(RigidBody& body);
    static void ReadBack(RigidBody& body, float seconds);

    std::unique_ptr<b2ContactFilter> filter;
    std::unique_ptr<b2World> world;
    b2Body* scenery;
    /// Ordered by serial.
    std::vector<Solid> solids;
    std::vector<Solid> nextSolids;
    std::uint32_t sceneryVersion = 0;
    double solverSeconds = 0;
};

}  // namespace ragtag
