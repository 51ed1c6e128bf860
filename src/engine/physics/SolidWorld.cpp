/*
 * Mirrors bodies and solid colliders into a Box2D world, steps it and copies positions and
 * velocities back. On each step MirrorColliders pairs the colliders with last step's Solids by
 * serial, and Mirror rebuilds only those whose host, layer or shape has changed; then Prepare
 * pushes each body's state in and ReadBack takes the result out. A body has to be added before a
 * step sees its colliders, because their fixtures hang on its simulated body. Colliders without a
 * body share the one scenery body.
 */
#include "engine/physics/SolidWorld.h"

#include <box2d/box2d.h>

#include <chrono>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RigidBody.h"

namespace ragtag {
namespace {

constexpr float Gravity = -9.81f;
constexpr int VelocityIterations = 6;
constexpr int PositionIterations = 3;
/// Rounding shifts a shape against its body by less than this.
constexpr float SameShapeTolerance = 0.002f;
/// Box2D refuses polygons whose corners all but coincide.
constexpr float ThinnestShape = 0.004f;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToBox2D(BodyType type) {
    return type == BodyType::Dynamic     ? b2_dynamicBody
           : type == BodyType::Kinematic ? b2_kinematicBody
                                         : b2_staticBody;
}

/// Box2D's own filter has 16 layers; a fixture's user data holds one of our 32.
class LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const LayerMatrix& layers) : layers(layers) {}

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        return layers.Meet(LayerOf(first), LayerOf(second));
    }

private:
    // The pointer field holds the layer number itself, not an address; Mirror puts it there.
    static int LayerOf(b2Fixture* fixture) { return static_cast<int>(fixture->GetUserData().pointer); }

    const LayerMatrix& layers;
};

// Corners are compared in order, so the same outline listed from another corner counts as changed
// and is merely rebuilt.
bool IsSameShape(const Hull& a, const Hull& b) {
    if (a.count != b.count || std::abs(a.radius - b.radius) > SameShapeTolerance) return false;
    for (int i = 0; i < a.count; ++i) {
        if ((a.corners[i] - b.corners[i]).LengthSquared() > SameShapeTolerance * SameShapeTolerance)
            return false;
    }
    return true;
}

/// Hands `add` the Box2D shapes that make up the hull.
template <class Fn>
void ForEachShape(const Hull& hull, Fn&& add) {
    const auto addCircle = [&](Vec2 centre) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(centre);
        circle.m_radius = hull.radius;
        add(circle);
    };
    const auto addQuad = [&](const std::array<Vec2, 4>& corners, float skin) {
        // Two neighbouring sides stand for all four. A capsule's waist is at least 0.008 thick, so
        // it is dropped only for being too short, and its end circles remain; a box this thin gets
        // no shape at all.
        if (std::min(Distance(corners[0], corners[1]), Distance(corners[1], corners[2])) < ThinnestShape)
            return;
        const b2Vec2 vertices[] = {ToBox2D(corners[0]), ToBox2D(corners[1]), ToBox2D(corners[2]),
                                   ToBox2D(corners[3])};
        b2PolygonShape polygon;
        polygon.Set(vertices, 4);
        // Box2D gives polygons a small radius of their own, which the hull's may enlarge but not
        // reduce.
        polygon.m_radius = std::max(polygon.m_radius, skin);
        add(polygon);
    };

    if (hull.count == 1) return addCircle(hull.corners[0]);
    if (hull.count == 4) return addQuad(hull.corners, hull.radius);
    const Vec2 from = hull.corners[0];
    const Vec2 to = hull.corners[1];
    // The waist is a little slimmer than the ends, so that its corners never catch on the seam of two walls.
    const Vec2 side = (to - from).Normalized().Perpendicular() * std::max(hull.radius * 0.9f, ThinnestShape);
    // A radius of 0.5 gives a waist that reaches 0.45 to each side, and the two circles supply the
    // full width at the ends.
    addQuad({from - side, to - side, to + side, from + side}, 0);
    addCircle(from);
    addCircle(to);
}

}  // namespace

/// One solid collider as Box2D knows it.
struct SolidWorld::Solid {
    std::uint32_t serial = 0;
    int layer = 0;
    b2Body* host = nullptr;
    /// Relative to the host.
    std::vector<Hull> shape;
    std::vector<b2Fixture*> fixtures;
};

// The world keeps a bare pointer to the filter, so filter must stay declared before world, which
// makes it outlive the world on destruction.
SolidWorld::SolidWorld(const LayerMatrix& layers)
    : filter(std::make_unique<LayerFilter>(layers)), world(std::make_unique<b2World>(b2Vec2(0, Gravity))) {
    world->SetContactFilter(filter.get());
    world->SetAllowSleeping(false);
    // A default definition is a static body at the origin, so shapes relative to the scenery are
    // in world coordinates.
    const b2BodyDef definition;
    scenery = world->CreateBody(&definition);
}

// Defined here, where Solid and the Box2D classes are complete, as destroying the vectors and
// unique pointers requires.
SolidWorld::~SolidWorld() = default;

void SolidWorld::Add(RigidBody& body) {
    b2BodyDef definition;
    definition.type = ToBox2D(body.type);
    definition.fixedRotation = true;
    // The body starts at the origin; Prepare moves it to its place before the next solve.
    body.simulated = world->CreateBody(&definition);
}

void SolidWorld::Remove(RigidBody& body) {
    // DestroyBody takes the fixtures with it, so the Solids must drop their pointers to them
    // first.
    for (Solid& solid : solids) {
        if (solid.host == body.simulated) Clear(solid);
    }
    world->DestroyBody(std::exchange(body.simulated, nullptr));
}

void SolidWorld::Step(float seconds, std::span<RigidBody* const> bodies,
                      std::span<Collider* const> colliders) {
    MirrorColliders(colliders);
    for (RigidBody* body : bodies) Prepare(*body);

    const auto start = std::chrono::steady_clock::now();
    world->Step(seconds, VelocityIterations, PositionIterations);
    solverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (RigidBody* body : bodies) ReadBack(*body, seconds);
}

void SolidWorld::MirrorColliders(std::span<Collider* const> colliders) {
    auto known = solids.begin();
    for (const Collider* collider : colliders) {
        // A solid collider that has become a trigger is passed over, so its Solid counts as gone
        // and is cleared.
        if (collider->isTrigger) continue;
        // Both lists rise by serial, so one pass merges them. With Solids 3, 5, 8 and colliders 3,
        // 8, 9, Solid 5 is cleared, 3 and 8 move over with their fixtures, and 9 starts empty.
        for (; known != solids.end() && known->serial < collider->Serial(); ++known) Clear(*known);
        const bool isKnown = known != solids.end() && known->serial == collider->Serial();
        Mirror(*collider, nextSolids.emplace_back(isKnown ? std::move(*known++) : Solid{}));
    }
    for (; known != solids.end(); ++known) Clear(*known);
    solids.swap(nextSolids);
    nextSolids.clear();
}

void SolidWorld::Mirror(const Collider& collider, Solid& solid) {
    const RigidBody* body = collider.Body();
    b2Body* host = body ? body->simulated : scenery;
    // Measured from where the entity stands now, not from current, which may be a step ahead. A
    // collider that merely travels with its body therefore compares equal and keeps its fixtures.
    const auto relative = [origin = body ? body->Position() : Vec2{}](const Hull& hull) {
        return hull.Moved(-origin);
    };
    // A new or cleared Solid has no host, so it fails this test and gets built.
    if (solid.host == host && solid.layer == collider.Layer() &&
        std::ranges::equal(solid.shape, collider.Hulls(), IsSameShape, {}, relative)) {
        return;
    }

    // Must come before host is overwritten, since the old fixtures belong to the old host.
    Clear(solid);
    solid.serial = collider.Serial();
    solid.layer = collider.Layer();
    solid.host = host;
    if (host == scenery) ++sceneryVersion;
    for (const Hull& hull : collider.Hulls()) {
        ForEachShape(solid.shape.emplace_back(relative(hull)), [&](const b2Shape& shape) {
            b2FixtureDef definition;
            definition.shape = &shape;
            definition.friction = 0;
            definition.userData.pointer = static_cast<uintptr_t>(solid.layer);
            // CreateFixture clones the shape, so handing it a local one is fine.
            solid.fixtures.push_back(host->CreateFixture(&definition));
        });
    }
}

void SolidWorld::Clear(Solid& solid) {
    for (b2Fixture* fixture : solid.fixtures) solid.host->DestroyFixture(fixture);
    // Rebuilding scenery counts here and again in Mirror, so only a difference in the version
    // means something, not its size.
    if (solid.host == scenery) ++sceneryVersion;
    solid.fixtures.clear();
    solid.shape.clear();
    solid.host = nullptr;
}

void SolidWorld::Prepare(RigidBody& body) {
    b2Body& simulated = *body.simulated;
    simulated.SetType(ToBox2D(body.type));
    // They differ after a teleport, after a push along a frozen axis, or when a projectile was
    // stopped partway.
    if (FromBox2D(simulated.GetPosition()) != body.current) simulated.SetTransform(ToBox2D(body.current), 0);
    // Box2D forgets the mass whenever a fixture or the type changes.
    if (body.type == BodyType::Dynamic && simulated.GetMass() != body.mass) {
        const b2MassData mass{body.mass, b2Vec2_zero, 0};
        simulated.SetMassData(&mass);
    }
    simulated.SetGravityScale(body.freezeY ? 0 : body.gravityScale);
    simulated.SetLinearVelocity({body.freezeX ? 0 : body.velocity.x, body.freezeY ? 0 : body.velocity.y});
}

// Dividing for the damping never reverses a velocity, however strong it is: at damping 2 and a
// step of 0.02, a speed of 10 becomes 10 / 1.04, about 9.6.
void SolidWorld::ReadBack(RigidBody& body, float seconds) {
    const Vec2 position = FromBox2D(body.simulated->GetPosition());
    body.previous = body.current;
    // The solver may still have pushed the body along a frozen axis; keeping the old coordinate
    // makes the next Prepare put it back.
    body.current = {body.freezeX ? body.current.x : position.x, body.freezeY ? body.current.y : position.y};
    // Damped after the move, so that a velocity that is set on every step is travelled in full.
    body.velocity = FromBox2D(body.simulated->GetLinearVelocity()) / (1 + body.linearDamping * seconds);
}

}  // namespace ragtag
