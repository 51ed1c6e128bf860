/// Moves its entity by velocity, and lets the solid colliders on and below it push and be pushed.
#pragma once

#include "engine/scene/Component.h"

class b2Body;

namespace ragtag {

/// Walls stop a dynamic body. A kinematic one only follows its velocity, and a static one stays.
enum class BodyType { Dynamic, Kinematic, Static };

/// Each frame the entity is placed between the last two physics steps. Setting its position is a teleport.
/// Contacts have no friction and never turn a body. Switching a body off stops it.
class RigidBody final : public Component {
public:
    explicit RigidBody(BodyType type = BodyType::Dynamic) : type(type) {}

    BodyType type;
    /// Box2D moves a body by at most 2 units a step, which is 100 a second.
    Vec2 velocity;
    /// Degrees a second.
    float angularVelocity = 0;
    float mass = 1;
    float inertia = 1;
    /// The rate at which a body that is left alone slows down: it coasts `speed / linearDamping` units.
    float linearDamping = 0;
    /// The floor is seen from above, so nothing falls unless it asks to. 1 is 9.81 units/s² down the screen.
    float gravityScale = 0;
    bool freezeX = false;
    bool freezeY = false;
    /// For projectiles: its triggers touch everything along each step's path, the nearest first. During
    /// `OnTriggerEnter` it stands at the point of impact, and it stays there if it is stopped or disarmed.
    bool swept = false;

    void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
    void AddTorqueImpulse(float torque) { angularVelocity += torque / inertia * RadToDeg; }

    /// Where the next step starts, which is up to one step ahead of the entity.
    Vec2 SimulatedPosition() const { return WasTeleported() ? Position() : current; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class SolidWorld;
    friend class TriggerContacts;

    bool WasTeleported() const { return Position() != shown; }
    void AcceptTeleport();
    /// Places the entity at that fraction of the last step's path.
    void Show(float fraction);

    b2Body* simulated = nullptr;
    Vec2 previous;
    Vec2 current;
    Vec2 shown;
};

}  // namespace ragtag
