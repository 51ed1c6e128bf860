/// The shapes by which an entity is bumped into, touched and found.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/Hull.h"
#include "engine/scene/Entity.h"

namespace ragtag {

class RigidBody;

/// A collider follows its entity's position, rotation, scale and flip, and takes its entity's layer. It
/// belongs to the nearest `RigidBody` on or above the entity; without one it is scenery. Switch it with
/// `SetEnabled`.
///
/// Two colliders of different bodies meet when their layers do (`Physics::SetLayersMeet`). Two solid ones
/// push each other. If either is a trigger, whatever the kinds of their bodies, the components on both
/// entities, and on the entities of their bodies, get `OnTriggerEnter` after the physics step,
/// `OnTriggerStay` after each further one, and `OnTriggerExit` after the step in which they part or one is
/// found switched off. A destroyed collider leaves without a word.
class Collider : public Component {
public:
    bool isTrigger = false;

    /// For building: `entity.Add<CircleCollider>(2.0f).AsTrigger()`.
    Collider& AsTrigger() {
        isTrigger = true;
        return *this;
    }

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Reshape(offset, value); }

    bool HasTag(std::string_view tag) const { return GetEntity().tag == tag; }
    int Layer() const { return GetEntity().layer; }
    /// A component of the collider's own entity, or null.
    template <class T>
    T* Get() const {
        return GetEntity().Get<T>();
    }
    /// Null for scenery.
    RigidBody* Body() const;

    /// In world space, as the entity stands now.
    std::span<const Hull> Hulls() const {
        Follow();
        return hulls;
    }
    const Rect& Bounds() const {
        Follow();
        return bounds;
    }
    /// From the outline to a world point; negative inside.
    float DistanceTo(Vec2 point) const;

    /// Counts the times that any collider was switched on: the later, the higher. 0 while this one is off.
    std::uint32_t Serial() const { return serial; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(Vec2 offset) : offset(offset) {}

    /// Appends the shape, centred on the origin.
    virtual void AddHulls(std::vector<Hull>& shape) const = 0;
    void MarkReshaped() { reshaped = true; }
    template <class T>
    void Reshape(T& field, T value) {
        field = value;
        MarkReshaped();
    }

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    void Follow() const {
        const Affine& now = GetEntity().World();
        if (reshaped || now.origin != placed.origin || now.xAxis != placed.xAxis || now.yAxis != placed.yAxis)
            Place(now);
    }
    void Place(const Affine& world) const;

    Vec2 offset;
    mutable Affine placed;
    mutable Rect bounds;
    mutable bool reshaped = true;
    mutable std::vector<Hull> hulls;
    Ref<RigidBody> body;
    std::uint32_t serial = 0;
    int listedLayer = 0;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = {}) : Collider(offset), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    void AddHulls(std::vector<Hull>& shape) const override;

    float radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {}) : Collider(offset), size(size) {}

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Reshape(size, value); }
    /// A rounded skin around the box.
    void SetEdgeRadius(float value) { Reshape(edgeRadius, value); }

private:
    void AddHulls(std::vector<Hull>& shape) const override;

    Vec2 size;
    float edgeRadius = 0;
};

/// Fills `size`, with round ends on its longer axis.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(Vec2 size = {1, 2}, Vec2 offset = {}) : Collider(offset), size(size) {}

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Reshape(size, value); }

private:
    void AddHulls(std::vector<Hull>& shape) const override;

    Vec2 size;
};

/// An open line through points of the entity's local space. With fewer than two it touches nothing.
class EdgeCollider final : public Collider {
public:
    explicit EdgeCollider(float edgeRadius = 0) : Collider({}), edgeRadius(edgeRadius) {}

    std::span<const Vec2> Points() const { return points; }
    void SetPoints(std::span<const Vec2> value);

private:
    void AddHulls(std::vector<Hull>& shape) const override;

    std::vector<Vec2> points;
    float edgeRadius;
};

}  // namespace ragtag
